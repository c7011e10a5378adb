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

// The error's message as the result of a part that may fail on its own.
function oderMeldung(rechnung) {
    try {
        return { wert: rechnung() };
    } catch (fehler) {
        return { meldung: fehler.message };
    }
}

// Digits without a period may be rounded or cut: the simplest fraction
// behind them in each reading, or why there is none.
function sucheBruch(q, h, notation) {
    const suche = {};
    for (const lesart of ['gerundet', 'abgeschnitten']) {
        suche[lesart] = oderMeldung(() => ({
            ...q.einfachsterBruch(notation, lesart),
            erklaerung: h.erklaereSuche(notation, lesart),
        }));
    }
    return suche;
}

// A decimal whose exact value has too many digits for a 64-bit fraction,
// as a calculator writes them (0,3333333333333333333): where a fraction
// lies behind its digits, rounded or cut, these are the answer, with
// {art: "ziffern"} as the input; otherwise nothing, and the exact reading's
// error stands. A fraction or a text that is no decimal has its own error.
function nurZiffern(q, h, text, fehler) {
    if (text.includes('/') || fehler.position !== undefined) {
        return null;
    }
    const suche = sucheBruch(q, h, text);
    if (!Object.values(suche).some((teil) => 'wert' in teil)) {
        return null;
    }
    return { eingabe: { art: 'ziffern', notation: text }, suche };
}

const AUFTRAEGE = {
    // Everything the page shows for the field's text.
    ergebnis(q, h, { text, nurKurz = false }) {
        if (nurKurz && text.length > KURZ) {
            throw new ZuLang();
        }
        let eingabe;
        try {
            eingabe = h.liesEingabe(text);
        } catch (fehler) {
            const ziffern = nurZiffern(q, h, text, fehler);
            if (ziffern === null) {
                throw fehler;
            }
            return ziffern;
        }
        const { zaehler, nenner } = eingabe;
        if (nurKurz) {
            const laengen = q.laengenInBasis(zaehler, nenner, 10);
            if (Number(laengen.vorperiode) + Number(laengen.periode) > KURZ) {
                throw new ZuLang();
            }
        }
        const ergebnis = q.bruchZuDezi(zaehler, nenner);
        const antwort = {
            eingabe,
            ...ergebnis,
            laenge: h.notationsLaenge(zaehler, nenner),
            erklaerung: oderMeldung(() => q.erklaerung(zaehler, nenner)),
        };
        if (eingabe.art === 'bruch') {
            // As typed: 2/6 divides 2 by 6.
            const { zaehler: z, nenner: n } = eingabe.geschrieben ?? eingabe;
            antwort.rechenweg = oderMeldung(() => q.divisionsBild(z, n, RECHENWEG_SCHRITTE));
        } else {
            antwort.rechenweg = oderMeldung(() => q.gleichungsmethode(eingabe.notation));
            if (!eingabe.notation.includes('p')) {
                antwort.suche = sucheBruch(q, h, eingabe.notation);
            }
        }
        return antwort;
    },

    kopie(q, h, { zaehler, nenner, form, zeichen }) {
        return q.inSchreibweise(zaehler, nenner, form, zeichen);
    },

    basis(q, h, { zaehler, nenner, basis }) {
        return { laengen: q.laengenInBasis(zaehler, nenner, basis), text: q.inBasis(zaehler, nenner, basis) };
    },

    laengenInBasis(q, h, { zaehler, nenner, basis }) {
        return q.laengenInBasis(zaehler, nenner, basis);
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
