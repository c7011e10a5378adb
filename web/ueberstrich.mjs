// A notation as the school writes it: the period overlined by CSS on a span
// of its own (class "periode"), never by a combining character, whose line
// then sits exactly over the period's digits in any font and at any zoom.
// For a screen reader the notation is read out in words. Every part of the
// page that shows a notation takes it from here; the p form stays only
// where it is the form to copy or to type.

import { inWorten } from './sprechen.mjs';

// A notation inside a text: a sign, the integer part, the decimal sign, the
// pre-period, then the period either as "p" and its digits (the program's
// own form, "…" where it is cut) or as its digits each followed by U+0305
// (the written division's head line). Digits of any base.
const NOTATION = /([-−]?[0-9A-Z]*[,.][0-9A-Z]*)(?:p([0-9A-Z]+)(…)?|((?:[0-9A-Z]\u0305)+))/g;

// A fraction over 1 that stands alone ("3/1"), which a school book writes
// as its numerator.
const UEBER_EINS = /(?<![\dA-Z/])([-−]?\d+)\/1(?![\d/])/g;

// The notation `vor` + period as one element: seen with the period
// overlined, heard in words.
function alsElement(vor, periode, geschnitten) {
    const ganz = document.createElement('span');
    ganz.className = 'schreibweise';
    const sichtbar = document.createElement('span');
    sichtbar.setAttribute('aria-hidden', 'true');
    const strich = document.createElement('span');
    strich.className = 'periode';
    strich.textContent = periode;
    sichtbar.append(vor, strich);
    if (geschnitten) {
        sichtbar.append('…');
    }
    const gesprochen = document.createElement('span');
    gesprochen.className = 'nur-vorlesen';
    gesprochen.textContent = inWorten(`${vor.replace('−', '-')}p${periode}`) + (geschnitten ? ' und so weiter' : '');
    ganz.append(sichtbar, gesprochen);
    return ganz;
}

// The notation in the program's own form ("0,1p6", "0,1p6…", or without a
// period) as one element.
export function ueberstrichen(notation) {
    const geschnitten = notation.endsWith('…');
    const ohneEnde = geschnitten ? notation.slice(0, -1) : notation;
    const p = ohneEnde.indexOf('p');
    if (p < 0) {
        const ganz = document.createElement('span');
        ganz.className = 'schreibweise';
        ganz.textContent = notation;
        return ganz;
    }
    return alsElement(ohneEnde.slice(0, p), ohneEnde.slice(p + 1), geschnitten);
}

// `text` as nodes for an element, every notation with a period in it
// overlined: element.replaceChildren(...mitUeberstrich(text)).
export function mitUeberstrich(text) {
    const teile = [];
    let bis = 0;
    for (const treffer of text.matchAll(NOTATION)) {
        const [ganz, vor, pPeriode, geschnitten, strichPeriode] = treffer;
        const periode = pPeriode ?? strichPeriode.replace(/\u0305/g, '');
        teile.push(text.slice(bis, treffer.index), alsElement(vor, periode, Boolean(geschnitten)));
        bis = treffer.index + ganz.length;
    }
    teile.push(text.slice(bis));
    return teile.filter((teil) => teil !== '');
}

// `element` holding `text` as an exercise, a solution or a computation
// shows it: periods overlined, a whole number as itself (3, not 3/1).
export function setzeText(element, text) {
    element.replaceChildren(...mitUeberstrich(text.replace(UEBER_EINS, '$1')));
    return element;
}
