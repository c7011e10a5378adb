// A text with numbers in it (a question, an answer, a line of a Rechenweg)
// as a school book prints it: every period overlined by CSS on its digits,
// whether the core wrote it with p (0,1p6) or with U+0305 after each digit
// (the written division's head line), and a whole number as itself (3, not
// 3/1). A screen reader hears each such number in words.

import { inWorten } from './sprechen.mjs';

// A decimal with its period: the digits up to it, then "p" and the period
// or the period's digits each followed by U+0305. A fraction over 1 that
// stands alone ("3/1") is its numerator.
const ZAHL = /([-−]?\d+,\d*)(?:p(\d+)|((?:\d\u0305)+))|(?<![\d/])([-−]?\d+)\/1(?![\d/])/g;

function periodeOhneStriche(text) {
    return text.replace(/\u0305/g, '');
}

// The number in the program's own notation, for the words.
function eigeneForm(vor, periode) {
    return `${vor.replace('−', '-')}p${periode}`;
}

// The nodes of `text`, to be appended to an element.
export function mitUeberstrich(text) {
    const knoten = [];
    let bis = 0;
    for (const treffer of text.matchAll(ZAHL)) {
        knoten.push(text.slice(bis, treffer.index));
        bis = treffer.index + treffer[0].length;
        const [, vor, pPeriode, strichPeriode, ganz] = treffer;
        if (ganz !== undefined) {
            knoten.push(ganz);
            continue;
        }
        const periode = pPeriode ?? periodeOhneStriche(strichPeriode);
        const zahl = document.createElement('span');
        zahl.className = 'mit-periode';
        const sichtbar = document.createElement('span');
        sichtbar.setAttribute('aria-hidden', 'true');
        const strich = document.createElement('span');
        strich.className = 'periode';
        strich.textContent = periode;
        sichtbar.append(vor, strich);
        const gesprochen = document.createElement('span');
        gesprochen.className = 'nur-vorlesen';
        gesprochen.textContent = inWorten(eigeneForm(vor, periode));
        zahl.append(sichtbar, gesprochen);
        knoten.push(zahl);
    }
    knoten.push(text.slice(bis));
    return knoten.filter((k) => k !== '');
}

// `element` holding `text` so written.
export function setzeText(element, text) {
    element.replaceChildren(...mitUeberstrich(text));
    return element;
}
