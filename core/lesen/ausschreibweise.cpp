#include "core/lesen/ausschreibweise.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "core/lesen/notation.h"
#include "core/schreiben/schreibweise.h"
#include "core/zahlen/minuszeichen.h"

namespace quotiva {
namespace {

constexpr std::string_view Makron = "\xCC\x84";  // U+0304 COMBINING MACRON

// Reads a text front to back; its digits are those of `basis`.
class Leser {
public:
    Leser(std::string_view text, int basis) : rest_(text), basis_(basis) {}

    bool IstZiffer(char c) const
    {
        const int wert = Ziffernwert(c);
        return wert >= 0 && wert < basis_;
    }

    bool Ende() const { return rest_.empty(); }

    bool Nimm(std::string_view wort)
    {
        if (rest_.substr(0, wort.size()) != wort) {
            return false;
        }
        rest_.remove_prefix(wort.size());
        return true;
    }

    std::string_view Ziffern()
    {
        std::size_t n = 0;
        while (n < rest_.size() && IstZiffer(rest_[n])) {
            ++n;
        }
        const std::string_view ziffern = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return ziffern;
    }

    // Digits each followed by an overline or a macron, up to the end.
    std::optional<std::string> UeberstricheneZiffern()
    {
        std::string ziffern;
        while (!rest_.empty()) {
            if (!IstZiffer(rest_[0])) {
                return std::nullopt;
            }
            const char ziffer = rest_[0];
            rest_.remove_prefix(1);
            if (!Nimm(UeberstrichZeichen) && !Nimm(Makron)) {
                return std::nullopt;
            }
            ziffern += ziffer;
        }
        return ziffern;
    }

    // Blanks, which LaTeX ignores between a command and its argument.
    void NimmLeer()
    {
        while (!rest_.empty() && rest_[0] == ' ') {
            rest_.remove_prefix(1);
        }
    }

    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
    int basis_;
};

// Blanks and tabs at both ends are no part of a form.
std::string_view OhneBlanksUndTabs(std::string_view text)
{
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) {
        return {};
    }
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

// The period after the pre-period digits, in any form, up to the end.
// At least one digit, then `schluss` (may be empty), then the end.
std::optional<std::string_view> ZiffernBisEnde(Leser& leser, std::string_view schluss)
{
    const std::string_view ziffern = leser.Ziffern();
    if (ziffern.empty() || !leser.Nimm(schluss) || !leser.Ende()) {
        return std::nullopt;
    }
    return ziffern;
}

std::optional<std::string_view> Periode(Leser& leser)
{
    if (leser.Nimm("p")) {
        return ZiffernBisEnde(leser, "");
    }
    if (leser.Nimm("(")) {
        return ZiffernBisEnde(leser, ")");
    }
    Leser latex = leser;
    latex.NimmLeer();
    if (latex.Nimm("\\overline") || latex.Nimm("\\bar")) {
        leser = latex;
        leser.NimmLeer();
        if (leser.Nimm("{")) {
            return ZiffernBisEnde(leser, "}");
        }
        // Without braces exactly one digit.
        if (leser.Rest().size() != 1) {
            return std::nullopt;
        }
        return ZiffernBisEnde(leser, "");
    }
    return std::nullopt;
}

// The text inside one surrounding pair of math delimiters, or the text.
std::string_view OhneMathe(std::string_view text)
{
    constexpr std::pair<std::string_view, std::string_view> paare[] = {{"$", "$"}, {"\\(", "\\)"}, {"\\[", "\\]"}};
    for (const auto& [auf, zu] : paare) {
        if (text.size() >= auf.size() + zu.size() && text.substr(0, auf.size()) == auf &&
            text.substr(text.size() - zu.size()) == zu) {
            return OhneBlanksUndTabs(text.substr(auf.size(), text.size() - auf.size() - zu.size()));
        }
    }
    return text;
}

// The own form's end: built in place, so that a long text is copied once.
std::string MitPeriode(std::string anfang, std::string_view vorperiode, std::string_view periode)
{
    anfang.reserve(anfang.size() + vorperiode.size() + 1 + periode.size());
    anfang.append(vorperiode);
    anfang += 'p';
    anfang.append(periode);
    return anfang;
}

}  // namespace

std::optional<std::string> AusSchreibweise(std::string_view text, int basis)
{
    // One line as copied from a file, its line break with it.
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
    }
    text = OhneMathe(OhneBlanksUndTabs(text));
    Leser leser(text, basis);
    const bool minus = leser.Nimm("-") || leser.Nimm(MinusZeichen);
    if (!minus) {
        leser.Nimm("+");
    }
    const std::string_view ganz = leser.Ziffern();
    const auto ganzeZahl = [&]() -> std::optional<std::string> {
        return ganz.empty() ? std::nullopt : std::optional<std::string>((minus ? "-" : "") + std::string(ganz));
    };
    if (leser.Ende()) {
        return ganzeZahl();
    }
    if (!leser.Nimm(",") && !leser.Nimm(".") && !leser.Nimm("{,}")) {
        return std::nullopt;
    }
    if (leser.Ende()) {
        return ganzeZahl();  // "123." is 123
    }
    std::string ergebnis = minus ? "-" : "";
    ergebnis += ganz.empty() ? std::string_view("0") : ganz;
    ergebnis += ',';

    // A trailing run of overlined digits is the period; the plain digits
    // before it are the pre-period.
    std::string_view vorperiode = leser.Ziffern();
    if (leser.Ende()) {
        ergebnis.append(vorperiode);
        return ergebnis;  // moved, not copied: a line may hold millions of digits
    }
    if (leser.Rest().substr(0, UeberstrichZeichen.size()) == UeberstrichZeichen ||
        leser.Rest().substr(0, Makron.size()) == Makron) {
        // The last plain digit read already belongs to the period.
        if (vorperiode.empty()) {
            return std::nullopt;
        }
        Leser ab(text.substr(text.size() - leser.Rest().size() - 1), basis);
        vorperiode.remove_suffix(1);
        const std::optional<std::string> periode = ab.UeberstricheneZiffern();
        if (!periode) {
            return std::nullopt;
        }
        return MitPeriode(std::move(ergebnis), vorperiode, *periode);
    }
    const std::optional<std::string_view> periode = Periode(leser);
    if (!periode) {
        return std::nullopt;
    }
    return MitPeriode(std::move(ergebnis), vorperiode, *periode);
}

bool NurZeichenUndWorte(std::string_view anfang, std::string_view zeichen, std::span<const std::string_view> worte)
{
    // The single characters as a table: this looks at every byte of a long text.
    std::array<bool, 256> einzeln{};
    for (const char c : zeichen) {
        einzeln[static_cast<unsigned char>(c)] = true;
    }
    for (std::size_t i = 0; i < anfang.size();) {
        if (einzeln[static_cast<unsigned char>(anfang[i])]) {
            ++i;
            continue;
        }
        const std::string_view rest = anfang.substr(i);
        std::size_t laenge = 0;
        for (const std::string_view wort : worte) {
            const std::size_t k = std::min(wort.size(), rest.size());
            if (rest.substr(0, k) == wort.substr(0, k)) {
                laenge = k;
                break;
            }
        }
        if (laenge == 0) {
            return false;
        }
        i += laenge;
    }
    return true;
}

bool KannSchreibweiseBeginnen(std::string_view anfang, int basis)
{
    // What AusSchreibweise takes besides single ASCII characters.
    constexpr std::string_view Worte[] = {"\\overline", "\\bar", "\\(", "\\)", "\\[", "\\]", UeberstrichZeichen, Makron,
                                          MinusZeichen};
    std::string zeichen = "0123456789,.-+p(){}$ \t\r\n";
    for (int wert = 10; wert < basis; ++wert) {
        zeichen += static_cast<char>('A' + wert - 10);
        zeichen += static_cast<char>('a' + wert - 10);
    }
    return NurZeichenUndWorte(anfang, zeichen, Worte);
}

}  // namespace quotiva
