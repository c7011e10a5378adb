// Timings of the core's conversions. Run: build/bench/bench/quotiva_bench

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/quotiva.h"
#include "tests/core/zufallsbruch.h"

using namespace quotiva;

namespace {

// The period messages of the long cases would otherwise go to stderr.
const bool stumm = [] {
    SetzeMeldungsanzeige([](const std::string&) {});
    return true;
}();

void BM_TextZuInt64(benchmark::State& state, std::string text)
{
    for (auto _ : state) {
        std::int64_t wert = 0;
        std::int32_t position = 0;
        benchmark::DoNotOptimize(TextZuInt64(text, wert, position));
        benchmark::DoNotOptimize(wert);
    }
}
BENCHMARK_CAPTURE(BM_TextZuInt64, short, std::string("23"));
BENCHMARK_CAPTURE(BM_TextZuInt64, max, std::string("9223372036854775807"));
BENCHMARK_CAPTURE(BM_TextZuInt64, hex, std::string("$7FFFFFFFFFFFFFFF"));
BENCHMARK_CAPTURE(BM_TextZuInt64, bad, std::string("12#4"));

void BM_BruchZuDezi(benchmark::State& state, std::int64_t z, std::int64_t n)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(BruchZuDezi(TBruch{z, n}));
    }
}
BENCHMARK_CAPTURE(BM_BruchZuDezi, 1_8, 1, 8);
BENCHMARK_CAPTURE(BM_BruchZuDezi, 1_7, 1, 7);
BENCHMARK_CAPTURE(BM_BruchZuDezi, max_23, INT64_MAX, 23);
BENCHMARK_CAPTURE(BM_BruchZuDezi, 1_12767, 1, 12767);
BENCHMARK_CAPTURE(BM_BruchZuDezi, 1_2000003, 1, 2000003);
BENCHMARK_CAPTURE(BM_BruchZuDezi, 1_1240082341, 1, 1240082341);
BENCHMARK_CAPTURE(BM_BruchZuDezi, 1_922337203685477579, 1, 922337203685477579);
BENCHMARK_CAPTURE(BM_BruchZuDezi, 1_9223372036854775783, 1, 9223372036854775783);

// The step-by-step period search alone: what BruchZuDezi spent on the
// period before the search went through the order of 10.
void BM_PeriodeSchrittweise(benchmark::State& state, std::int64_t m)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(PeriodeSchrittweise(m));
        } catch (const Exception&) {
        }
    }
}
BENCHMARK_CAPTURE(BM_PeriodeSchrittweise, 7, 7);
BENCHMARK_CAPTURE(BM_PeriodeSchrittweise, 12767, 12767);
BENCHMARK_CAPTURE(BM_PeriodeSchrittweise, 2000003, 2000003)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeriodeSchrittweise, 1240082341, 1240082341)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeriodeSchrittweise, 922337203685477579, 922337203685477579)->Unit(benchmark::kMillisecond);

void BM_DeziApprox(benchmark::State& state, std::int64_t z, std::int64_t n)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeziApprox(z, n, ApproxStellen));
    }
}
BENCHMARK_CAPTURE(BM_DeziApprox, 1_8, 1, 8);
BENCHMARK_CAPTURE(BM_DeziApprox, 1_7, 1, 7);
BENCHMARK_CAPTURE(BM_DeziApprox, max_23, INT64_MAX, 23);

void BM_DeziZuBruch(benchmark::State& state, std::string text)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeziZuBruch(text));
    }
}
BENCHMARK_CAPTURE(BM_DeziZuBruch, 0_1p6, std::string("0,1p6"));
BENCHMARK_CAPTURE(BM_DeziZuBruch, 3_p142857, std::string("3,p142857"));
BENCHMARK_CAPTURE(BM_DeziZuBruch, 0_123456789012345678p9, std::string("0,123456789012345678p9"));

// The 2000 digits of 1/12767 in blocks, against the digit-by-digit long
// division they replace, and the approximation likewise.
void BM_DeziZiffern(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeziZiffern(TBruch{1, 12767}, 0, 2000));
    }
}
BENCHMARK(BM_DeziZiffern);

void BM_DeziZiffernSchrittweise(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeziZiffernSchrittweise(TBruch{1, 12767}, 0, 2000));
    }
}
BENCHMARK(BM_DeziZiffernSchrittweise);

void BM_DeziApproxSchrittweise(benchmark::State& state, std::int64_t z, std::int64_t n)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeziApproxSchrittweise(z, n, ApproxStellen));
    }
}
BENCHMARK_CAPTURE(BM_DeziApproxSchrittweise, 1_8, 1, 8);
BENCHMARK_CAPTURE(BM_DeziApproxSchrittweise, 1_7, 1, 7);
BENCHMARK_CAPTURE(BM_DeziApproxSchrittweise, max_23, INT64_MAX, 23);

// The explanation's analysis: factorisation, Carmichael's lambda and the
// exact order of 10, for the hardest denominators.
void BM_AnalysiereBruch(benchmark::State& state, std::int64_t z, std::int64_t n)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalysiereBruch(TBruch{z, n}));
    }
}
BENCHMARK_CAPTURE(BM_AnalysiereBruch, 1_7, 1, 7);
BENCHMARK_CAPTURE(BM_AnalysiereBruch, 1_9223372036854775783, 1, 9223372036854775783);
BENCHMARK_CAPTURE(BM_AnalysiereBruch, 1_4611686014132420609, 1, 4611686014132420609);

// The whole million-digit period of 1/1240082341 written out: 18 digits per
// 128-bit division, against one digit per 64-bit division.
void BM_GanzeEntwicklung(benchmark::State& state)
{
    for (auto _ : state) {
        std::size_t laenge = 0;
        SchreibeEntwicklung(TBruch{1, 1240082341}, [&](std::string_view stueck) { laenge += stueck.size(); });
        benchmark::DoNotOptimize(laenge);
    }
}
BENCHMARK(BM_GanzeEntwicklung)->Unit(benchmark::kMillisecond);

void BM_GanzeEntwicklungZifferweise(benchmark::State& state)
{
    // Read at run time, as the program reads a denominator: a divisor the
    // compiler knew would become a multiplication.
    std::uint64_t nenner = 1240082341;
    benchmark::DoNotOptimize(nenner);
    for (auto _ : state) {
        std::string text = "0,p";
        text.reserve(1000003);
        std::uint64_t rest = 1;
        for (int i = 0; i < 1000000; ++i) {
            rest *= 10;
            text += static_cast<char>('0' + rest / nenner);
            rest %= nenner;
        }
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_GanzeEntwicklungZifferweise)->Unit(benchmark::kMillisecond);

// The window's approximations of a mixed corpus (numerators and denominators
// of every size, both signs), written with DeziApprox and read back cut with
// EinfachsterBruch, in one run: the goal is reading at most 4 times writing.
struct TApproxKorpus {
    std::vector<std::pair<std::int64_t, std::int64_t>> brueche;
    std::vector<std::string> texte;
};

const TApproxKorpus& ApproxKorpus()
{
    static const TApproxKorpus korpus = [] {
        TApproxKorpus k;
        std::mt19937_64 zufall(50);
        while (k.brueche.size() < 1000) {
            const auto [z, n] = ZufallsBruch(zufall);
            if (n == 0) {
                continue;
            }
            try {
                k.texte.push_back(DeziApprox(z, n, ApproxStellen));
                k.brueche.emplace_back(z, n);
            } catch (const Exception&) {
            }
        }
        return k;
    }();
    return korpus;
}

void BM_ApproxSchreiben(benchmark::State& state)
{
    const TApproxKorpus& k = ApproxKorpus();
    for (auto _ : state) {
        for (const auto& [z, n] : k.brueche) {
            benchmark::DoNotOptimize(DeziApprox(z, n, ApproxStellen));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(k.brueche.size()));
}
BENCHMARK(BM_ApproxSchreiben);

void BM_ApproxLesenAbgeschnitten(benchmark::State& state)
{
    const TApproxKorpus& k = ApproxKorpus();
    for (auto _ : state) {
        for (const std::string& text : k.texte) {
            benchmark::DoNotOptimize(EinfachsterBruch(text, TLesart::Abgeschnitten));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(k.texte.size()));
}
BENCHMARK(BM_ApproxLesenAbgeschnitten);

// A million-digit period, as "Kopieren als" copies it, read back exactly.
void BM_DeziZuBruchGenauMillion(benchmark::State& state)
{
    const std::string text = InSchreibweise(TBruch{1, 1240082341}, TSchreibweise::P);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeziZuBruchGenau(text));
    }
}
BENCHMARK(BM_DeziZuBruchGenauMillion)->Unit(benchmark::kMillisecond);

// Any digit without the ones before it: the 999999th digit of 1/1240082341
// by modular exponentiation, against writing the million-digit period up to it.
void BM_ZifferAn999999(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZifferAn(TBruch{1, 1240082341}, 999999));
    }
}
BENCHMARK(BM_ZifferAn999999);

void BM_ZifferDurchSchreiben999999(benchmark::State& state)
{
    std::string ziffern;
    for (auto _ : state) {
        ziffern.clear();
        TZiffernfolge(1, 1240082341).Anhaengen(ziffern, 999999);
        benchmark::DoNotOptimize(ziffern.back());
    }
}
BENCHMARK(BM_ZifferDurchSchreiben999999)->Unit(benchmark::kMicrosecond);

// The binary expansion of 1/999983 (period 999982), in blocks of 63 digits,
// against long division one binary digit at a time.
void BM_InBasis2(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(InBasis(TBruch{1, 999983}, 2));
    }
}
BENCHMARK(BM_InBasis2)->Unit(benchmark::kMicrosecond);

// The same period in base 16 (blocks of 15 digits read from the bits), cut
// after 60 digits in base 3 as an explanation quotes it, and streamed in
// base 2 as the command line prints it.
void BM_InBasis16(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(InBasis(TBruch{1, 999983}, 16));
    }
}
BENCHMARK(BM_InBasis16)->Unit(benchmark::kMicrosecond);

void BM_InBasisBis60(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(InBasisBis(TBruch{-22, 999983}, 3, 60));
    }
}
BENCHMARK(BM_InBasisBis60);

void BM_SchreibeInBasis2(benchmark::State& state)
{
    for (auto _ : state) {
        std::size_t laenge = 0;
        SchreibeInBasis(TBruch{1, 999983}, 2, [&](std::string_view stueck) { laenge += stueck.size(); }, 1000000);
        benchmark::DoNotOptimize(laenge);
    }
}
BENCHMARK(BM_SchreibeInBasis2)->Unit(benchmark::kMicrosecond);

void BM_Basis2Zifferweise(benchmark::State& state)
{
    std::uint64_t nenner = 999983;
    benchmark::DoNotOptimize(nenner);
    for (auto _ : state) {
        std::string text = "0,p";
        text.reserve(999982 + 3);
        std::uint64_t rest = 1;
        for (int i = 0; i < 999982; ++i) {
            rest *= 2;
            const bool eins = rest >= nenner;
            text += eins ? '1' : '0';
            rest -= eins ? nenner : 0;
        }
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Basis2Zifferweise)->Unit(benchmark::kMicrosecond);

// The web edition's comparison corpus, natively: numerators up to 2^62 of
// either sign, denominators up to 2^40, kept where the whole notation has at
// most 2000 characters; most periods are short, so the analysis weighs as
// much as the digits.
void BM_InSchreibweiseKorpus(benchmark::State& state)
{
    static const std::vector<TBruch> brueche = [] {
        std::vector<TBruch> k;
        std::mt19937_64 zufall(2026);
        while (k.size() < 3000) {
            auto z = static_cast<std::int64_t>(zufall() >> (2 + zufall() % 62));
            if (zufall() % 10 < 3) {
                z = -z;
            }
            const auto n = static_cast<std::int64_t>((zufall() >> (24 + zufall() % 40)) + 1);
            const TPeriodenAnalyse a = AnalysiereBruch(TBruch{z, n});
            if (NotationsLaenge(a, TSchreibweise::Klammern) <= 2000) {
                k.push_back(TBruch{z, n});
            }
        }
        return k;
    }();
    for (auto _ : state) {
        for (const TBruch& b : brueche) {
            benchmark::DoNotOptimize(InSchreibweise(b, TSchreibweise::Klammern, '.'));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(brueche.size()));
}
BENCHMARK(BM_InSchreibweiseKorpus);

// A period of 12766 digits overlined: each digit followed by U+0305.
void BM_InSchreibweiseUeberstrich(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(InSchreibweise(TBruch{1, 12767}, TSchreibweise::Ueberstrich));
    }
}
BENCHMARK(BM_InSchreibweiseUeberstrich);

}  // namespace

BENCHMARK_MAIN();
