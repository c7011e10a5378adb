// The options that combine, across every base, through the program's main
// function: an all-pairs table over bases, forms, decimal sign, the options
// and the input (as a fraction or as its expansion typed in the base), each
// answer against long division in 128 bits of the test's own, and the
// working against the answer it stands under.

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cli/hauptprogramm.h"
#include "core/erklaerungen/erklaerung.h"
#include "jsonform.h"
#include "referenz.h"

namespace {

// The factors, each with its number of levels; a row of the table picks a
// level of each.
enum Faktor : std::size_t { Basis, Form, Punkt, Laengen, Approx, Rechenweg, Erklaerung, Json, Gemischt, Anstatt, AlsDezimal, Wert, Anzahl };
constexpr int Stufen[Anzahl] = {35, 4, 2, 2, 2, 2, 2, 2, 2, 3, 2, 7};

// The values asked about: periods and pre-periods in most bases, an
// integer, a numerator near 2^63.
struct TWert {
    std::int64_t z;
    std::int64_t n;
};
constexpr TWert Werte[] = {{1, 6}, {22, 7}, {-3, 8}, {100, 3}, {-1, 97}, {7, 1}, {-9223372036854775807, 1000}};
static_assert(std::size(Werte) == Stufen[Wert]);

constexpr const char* Formen[] = {"p", "klammern", "ueberstrich", "latex"};

// Every pair of levels of two factors in at least one row, rows chosen
// greedily in a fixed order: the first pair not yet covered, then for each
// further factor the level that covers most new pairs with the levels
// already chosen (the lowest on a tie).
std::vector<std::vector<int>> AllePaare()
{
    std::set<std::tuple<std::size_t, int, std::size_t, int>> offen;
    for (std::size_t i = 0; i < Anzahl; ++i) {
        for (std::size_t j = i + 1; j < Anzahl; ++j) {
            for (int a = 0; a < Stufen[i]; ++a) {
                for (int b = 0; b < Stufen[j]; ++b) {
                    offen.emplace(i, a, j, b);
                }
            }
        }
    }
    std::vector<std::vector<int>> zeilen;
    while (!offen.empty()) {
        std::vector<int> zeile(Anzahl, -1);
        const auto [i, a, j, b] = *offen.begin();
        zeile[i] = a;
        zeile[j] = b;
        for (std::size_t f = 0; f < Anzahl; ++f) {
            if (zeile[f] >= 0) {
                continue;
            }
            int beste = 0;
            int besteNeue = -1;
            for (int l = 0; l < Stufen[f]; ++l) {
                int neue = 0;
                for (std::size_t g = 0; g < Anzahl; ++g) {
                    if (zeile[g] >= 0) {
                        neue += static_cast<int>(g < f ? offen.count({g, zeile[g], f, l}) : offen.count({f, l, g, zeile[g]}));
                    }
                }
                if (neue > besteNeue) {
                    beste = l;
                    besteNeue = neue;
                }
            }
            zeile[f] = beste;
        }
        for (std::size_t g = 0; g < Anzahl; ++g) {
            for (std::size_t h = g + 1; h < Anzahl; ++h) {
                offen.erase({g, zeile[g], h, zeile[h]});
            }
        }
        zeilen.push_back(zeile);
    }
    return zeilen;
}

// One run of the main function with the arguments, standard output and
// standard error as text.
struct TLauf {
    int status = -1;
    std::string aus;
    std::string fehler;
};

TLauf Rufe(const std::vector<std::string>& argumente)
{
    std::vector<const char*> argv{"quotiva-cli"};
    for (const std::string& a : argumente) {
        argv.push_back(a.c_str());
    }
    char* ausPuffer = nullptr;
    char* fehlerPuffer = nullptr;
    std::size_t ausLaenge = 0;
    std::size_t fehlerLaenge = 0;
    std::FILE* ein = std::tmpfile();
    std::FILE* aus = open_memstream(&ausPuffer, &ausLaenge);
    std::FILE* fehler = open_memstream(&fehlerPuffer, &fehlerLaenge);
    TLauf l;
    l.status = quotiva::cli::Hauptprogramm(static_cast<int>(argv.size()), argv.data(), ein, aus, fehler);
    std::fclose(ein);
    std::fclose(aus);
    std::fclose(fehler);
    l.aus.assign(ausPuffer, ausLaenge);
    l.fehler.assign(fehlerPuffer, fehlerLaenge);
    std::free(ausPuffer);
    std::free(fehlerPuffer);
    return l;
}

// What a row must print, from the reference alone.
struct TErwartet {
    std::string bruch;         // reduced, as the program prints a fraction
    std::string gemischt;      // the same as a mixed number
    std::string notation;      // the expansion in the form and base asked for
    std::uint64_t codepunkte;  // its length in code points
    std::string ziffern;       // the digits of positions 2 to 6
    std::string pForm;         // the expansion in the p form, as the explanation quotes it
    std::string kopf;          // the written division's head line
    std::string wert;          // the value as the equation method's last line ends
    std::size_t vorperiode;
    std::size_t periode;
    std::string naeherung;     // the 50-digit approximation
};

TErwartet Erwarte(const std::vector<int>& zeile)
{
    const TWert w = Werte[zeile[Wert]];
    const auto basis = static_cast<unsigned>(zeile[Basis] + 2);
    const char zeichen = zeile[Punkt] == 1 ? '.' : ',';
    const std::uint64_t bz = referenz::Betrag(w.z);
    const auto n = static_cast<std::uint64_t>(w.n);
    const bool negativ = w.z < 0;
    std::uint64_t g = std::gcd(bz, n);
    const std::uint64_t kz = bz / g;
    const std::uint64_t kn = n / g;
    const referenz::Entwicklung e = referenz::InBasis(bz, n, basis);
    TErwartet x;
    x.vorperiode = e.vorperiode.size();
    x.periode = e.periode.size();
    const std::string vz = negativ ? "-" : "";
    x.bruch = vz + std::to_string(kz) + "/" + std::to_string(kn);
    x.gemischt = kn == 1    ? vz + std::to_string(kz)
                 : kz < kn ? x.bruch
                           : vz + std::to_string(kz / kn) + " " + std::to_string(kz % kn) + "/" + std::to_string(kn);
    x.wert = (negativ ? "−" : "") + std::to_string(kz) + (kn == 1 ? "" : "/" + std::to_string(kn));
    x.pForm = referenz::PForm(negativ, e, zeichen);

    // The form around the digits, and the head line's overlined result.
    const std::string form = Formen[zeile[Form]];
    std::string periode;
    std::string ueberstrichen;
    for (const char c : e.periode) {
        ueberstrichen += std::string(1, c) + "\u0305";
    }
    if (form == "p") {
        periode = e.periode.empty() ? "" : "p" + e.periode;
    } else if (form == "klammern") {
        periode = e.periode.empty() ? "" : "(" + e.periode + ")";
    } else if (form == "ueberstrich") {
        periode = ueberstrichen;
    } else {
        periode = e.periode.empty() ? "" : "\\overline{" + e.periode + "}";
    }
    const bool nachkomma = !e.vorperiode.empty() || !e.periode.empty();
    const std::string marke = form == "latex" && zeichen == ',' ? "{,}" : std::string(1, zeichen);
    x.notation = vz + e.ganz + (nachkomma ? marke + e.vorperiode + periode : "");
    x.codepunkte = 0;
    for (const char c : x.notation) {
        x.codepunkte += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    x.kopf = (negativ ? "−" : " ") + referenz::Ganz(bz, basis) + " : " + referenz::Ganz(n, basis) + " = " +
             (negativ ? "−" : "") + e.ganz + (nachkomma ? std::string(1, zeichen) + e.vorperiode + ueberstrichen : "");
    for (std::size_t i = 2; i <= 6; ++i) {
        x.ziffern += i <= e.vorperiode.size() ? e.vorperiode[i - 1]
                     : e.periode.empty()     ? '0'
                                             : e.periode[(i - e.vorperiode.size() - 1) % e.periode.size()];
    }
    x.naeherung = referenz::Approx(w.z, w.n, 50).text;
    if (zeichen == '.') {
        std::replace(x.naeherung.begin(), x.naeherung.end(), ',', '.');
    }
    return x;
}

std::vector<std::string> Argumente(const std::vector<int>& zeile, const TErwartet& x)
{
    std::vector<std::string> a{"--basis", std::to_string(zeile[Basis] + 2), "--schreibweise", Formen[zeile[Form]]};
    const std::pair<Faktor, const char*> schalter[] = {{Punkt, "--punkt"},           {Laengen, "--laengen"},
                                                       {Approx, "--approx"},         {Rechenweg, "--rechenweg"},
                                                       {Erklaerung, "--erklaerung"}, {Json, "--json"},
                                                       {Gemischt, "--gemischt"}};
    for (const auto& [f, name] : schalter) {
        if (zeile[f] == 1) {
            a.emplace_back(name);
        }
    }
    if (zeile[Anstatt] == 1) {
        a.emplace_back("--nur-laengen");
    } else if (zeile[Anstatt] == 2) {
        a.insert(a.end(), {"--ziffer", "2-6"});
    }
    const TWert w = Werte[zeile[Wert]];
    a.emplace_back("--");
    a.push_back(zeile[AlsDezimal] == 1 ? x.pForm : std::to_string(w.z) + "/" + std::to_string(w.n));
    return a;
}

// The working's lines, checked against the answer: the division's head
// line, the equation method's last "= z/n", and the base named first.
void PruefeRechenweg(const std::vector<std::string>& zeilen, const std::vector<int>& zeile, const TErwartet& x)
{
    const int basis = zeile[Basis] + 2;
    ASSERT_FALSE(zeilen.empty());
    std::size_t erste = 0;
    if (basis != 10) {
        EXPECT_EQ(zeilen[0].find("Zahlen zur Basis " + std::to_string(basis) + ": 10 bedeutet " + std::to_string(basis) + "."), 0U)
            << zeilen[0];
        erste = 1;
    }
    ASSERT_GT(zeilen.size(), erste);
    if (zeile[AlsDezimal] == 0) {
        EXPECT_EQ(zeilen[erste], x.kopf);
    } else {
        const std::string ende = " = " + x.wert;
        const std::string& letzte = zeilen.back();
        ASSERT_GE(letzte.size(), ende.size()) << letzte;
        EXPECT_EQ(letzte.substr(letzte.size() - ende.size()), ende);
    }
}

void PruefeErklaerung(const std::vector<std::string>& zeilen, const TErwartet& x)
{
    const auto stellen = [](std::size_t k) {
        return k == 0 ? std::string("keine") : std::to_string(k) + (k == 1 ? " Stelle" : " Stellen");
    };
    const auto beginnt = [&](const std::string& anfang) {
        return std::find_if(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return z.rfind(anfang, 0) == 0; }) !=
               zeilen.end();
    };
    EXPECT_TRUE(beginnt("Art: " + std::string(x.periode == 0      ? "endlich – "
                                              : x.vorperiode == 0 ? "rein periodisch – "
                                                                  : "gemischt periodisch – ")));
    EXPECT_TRUE(beginnt("Vorperiode: " + stellen(x.vorperiode)));
    EXPECT_TRUE(beginnt("Periode: " + stellen(x.periode)));
    EXPECT_TRUE(beginnt("Ziffern: " + x.pForm) && !beginnt("Ziffern: " + x.pForm + "…")) << x.pForm;
    // The number theory after its heading, the order only for a period.
    const auto kopf = std::find(zeilen.begin(), zeilen.end(), std::string(quotiva::FortgeschritteneTitel));
    ASSERT_NE(kopf, zeilen.end());
    EXPECT_EQ(std::find_if(zeilen.begin(), kopf, [](const std::string& z) { return z.rfind("Ordnung: ", 0) == 0; }), kopf);
    EXPECT_EQ(beginnt("Ordnung: "), x.periode > 0);
}

// The lines of the explanation's second part, after its heading.
bool IstFortgeschritten(const std::string& zeile)
{
    return zeile == quotiva::FortgeschritteneTitel || zeile.rfind("Nenner ohne ", 0) == 0 || zeile.rfind("Ordnung: ", 0) == 0 ||
           zeile.rfind("Carmichael-Funktion: ", 0) == 0;
}

// Lines of the text output that stand under the answer, without their tab.
std::vector<std::string> Unterzeilen(const std::string& text, std::size_t ab, std::size_t bis)
{
    std::vector<std::string> zeilen;
    std::size_t pos = 0;
    for (std::size_t i = 0; pos < text.size(); ++i) {
        const std::size_t ende = text.find('\n', pos);
        if (i >= ab && i < bis) {
            zeilen.push_back(text.substr(pos + 1, ende - pos - 1));
        }
        pos = ende + 1;
    }
    return zeilen;
}

void PruefeText(const std::string& aus, const std::vector<int>& zeile, const TErwartet& x)
{
    std::string erste;
    if (zeile[Anstatt] == 2) {
        erste = x.ziffern + "\t";
    } else if (zeile[Anstatt] == 0) {
        erste = (zeile[AlsDezimal] == 0 ? x.notation : zeile[Gemischt] == 1 ? x.gemischt : x.bruch) + "\t";
    }
    if (zeile[Laengen] == 1 || zeile[Anstatt] == 1) {
        erste += std::to_string(x.vorperiode) + "\t" + std::to_string(x.periode) + "\t" + std::to_string(x.codepunkte) + "\t";
    }
    if (zeile[Approx] == 1) {
        erste += x.naeherung + "\t";
    }
    erste.back() = '\n';
    ASSERT_EQ(aus.substr(0, erste.size()), erste);
    const std::vector<std::string> rest = Unterzeilen(aus, 1, std::string::npos);
    std::size_t erklaerung = 0;
    if (zeile[Erklaerung] == 1) {
        while (erklaerung < rest.size() && rest[erklaerung].find(": ") != std::string::npos &&
               rest[erklaerung].rfind("Ziffern: ", 0) != 0 && rest[erklaerung].rfind("Erste ", 0) != 0) {
            ++erklaerung;
        }
        ++erklaerung;  // the digits close the school's part
        while (erklaerung < rest.size() && IstFortgeschritten(rest[erklaerung])) {
            ++erklaerung;
        }
        PruefeErklaerung({rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(std::min(erklaerung, rest.size()))}, x);
    }
    if (zeile[Rechenweg] == 1) {
        PruefeRechenweg({rest.begin() + static_cast<std::ptrdiff_t>(std::min(erklaerung, rest.size())), rest.end()}, zeile, x);
    } else {
        EXPECT_EQ(rest.size(), erklaerung);
    }
}

std::vector<std::string> Liste(const nlohmann::ordered_json& j)
{
    return j.is_null() ? std::vector<std::string>{} : j.get<std::vector<std::string>>();
}

void PruefeJson(const std::string& aus, const std::vector<int>& zeile, const TErwartet& x)
{
    const auto j = JsonZeilen(aus);
    ASSERT_EQ(j.size(), 1U);
    const auto& o = j[0];
    EXPECT_EQ(o["bruch"], x.bruch);
    EXPECT_EQ(o["basis"], zeile[Basis] + 2);
    EXPECT_EQ(o["vorperiode"], x.vorperiode);
    EXPECT_EQ(o["periode"], std::to_string(x.periode));
    EXPECT_EQ(o["stringlaenge"], std::to_string(x.codepunkte));
    EXPECT_EQ(o["approximation"], x.naeherung);
    EXPECT_EQ(o["gemischt"], zeile[Gemischt] == 1 ? nlohmann::ordered_json(x.gemischt) : nlohmann::ordered_json());
    EXPECT_EQ(o["ziffer"], zeile[Anstatt] == 2 ? nlohmann::ordered_json(x.ziffern) : nlohmann::ordered_json());
    EXPECT_EQ(o["notation"], zeile[Anstatt] == 0 ? nlohmann::ordered_json(x.notation) : nlohmann::ordered_json());
    EXPECT_EQ(o["erklaerung"].is_null(), zeile[Erklaerung] == 0);
    if (zeile[Erklaerung] == 1) {
        PruefeErklaerung(Liste(o["erklaerung"]), x);
    }
    EXPECT_EQ(o["rechenweg"].is_null(), zeile[Rechenweg] == 0);
    if (zeile[Rechenweg] == 1) {
        PruefeRechenweg(Liste(o["rechenweg"]), zeile, x);
    }
}

TEST(Kombinationen, EveryPairOfOptionsInEveryBaseAgreesWithLongDivision)
{
    const std::vector<std::vector<int>> tabelle = AllePaare();
    // All pairs, far fewer rows than the whole product.
    EXPECT_LT(tabelle.size(), 400U);
    EXPECT_GE(tabelle.size(), static_cast<std::size_t>(Stufen[Basis] * Stufen[Wert]));
    std::set<std::tuple<std::size_t, int, std::size_t, int>> gedeckt;
    for (const std::vector<int>& zeile : tabelle) {
        for (std::size_t g = 0; g < Anzahl; ++g) {
            for (std::size_t h = g + 1; h < Anzahl; ++h) {
                gedeckt.emplace(g, zeile[g], h, zeile[h]);
            }
        }
    }
    std::size_t paare = 0;
    for (std::size_t g = 0; g < Anzahl; ++g) {
        for (std::size_t h = g + 1; h < Anzahl; ++h) {
            paare += static_cast<std::size_t>(Stufen[g] * Stufen[h]);
        }
    }
    EXPECT_EQ(gedeckt.size(), paare);

    for (const std::vector<int>& zeile : tabelle) {
        const TErwartet x = Erwarte(zeile);
        const std::vector<std::string> argumente = Argumente(zeile, x);
        std::string aufruf = "quotiva-cli";
        for (const std::string& a : argumente) {
            aufruf += " " + a;
        }
        SCOPED_TRACE(aufruf);
        const TLauf l = Rufe(argumente);
        ASSERT_EQ(l.status, 0) << l.fehler;
        EXPECT_EQ(l.fehler, "");
        if (zeile[Json] == 1) {
            PruefeJson(l.aus, zeile, x);
        } else {
            PruefeText(l.aus, zeile, x);
        }
    }
}

}  // namespace
