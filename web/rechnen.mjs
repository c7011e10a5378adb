// What the page asks of the core, task by task. The worker (rechner.mjs)
// runs every task; the page runs a short result itself, which saves the
// worker's start before the first answer.

import { ladeQuotiva, ladeSeitenhilfen } from './quotiva.mjs';

let geladen = null;

// The digits of a result that the page computes itself; a longer
// expansion, or a longer input, goes to the worker.
const KURZ = 100000;

// Raised by a task asked to stay short that would not.
export class ZuLang extends Error {
    constructor() {
        super('zu lang für die Seite selbst');
    }
}

// Steps of the written division the page shows; a longer one is cut with a
// note, as in the window.
const RECHENWEG_SCHRITTE = '60';

// A run of digits longer than this in a text of the answer (the digits of
// a pasted text, which the explanations repeat) is shown by its start and
// end: megabytes of text would block the page that lays them out.
const ZIFFERN_GANZ = 1000;
const ZIFFERN_RAND = 20;
const LANGE_ZIFFERN = new RegExp(`\\d{${ZIFFERN_GANZ + 1},}`, 'g');

function kurz(text) {
    return text.length <= ZIFFERN_GANZ
        ? text
        : text.replace(LANGE_ZIFFERN, (z) => `${z.slice(0, ZIFFERN_RAND)}…${z.slice(-ZIFFERN_RAND)}`);
}

// The answer's sentences and the input's notation with long digits cut.
// The result's own notation stays whole: the page shows its start and end.
function mitKurzenZiffern(antwort) {
    const abschnitt = (teil) => teil && (teil.wert ? { wert: teil.wert.map(kurz) } : { meldung: kurz(teil.meldung) });
    const suche = antwort.suche && Object.fromEntries(Object.entries(antwort.suche).map(([lesart, teil]) =>
        [lesart, teil.wert ? { wert: { ...teil.wert, erklaerung: kurz(teil.wert.erklaerung) } } : { meldung: kurz(teil.meldung) }]));
    const eingabe = { ...antwort.eingabe, notation: antwort.eingabe.notation && kurz(antwort.eingabe.notation) };
    return { ...antwort, eingabe, suche, erklaerung: abschnitt(antwort.erklaerung), rechenweg: abschnitt(antwort.rechenweg) };
}

const AUFTRAEGE = {
    // Everything the page shows for the field's text, in one call.
    ergebnis(q, h, { text, nurKurz = false }) {
        if (nurKurz && text.length > KURZ) {
            throw new ZuLang();
        }
        const antwort = h.ergebnis(text, RECHENWEG_SCHRITTE, nurKurz ? KURZ : -1);
        if (antwort === null) {
            throw new ZuLang();
        }
        return mitKurzenZiffern(antwort);
    },

    // The board and the remainder cycle of the working, once it is opened.
    rechenwegBilder(q, h, { zaehler, nenner, bruch }) {
        return h.rechenwegBilder(zaehler, nenner, RECHENWEG_SCHRITTE, bruch);
    },

    kopie(q, h, { zaehler, nenner, form, zeichen }) {
        return q.inSchreibweise(zaehler, nenner, form, zeichen);
    },

    basis(q, h, { zaehler, nenner, basis }) {
        return { laengen: q.laengenInBasis(zaehler, nenner, basis), text: q.inBasis(zaehler, nenner, basis) };
    },

    ziffer(q, h, { zaehler, nenner, stelle, basis }) {
        return q.zifferAn(zaehler, nenner, stelle, basis);
    },

    // The whole expansion as a file's contents, its progress reported at
    // most every tenth of a second.
    async entwicklung(q, h, { zaehler, nenner }, melde) {
        const teile = [];
        let zuletzt = 0;
        await q.schreibeEntwicklung(zaehler, nenner, (stueck) => teile.push(stueck), (geschrieben, gesamt) => {
            const jetzt = performance.now();
            if (jetzt - zuletzt >= 100 || geschrieben === gesamt) {
                zuletzt = jetzt;
                melde({ geschrieben, gesamt });
            }
            return true;
        });
        teile.push('\n');
        const datei = new Blob(teile, { type: 'text/plain;charset=utf-8' });
        // The browser stores a blob's parts after the constructor returns;
        // the page's URL.createObjectURL would wait for that on the main
        // thread, 70 ms and more for 10^8 digits. Reading the last byte
        // waits for it here, in the worker.
        await datei.slice(datei.size - 1).arrayBuffer();
        return datei;
    },
};

// Runs the task `art` with `daten`; `melde` receives what a long task
// reports on the way.
export async function fuehreAus(art, daten, melde = () => {}) {
    geladen ??= Promise.all([ladeQuotiva(), ladeSeitenhilfen()]);
    const [q, h] = await geladen;
    return AUFTRAEGE[art](q, h, daten, melde);
}
