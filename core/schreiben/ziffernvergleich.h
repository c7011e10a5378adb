#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

namespace quotiva {

// Whether the next digits a digit source writes (Schreibe(char*, n)) are
// `ziffern`, compared a buffer at a time; they are used up either way, so
// the source's remainder afterwards is the one after them.
template <class TFolge>
bool VergleicheZiffern(TFolge& folge, std::string_view ziffern)
{
    char puffer[4096];
    bool gleich = true;
    while (!ziffern.empty()) {
        const std::size_t anzahl = std::min(ziffern.size(), sizeof puffer);
        folge.Schreibe(puffer, anzahl);
        gleich = gleich && std::memcmp(puffer, ziffern.data(), anzahl) == 0;
        ziffern.remove_prefix(anzahl);
    }
    return gleich;
}

}  // namespace quotiva
