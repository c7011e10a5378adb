// The path of an expression typed into the main field ("0,p3 + 0,1p6"):
// each decimal as its fraction, each step, the result as a decimal, the
// periods overlined. A single number has none, and the card stays hidden.

import { setzeText } from './ueberstrich.mjs';

// `rechnung` as the page's helper answers it ({wert} with the lines, or
// {meldung}), or null for a single number.
export function zeigeRechnung(rechnung) {
    const karte = document.getElementById('rechnung');
    const liste = document.getElementById('rechnung-weg');
    if (!rechnung) {
        karte.hidden = true;
        liste.replaceChildren();
        return;
    }
    const zeilen = rechnung.wert ?? [rechnung.meldung];
    liste.replaceChildren(...zeilen.map((zeile) => setzeText(document.createElement('li'), zeile)));
    karte.hidden = false;
}
