#include "core/lesen/notation.h"

#include <numeric>

#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {
namespace {

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// The run of digits that starts at `von`.
std::string_view Ziffernlauf(std::string_view text, std::size_t von)
{
    std::size_t bis = von;
    while (bis < text.size() && IstZiffer(text[bis])) {
        ++bis;
    }
    return text.substr(von, bis - von);
}

// Fails at the 0-based index `stelle`: past the end it names the missing digit.
[[noreturn]] void FehlerBei(std::string_view text, std::size_t stelle)
{
    KeineDezimalzahl(stelle + 1, stelle >= text.size());
}

}  // namespace

TNotation LiesNotation(std::string_view text)
{
    TNotation n;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        n.Negativ = text[i] == '-';
        ++i;
    }
    n.Ganzteil = Ziffernlauf(text, i);
    i += n.Ganzteil.size();
    if (i == text.size()) {
        if (n.Ganzteil.empty()) {
            FehlerBei(text, i);
        }
        return n;
    }
    if (text[i] != ',' && text[i] != '.') {
        FehlerBei(text, i);
    }
    ++i;
    n.Nachkomma = Ziffernlauf(text, i);
    i += n.Nachkomma.size();
    if (i < text.size() && text[i] == 'p') {
        ++i;
        n.Periode = Ziffernlauf(text, i);
        i += n.Periode->size();
        if (n.Periode->empty()) {
            FehlerBei(text, i);
        }
    } else if (n.Nachkomma.empty() && (n.Ganzteil.empty() || i < text.size())) {
        FehlerBei(text, i);  // a decimal sign needs digits on one side, and ends the text where none follow
    }
    if (i < text.size()) {
        FehlerBei(text, i);
    }
    return n;
}

bool IstPeriodeDerHoechstenZiffer(std::string_view periode, char hoechste)
{
    return !periode.empty() && periode.find_first_not_of(hoechste) == std::string_view::npos;
}

std::optional<bool> PeriodeDerHoechstenZiffer(std::string& vorperiode, std::string_view periode, char hoechste)
{
    if (!IstPeriodeDerHoechstenZiffer(periode, hoechste)) {
        return std::nullopt;
    }
    std::size_t i = vorperiode.size();
    while (i > 0 && vorperiode[i - 1] == hoechste) {
        vorperiode[--i] = '0';
    }
    if (i == 0) {
        return true;
    }
    char& ziffer = vorperiode[i - 1];
    ziffer = ziffer == '9' ? 'A' : static_cast<char>(ziffer + 1);
    return false;
}

std::optional<std::uint64_t> GanzteilWert(std::string_view ganzteil)
{
    const std::size_t erste = ganzteil.find_first_not_of('0');
    if (erste == std::string_view::npos) {
        return 0;
    }
    const std::string_view ziffern = ganzteil.substr(erste);
    if (ziffern.size() > 19) {
        return std::nullopt;  // at least 10^19, more than 64 bits hold
    }
    return std::accumulate(ziffern.begin(), ziffern.end(), std::uint64_t{0},
                           [](std::uint64_t w, char c) { return w * 10 + static_cast<std::uint64_t>(c - '0'); });
}

}  // namespace quotiva
