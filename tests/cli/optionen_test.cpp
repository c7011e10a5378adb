// The options table as the command line reads it: both spellings of a
// value, a switch refusing one, the usage error for a missing value.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "cli/optionen.h"

using namespace quotiva::cli;

namespace {

// The program name goes in front as argv[0]. The pointers are taken only after that insertion,
// since it can move the strings, and they stay valid until the call returns.
std::variant<TOptionen, std::string> Lies(std::vector<std::string> argumente)
{
    argumente.insert(argumente.begin(), "quotiva-cli");
    std::vector<const char*> argv;
    for (const std::string& a : argumente) {
        argv.push_back(a.c_str());
    }
    return LiesBefehlszeile(static_cast<int>(argv.size()), argv.data());
}

// What a value option sets, as text.
std::string Gesetzt(const TOptionen& o)
{
    // Unset optional fields show as "-". A new option with a value needs its field here, or the
    // comparison with the defaults below fails for it.
    return std::to_string(static_cast<int>(o.Schreibweise)) + " " + std::to_string(o.Basis) + " " +
           (o.Ziffer ? std::to_string(o.Ziffer->Von) + "-" + std::to_string(o.Ziffer->Bis) : "-") + " " +
           (o.Blatt ? std::to_string(o.Blatt->Stufe) + "," + std::to_string(o.Blatt->Anzahl) + "," + o.Blatt->Saat
                    : "-");
}

TEST(Optionstabelle, BothSpellingsOfAValueAreOne)
{
    // One sample for each option that takes a value, and each must differ from the default. An
    // option missing here fails at the count inside the loop, a leftover sample at the total after
    // it.
    const std::map<std::string, std::string> werte = {{"--schreibweise", "latex"}, {"--basis", "16"}, {"--ziffer", "3-5"},
                                                {"--blatt", "laengen,2,7,a,b"}};
    std::size_t mitWert = 0;
    for (const TOption& o : Optionstabelle()) {
        if (o.Wert.empty()) {
            continue;
        }
        ++mitWert;
        const std::string name(o.Name);
        ASSERT_EQ(werte.count(name), 1u) << name;
        const auto getrennt = Lies({name, werte.at(name)});
        const auto verbunden = Lies({name + "=" + werte.at(name)});
        ASSERT_TRUE(std::holds_alternative<TOptionen>(getrennt)) << name;
        ASSERT_TRUE(std::holds_alternative<TOptionen>(verbunden)) << name;
        EXPECT_EQ(Gesetzt(std::get<TOptionen>(getrennt)), Gesetzt(std::get<TOptionen>(verbunden))) << name;
        // Without this, an option that both spellings read and then ignored would pass the
        // comparison above.
        EXPECT_NE(Gesetzt(std::get<TOptionen>(getrennt)), Gesetzt(TOptionen{})) << name;
        EXPECT_TRUE(std::get<TOptionen>(getrennt).Eingaben.empty()) << name;
        // Without a value: the option's own usage error.
        const auto ohne = Lies({name});
        // The name is the last argument, so there is no next word to take as its value.
        ASSERT_TRUE(std::holds_alternative<std::string>(ohne)) << name;
        EXPECT_EQ(std::get<std::string>(ohne), o.Fehlt);
        EXPECT_FALSE(o.Fehlt.empty()) << name;
    }
    EXPECT_EQ(mitWert, werte.size());
}

TEST(Optionstabelle, ASwitchTakesNoValue)
{
    for (const TOption& o : Optionstabelle()) {
        if (!o.Wert.empty()) {
            continue;
        }
        const std::string name(o.Name);
        // The switch alone must parse even though no input follows it.
        EXPECT_TRUE(std::holds_alternative<TOptionen>(Lies({name}))) << name;
        const auto mitWert = Lies({name + "=1"});
        ASSERT_TRUE(std::holds_alternative<std::string>(mitWert)) << name;
        // The message quotes the whole word, "=1" included, not just the switch's name.
        EXPECT_EQ(std::get<std::string>(mitWert), "unbekannte Option '" + name + "=1'");
    }
}

TEST(TeileOption, SplitsALongOptionAtItsFirstEqualsSign)
{
    EXPECT_EQ(TeileOption("--basis=16").Name, "--basis");
    EXPECT_EQ(TeileOption("--basis=16").Wert, "16");
    // An empty value is still a value: the comparison with "" holds only if the optional is set,
    // unlike "--basis" without "=" below.
    EXPECT_EQ(TeileOption("--basis=").Wert, "");
    EXPECT_EQ(TeileOption("--ziffer=1=2").Wert, "1=2");
    EXPECT_FALSE(TeileOption("--basis").Wert.has_value());
    // With a single "-" the word is not split, so the "=" stays in the name.
    EXPECT_EQ(TeileOption("-x=1").Name, "-x=1");
    EXPECT_FALSE(TeileOption("-x=1").Wert.has_value());
}

}  // namespace
