// The worker that runs the core for the page, so that no computation, not
// even a million-digit period or a download of 10^8 digits, holds up what
// the page shows. Each message {id, art, daten} is answered with
// {id, ergebnis} or {id, fehler}; a long task reports {id, zwischen} on
// the way.

import { ladeQuotiva, ladeSeitenhilfen } from './quotiva.mjs';

const geladen = Promise.all([ladeQuotiva(), ladeSeitenhilfen()]);
geladen.catch(() => {});  // each request reports it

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

const AUFTRAEGE = {
    // Everything the page shows for the field's text.
    ergebnis(q, h, { text }) {
        const eingabe = h.liesEingabe(text);
        const { zaehler, nenner } = eingabe;
        const ergebnis = q.bruchZuDezi(zaehler, nenner);
        const antwort = {
            eingabe,
            ...ergebnis,
            laenge: h.notationsLaenge(zaehler, nenner),
            erklaerung: oderMeldung(() => q.erklaerung(zaehler, nenner)),
        };
        if (eingabe.art === 'bruch') {
            antwort.rechenweg = oderMeldung(() => q.divisionsBild(zaehler, nenner, RECHENWEG_SCHRITTE));
        } else {
            antwort.rechenweg = oderMeldung(() => q.gleichungsmethode(eingabe.notation));
            // Digits without a period mark may be rounded or cut: which
            // fraction could they stand for?
            if (!eingabe.notation.includes('p')) {
                antwort.suche = {};
                for (const lesart of ['gerundet', 'abgeschnitten']) {
                    antwort.suche[lesart] = oderMeldung(() => ({
                        ...q.einfachsterBruch(eingabe.notation, lesart),
                        erklaerung: h.erklaereSuche(eingabe.notation, lesart),
                    }));
                }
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
        return new Blob(teile, { type: 'text/plain;charset=utf-8' });
    },
};

self.onmessage = async ({ data: { id, art, daten } }) => {
    try {
        const [q, h] = await geladen;
        const ergebnis = await AUFTRAEGE[art](q, h, daten, (zwischen) => self.postMessage({ id, zwischen }));
        self.postMessage({ id, ergebnis });
    } catch (fehler) {
        self.postMessage({ id, fehler: fehler instanceof Error ? fehler.message : String(fehler), position: fehler?.position });
    }
};
