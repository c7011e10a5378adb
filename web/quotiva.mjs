// Quotiva's exact core in the browser. ladeQuotiva() loads the WebAssembly
// once and resolves to an object whose methods call the core directly.
//
// Every 64-bit integer crosses as a decimal string, in and out: JavaScript
// numbers lose digits past 2^53. Every failure is thrown as an Error whose
// message is the core's German text. The methods run synchronously on the
// calling thread; long work (long periods, the whole expansion) belongs in a
// Web Worker.

import ladeKern from './quotiva-kern.mjs';

const kodierer = new TextEncoder();
// Replaces what is not UTF-8 instead of throwing; the core writes only UTF-8.
const dekodierer = new TextDecoder();

const FORMEN = { p: '0', klammern: '1', ueberstrich: '2', latex: '3' };
const LESARTEN = { gerundet: 0, abgeschnitten: 1 };

// The calls into the module: texts written one after another into its
// buffer, their lengths as arguments, the answer read from its memory.
class Kern {
    constructor(modul) {
        this.modul = modul;
        this.ort = modul._qv_ausgabe() >>> 2;
    }

    // Calls `funktion` with the byte lengths of `texte` and further `zahlen`;
    // returns the answer's text or throws the core's message.
    rufe(funktion, texte, ...zahlen) {
        const teile = texte.map(alsBytes);
        let gesamt = 0;
        for (const t of teile) {
            gesamt += t.length;
        }
        const zeiger = this.modul._qv_eingabe(gesamt);
        if (zeiger === 0 && gesamt > 0) {
            throw new Error('Nicht genug Speicher für diese Eingabe');
        }
        // Read only now: making room may have grown the memory.
        const speicher = this.modul.HEAPU8;
        let p = zeiger;
        for (const t of teile) {
            if (typeof t === 'string') {
                for (let i = 0; i < t.length; ++i) {
                    speicher[p++] = t.charCodeAt(i);
                }
            } else {
                speicher.set(t, p);
                p += t.length;
            }
        }
        const status = funktion(...teile.map((t) => t.length), ...zahlen);
        const text = this.antwort();
        if (status !== 0) {
            // The core's message; a syntax error also says where, in bytes of UTF-8.
            const [meldung, position] = text.split('\n');
            const fehler = new Error(meldung);
            if (position !== undefined) {
                fehler.position = Number(position);
            }
            throw fehler;
        }
        return text;
    }

    antwort() {
        const ort = this.modul.HEAPU32;
        const zeiger = ort[this.ort];
        const laenge = ort[this.ort + 1];
        return dekodierer.decode(this.modul.HEAPU8.subarray(zeiger, zeiger + laenge));
    }
}

// A short ASCII text stays a string and is copied code by code; anything
// else is encoded as UTF-8 (lone surrogates become U+FFFD).
function alsBytes(wert) {
    const text = String(wert);
    if (text.length <= 64) {
        let ascii = true;
        for (let i = 0; i < text.length && ascii; ++i) {
            ascii = text.charCodeAt(i) < 0x80;
        }
        if (ascii) {
            return text;
        }
    }
    return kodierer.encode(text);
}

function zeilen(text) {
    const z = text.split('\n');
    z.pop();  // every line ends in a line break
    return z;
}

function bruch(text) {
    const [zaehler, nenner] = text.split('\n');
    return { zaehler, nenner };
}

function auswahl(tabelle, wert, was) {
    if (!Object.hasOwn(tabelle, wert)) {
        throw new Error(`${was}: ${Object.keys(tabelle).join(', ')}`);
    }
    return tabelle[wert];
}

function dezimalzeichen(zeichen) {
    if (zeichen !== ',' && zeichen !== '.') {
        throw new Error('Dezimalzeichen: "," oder "."');
    }
    return zeichen === '.' ? 1 : 0;
}

function methoden(kern) {
    const m = kern.modul;
    const r = (funktion, texte, ...zahlen) => kern.rufe(funktion, texte, ...zahlen);
    return {
        bruchZuDezi(zaehler, nenner) {
            const [z, n, vorperiode, periode, notation, naeherung] = r(m._qv_bruch_zu_dezi, [zaehler, nenner]).split('\n');
            return { zaehler: z, nenner: n, notation: notation || null, vorperiode, periode, naeherung };
        },
        dezimalZuBruch(text) {
            return bruch(r(m._qv_dezimal_zu_bruch, [text]));
        },
        einfachsterBruch(text, lesart) {
            return bruch(r(m._qv_einfachster_bruch, [text], auswahl(LESARTEN, lesart, 'Lesart')));
        },
        inSchreibweise(zaehler, nenner, form, zeichen = ',') {
            return r(m._qv_in_schreibweise, [zaehler, nenner], Number(auswahl(FORMEN, form, 'Schreibweise')),
                dezimalzeichen(zeichen));
        },
        inBasis(zaehler, nenner, basis) {
            return r(m._qv_in_basis, [zaehler, nenner, basis]);
        },
        ausBasis(text, basis) {
            return bruch(r(m._qv_aus_basis, [text, basis]));
        },
        laengenInBasis(zaehler, nenner, basis) {
            const [vorperiode, periode] = r(m._qv_laengen_in_basis, [zaehler, nenner, basis]).split('\n');
            return { vorperiode, periode };
        },
        zifferAn(zaehler, nenner, stelle, basis = 10) {
            return Number(r(m._qv_ziffer_an, [zaehler, nenner, stelle, basis]));
        },
        schriftlicheDivision(zaehler, nenner, maxSchritte) {
            const [ganzzahl, anfangsrest, vollstaendig, periodeAb, ...schritte] =
                zeilen(r(m._qv_schriftliche_division, [zaehler, nenner, maxSchritte]));
            return {
                ganzzahl,
                anfangsrest,
                schritte: schritte.map((s) => {
                    const [dividend, ziffer, rest] = s.split(' ');
                    return { dividend, ziffer, rest };
                }),
                periodeAb: periodeAb === '' ? null : Number(periodeAb),
                vollstaendig: vollstaendig === '1',
            };
        },
        divisionsBild(zaehler, nenner, maxSchritte) {
            return zeilen(r(m._qv_divisions_bild, [zaehler, nenner, maxSchritte]));
        },
        gleichungsmethode(text) {
            return zeilen(r(m._qv_gleichungsmethode, [text]));
        },
        erklaerung(zaehler, nenner) {
            return zeilen(r(m._qv_erklaerung, [zaehler, nenner]));
        },
        // The whole expansion in the program's own form, handed to
        // stueck(text) in pieces; fortschritt(geschrieben, gesamt) returning
        // false cancels. Resolves true when written whole, false when
        // cancelled; an error of either callback rejects.
        async schreibeEntwicklung(zaehler, nenner, stueck, fortschritt) {
            let fehler = null;
            m.qvStueck = (zeiger, laenge) => {
                if (fehler === null) {
                    try {
                        stueck(dekodierer.decode(m.HEAPU8.subarray(zeiger, zeiger + laenge)));
                    } catch (e) {
                        fehler = { e };
                    }
                }
            };
            m.qvFortschritt = (geschrieben, gesamt) => {
                if (fehler === null && fortschritt) {
                    try {
                        return fortschritt(geschrieben, gesamt) !== false;
                    } catch (e) {
                        fehler = { e };
                    }
                }
                return fehler === null;
            };
            try {
                const ganz = r(m._qv_schreibe_entwicklung, [zaehler, nenner]) === '1';
                if (fehler !== null) {
                    throw fehler.e;
                }
                return ganz;
            } finally {
                m.qvStueck = m.qvFortschritt = null;
            }
        },
    };
}

// The page's own helpers beyond the core's methods: what the single input
// field holds, and what a search for the simplest fraction looked at.
function seitenhilfen(kern) {
    const m = kern.modul;
    return {
        // {art: "bruch"|"dezimal", zaehler, nenner, notation (decimals only)}
        liesEingabe(text) {
            const [art, zaehler, nenner, notation] = kern.rufe(m._qv_lies_eingabe, [text]).split('\n');
            return { art, zaehler, nenner, notation: notation ?? null };
        },
        notationsLaenge(zaehler, nenner) {
            return kern.rufe(m._qv_notations_laenge, [zaehler, nenner]);
        },
        erklaereSuche(text, lesart) {
            return kern.rufe(m._qv_erklaere_suche, [text], auswahl(LESARTEN, lesart, 'Lesart'));
        },
        suchintervall(text, lesart) {
            const [, , von, bis] = kern.rufe(m._qv_einfachster_bruch, [text], auswahl(LESARTEN, lesart, 'Lesart')).split('\n');
            return von === '' ? null : { von, bis };
        },
    };
}

let geladen = null;

function kern() {
    geladen ??= ladeKern().then((modul) => new Kern(modul), (fehler) => {
        geladen = null;  // the next call tries again
        throw fehler;
    });
    return geladen;
}

// The core's methods (see the README for each).
export async function ladeQuotiva() {
    return methoden(await kern());
}

// Helpers the page needs besides them.
export async function ladeSeitenhilfen() {
    return seitenhilfen(await kern());
}
