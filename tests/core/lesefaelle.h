#pragma once

// Rows of texts that a reader of the core reads into a fraction, or refuses
// with a syntax error at a position, checked the same way for every reader.

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"

struct TLesefall {
    std::string text;
    quotiva::TBruch bruch;
};

struct TSyntaxfall {
    std::string text;
    std::string meldung;
    std::size_t position;
};

// `pruefe` for each row, the row's text named where it fails.
template <class TFall, class F>
void FuerJedenFall(std::initializer_list<TFall> faelle, F&& pruefe)
{
    for (const TFall& f : faelle) {
        SCOPED_TRACE("text \"" + f.text + "\"");
        pruefe(f);
    }
}

// Each text read by `lies` is its fraction.
template <class F>
void PruefeLesefaelle(std::initializer_list<TLesefall> faelle, F&& lies)
{
    FuerJedenFall(faelle, [&](const TLesefall& f) { EXPECT_EQ(lies(f.text), f.bruch); });
}

// Each text makes `lies` raise ESyntaxException with the message and the position.
template <class F>
void PruefeSyntaxfaelle(std::initializer_list<TSyntaxfall> faelle, F&& lies)
{
    FuerJedenFall(faelle, [&](const TSyntaxfall& f) {
        EXPECT_TRUE(Wirft<quotiva::ESyntaxException>([&] { lies(f.text); }, f.meldung));
        try {
            lies(f.text);
        } catch (const quotiva::ESyntaxException& e) {
            EXPECT_EQ(e.Position(), f.position);
        }
    });
}
