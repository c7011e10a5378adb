#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeinfo>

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
