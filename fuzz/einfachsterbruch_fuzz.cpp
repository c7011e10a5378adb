// EinfachsterBruch and DeziZuBruchGenau on arbitrary bytes (the first byte
// picks the reading): only the core's typed errors; a result is reduced and
// lies in the interval the text stands for, checked by long division in
// 128 bits, an exponent applied by moving the comma by hand; the exact
// reader agrees with DeziZuBruch wherever that reads; the interval's ends
// are those written out whole.

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

#include "core/quotiva.h"
#include "referenz.h"

namespace {

void Pruefe(bool bedingung)
{
    if (!bedingung) {
        std::abort();
    }
}

// The decimal digits of x without leading zeros ("0" for 0).
std::string OhneNullen(std::string_view ziffern)
{
    const std::size_t erste = ziffern.find_first_not_of('0');
    return erste == std::string_view::npos ? std::string("0") : std::string(ziffern.substr(erste));
}

// The digit string one higher.
std::string PlusEins(std::string ziffern)
{
    std::size_t i = ziffern.size();
    while (i > 0 && ziffern[i - 1] == '9') {
        ziffern[--i] = '0';
    }
    if (i == 0) {
        return "1" + ziffern;
    }
    ++ziffern[i - 1];
    return ziffern;
}

// Whether |b| lies in the interval that the digits of a text without period
// stand for, [D, D + 1) cut and [D - 1/2, D + 1/2) rounded half up, in units
// of the last digit and mirrored for a negative text: with N the digits of
// |b| 10^k and r/q what remains, N equals the text's digits D (cut; rounded
// with 2r < q), or N + 1 equals D (rounded with 2r >= q: the half belongs to
// the digit above).
bool LiegtImIntervall(quotiva::TBruch b, const referenz::Zerlegt& t, quotiva::TLesart lesart)
{
    const std::uint64_t betrag = fuzzreferenz::Betrag(b.Zaehler);
    const auto q = static_cast<std::uint64_t>(b.Nenner);
    const std::size_t k = t.vorperiode.size();
    const std::string n = OhneNullen(referenz::Dezimal(betrag / q) + referenz::Nachkomma(betrag, q, k));
    // The remainder after k digits, by powers of ten modulo q.
    const std::uint64_t rest = static_cast<std::uint64_t>(
        static_cast<fuzzreferenz::U128>(betrag % q) * fuzzreferenz::PowMod(10, k, q) % q);
    const std::string d = OhneNullen(t.ganz + t.vorperiode);
    const fuzzreferenz::U128 doppelt = static_cast<fuzzreferenz::U128>(rest) * 2;
    if (lesart == quotiva::TLesart::Abgeschnitten) {
        return n == d;
    }
    return (n == d && doppelt < q) || (PlusEins(n) == d && doppelt >= q);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) {
        return 0;
    }
    const quotiva::TLesart lesart = (daten[0] & 1U) != 0 ? quotiva::TLesart::Gerundet : quotiva::TLesart::Abgeschnitten;
    const std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);

    quotiva::TBruch genau;
    bool gelesen = false;
    try {
        genau = quotiva::DeziZuBruchGenau(text);
        gelesen = true;
        Pruefe(fuzzreferenz::IstGekuerzt(genau));
    } catch (const quotiva::Exception&) {
    }
    try {
        const quotiva::TBruch alt = quotiva::DeziZuBruch(text);
        const bool eigeneForm = text.find_first_not_of("-0123456789,.p") == std::string::npos &&
                                text.find('-', 1) == std::string::npos;
        Pruefe(!eigeneForm || (gelesen && genau == alt));
    } catch (const quotiva::Exception&) {
    }

    quotiva::TBruch b;
    try {
        b = quotiva::EinfachsterBruch(text, lesart);
    } catch (const quotiva::Exception&) {
        return 0;
    }
    Pruefe(fuzzreferenz::IstGekuerzt(b));
    std::string eigene = text;
    for (char& c : eigene) {
        c = c == '.' ? ',' : c;
    }
    if (referenz::Zerlege(eigene).periodeMarkiert) {
        Pruefe(gelesen && b == genau);
        return 0;
    }
    // An exponent scales the interval as moving the comma by hand does;
    // where it moves the digits past the comma, their integer is the answer,
    // and that lies in the interval of the moved digits too.
    const std::optional<std::string> verschoben = referenz::OhneExponent(eigene);
    if (!verschoben) {
        return 0;  // an exponent of more than three digits: only its typed errors and the reduced result count
    }
    const referenz::Zerlegt t = referenz::Zerlege(*verschoben);
    Pruefe(b.Zaehler == 0 || (b.Zaehler < 0) == t.negativ);
    Pruefe(LiegtImIntervall(b, t, lesart));
    // The interval's ends, worked out character by character, are those
    // that long arithmetic on the whole digits writes out; a text of 0 with
    // an exponent too large for 64 bits keeps it in an end instead.
    const std::size_t e = eigene.find_first_of("eE");
    const bool schreibbar = b.Zaehler != 0 || e == std::string::npos || std::abs(std::stoi(eigene.substr(e + 1))) <= 18;
    if (schreibbar && eigene.find_first_not_of("+-0123456789,eE") == std::string::npos) {
        const std::optional<quotiva::TSuchintervall> s = quotiva::Suchintervall(text, lesart);
        const referenz::Intervall r = referenz::SuchintervallGanz(eigene, lesart == quotiva::TLesart::Gerundet);
        Pruefe(s && s->Von.Text() == r.von && s->Bis.Text() == r.bis);
    }
    return 0;
}
