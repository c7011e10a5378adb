#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeinfo>

#include "core/zahlen/exception.h"

// Runs `aufruf` and checks that it raises exactly an `E` with `meldung`.
template <class E, class F>
::testing::AssertionResult Wirft(F&& aufruf, std::string_view meldung)
{
    try {
        aufruf();
    } catch (const E& e) {
        if (e.what() == meldung) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "message \"" << e.what() << "\", expected \"" << meldung << "\"";
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "raised " << typeid(e).name() << " \"" << e.what() << "\", expected "
                                             << typeid(E).name();
    }
    return ::testing::AssertionFailure() << "nothing raised, expected " << typeid(E).name();
}

// The text `f` returns, or the type and message of the core's error it
// raises: two paths that must agree, failures included, compare as one text.
template <class F>
std::string Ausgang(F&& f)
{
    try {
        return f();
    } catch (const quotiva::Exception& e) {
        return std::string("raised ") + typeid(e).name() + ": " + e.what();
    }
}
