// A notation as the school writes it: the period overlined by CSS on a span
// of its own (class "periode"), never by a combining character, whose line
// then sits exactly over the period's digits in any font and at any zoom.
// For a screen reader the notation is read out in words. Every part of the
// page that shows a notation takes it from here; the p form stays only
// where it is the form to copy or to type.

import { inWorten } from './sprechen.mjs';

// A notation in the program's own form inside a text: a sign, the integer
// part, the decimal sign, the pre-period, "p", the period, and "…" where it
// is cut.
const P_FORM = /-?[0-9A-Z]*[,.][0-9A-Z]*p[0-9A-Z]+…?/g;

// The notation (the program's own form, "0,1p6", or without a period) as
// one element: seen with the period overlined, heard in words.
export function ueberstrichen(notation) {
    const ganz = document.createElement('span');
    ganz.className = 'schreibweise';
    const sichtbar = document.createElement('span');
    sichtbar.setAttribute('aria-hidden', 'true');
    const geschnitten = notation.endsWith('…');
    const ohneEnde = geschnitten ? notation.slice(0, -1) : notation;
    const p = ohneEnde.indexOf('p');
    if (p < 0) {
        sichtbar.textContent = notation;
    } else {
        const periode = document.createElement('span');
        periode.className = 'periode';
        periode.textContent = ohneEnde.slice(p + 1);
        sichtbar.append(ohneEnde.slice(0, p), periode);
        if (geschnitten) {
            sichtbar.append('…');
        }
    }
    const gesprochen = document.createElement('span');
    gesprochen.className = 'nur-vorlesen';
    gesprochen.textContent = inWorten(ohneEnde) + (geschnitten ? ' und so weiter' : '');
    ganz.append(sichtbar, gesprochen);
    return ganz;
}

// `text` as nodes for an element, every notation with a period in it
// overlined: element.replaceChildren(...mitUeberstrich(text)).
export function mitUeberstrich(text) {
    const teile = [];
    let bis = 0;
    for (const treffer of text.matchAll(P_FORM)) {
        teile.push(text.slice(bis, treffer.index), ueberstrichen(treffer[0]));
        bis = treffer.index + treffer[0].length;
    }
    teile.push(text.slice(bis));
    return teile.filter((teil) => teil !== '');
}
