// The practice's progress per kind of exercise, kept only in this browser
// (localStorage): how many exercises were answered, and how many of them
// right at the first readable answer. Where the browser keeps nothing
// (storage switched off), the progress lasts as long as the page.

const SCHLUESSEL = 'quotiva-ueben-fortschritt';

let fluechtig = {};

function lies() {
    try {
        return JSON.parse(localStorage.getItem(SCHLUESSEL) ?? '{}') ?? {};
    } catch {
        return fluechtig;
    }
}

function schreibe(stand) {
    fluechtig = stand;
    try {
        localStorage.setItem(SCHLUESSEL, JSON.stringify(stand));
    } catch {
        // kept for this visit only
    }
}

// { aufgaben, ersterVersuch } of the kind `art`.
export function fortschrittVon(art) {
    const eintrag = lies()[art] ?? {};
    return { aufgaben: Number(eintrag.aufgaben) || 0, ersterVersuch: Number(eintrag.ersterVersuch) || 0 };
}

// One more exercise of kind `art` answered, `richtig` at the first try.
export function zaehleAufgabe(art, richtig) {
    const stand = lies();
    const eintrag = fortschrittVon(art);
    stand[art] = { aufgaben: eintrag.aufgaben + 1, ersterVersuch: eintrag.ersterVersuch + (richtig ? 1 : 0) };
    schreibe(stand);
}

export function loescheFortschritt() {
    fluechtig = {};
    try {
        localStorage.removeItem(SCHLUESSEL);
    } catch {
        // nothing was kept
    }
}
