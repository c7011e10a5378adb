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

// The bases the core reads and writes, as its MinBasis and MaxBasis.
export const MIN_BASIS = 2;
export const MAX_BASIS = 36;

const FORMEN = { p: 0, klammern: 1, ueberstrich: 2, latex: 3 };
const LESARTEN = { gerundet: 0, abgeschnitten: 1 };

// The calls into the module: texts written one after another into its
// buffer, their lengths as arguments, the answer read from its memory.
class Kern {
    constructor(modul) {
        this.modul = modul;
        this.u8 = modul.HEAPU8;
        this.u32 = modul.HEAPU32;
        this.ort = modul._qv_ausgabe() >>> 2;
        // The module's input buffer, asked for again only when a call needs
        // more room: it never shrinks, and nothing else moves it.
        this.eingabeZeiger = 0;
        this.eingabeGroesse = 0;
        this.la = 0;
        this.lb = 0;
        this.lc = 0;
        this.ld = 0;
    }

    // The views anew after the memory has grown (which detaches the old).
    bytes() {
        if (this.u8.byteLength === 0) {
            this.u8 = this.modul.HEAPU8;
            this.u32 = this.modul.HEAPU32;
        }
        return this.u8;
    }

    // Room for texts of `zeichen` UTF-16 units: at most three bytes each.
    puffer(zeichen) {
        const bytes = 3 * zeichen;
        if (bytes > this.eingabeGroesse) {
            const groesse = Math.max(bytes, 4096);
            const zeiger = this.modul._qv_eingabe(groesse);
            if (zeiger === 0) {
                throw new Error('Nicht genug Speicher für diese Eingabe');
            }
            this.eingabeZeiger = zeiger;
            this.eingabeGroesse = groesse;
        }
        return this.eingabeZeiger;
    }

    // The calls, with one to four texts written one after another into the
    // module's buffer and their byte lengths passed first. Written out for
    // each count: the calls are many and short, and arrays and spread
    // arguments would cost more than the core's own work.
    rufe1(funktion, a, x, y) {
        this.schreibeTexte(alsText(a));
        return this.ende(funktion(this.la, x, y));
    }

    rufe2(funktion, a, b, x, y) {
        this.schreibeTexte(alsText(a), alsText(b));
        return this.ende(funktion(this.la, this.lb, x, y));
    }

    rufe3(funktion, a, b, c) {
        this.schreibeTexte(alsText(a), alsText(b), alsText(c));
        return this.ende(funktion(this.la, this.lb, this.lc));
    }

    rufe4(funktion, a, b, c, d) {
        this.schreibeTexte(alsText(a), alsText(b), alsText(c), alsText(d));
        return this.ende(funktion(this.la, this.lb, this.lc, this.ld));
    }

    // The texts one after another into the buffer, their byte lengths into
    // la to ld (0 for a text not given).
    schreibeTexte(a, b = '', c = '', d = '') {
        const p = this.puffer(a.length + b.length + c.length + d.length);
        const speicher = this.bytes();
        this.la = schreibe(a, speicher, p);
        this.lb = schreibe(b, speicher, p + this.la);
        this.lc = schreibe(c, speicher, p + this.la + this.lb);
        this.ld = schreibe(d, speicher, p + this.la + this.lb + this.lc);
    }

    // The answer's text, or the core's message thrown.
    ende(status) {
        const speicher = this.bytes();
        const zeiger = this.u32[this.ort];
        const text = ausUtf8(speicher, zeiger, zeiger + this.u32[this.ort + 1]);
        if (status !== 0) {
            // A syntax error also says where, in bytes of UTF-8.
            const zeile = text.indexOf('\n');
            const fehler = new Error(zeile < 0 ? text : text.slice(0, zeile));
            if (zeile >= 0) {
                fehler.position = Number(text.slice(zeile + 1));
            }
            throw fehler;
        }
        return text;
    }
}

function alsText(wert) {
    return typeof wert === 'string' ? wert : String(wert);
}

// Writes `text` as UTF-8 at `p` and returns its length in bytes: ASCII code
// by code, the rest by the encoder (lone surrogates become U+FFFD).
function schreibe(text, speicher, p) {
    const n = text.length;
    let i = 0;
    for (; i < n; ++i) {
        const c = text.charCodeAt(i);
        if (c >= 0x80) {
            return i + kodierer.encodeInto(text.slice(i), speicher.subarray(p + i)).written;
        }
        speicher[p + i] = c;
    }
    return n;
}

// A TextDecoder costs a microsecond or more before its first byte: short
// answers are read code by code.
function ausUtf8(speicher, anfang, ende) {
    if (ende - anfang <= 32) {
        let text = '';
        for (let i = anfang; i < ende; ++i) {
            const c = speicher[i];
            if (c >= 0x80) {
                return text + dekodierer.decode(speicher.subarray(i, ende));
            }
            text += String.fromCharCode(c);
        }
        return text;
    }
    return dekodierer.decode(speicher.subarray(anfang, ende));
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

// The written division laid out for the board, from the lines the core
// writes for it (TafelZeilen in schnittstelle.cpp): {statt} alone, or
// {basis, kopf, kopfperiode, kopfende, aufgabe, teiler, negativ, ganz, vorperiode, periode, vollstaendig,
// stufen: [{teil, ziffer, produkt, rest, ende, strich, imKopf, nachKomma}],
// rest: {rest, ende}, schluss: [sentences]}; columns as numbers.
function tafel(zeilen) {
    const t = { basis: null, stufen: [], schluss: [] };
    for (const zeile of zeilen) {
        const trenner = zeile.indexOf(' ');
        const name = zeile.slice(0, trenner);
        const wert = zeile.slice(trenner + 1);
        if (name === 'stufe') {
            const [teil, ziffer, produkt, rest, ende, strich, imKopf, nachKomma] = wert.split(' ');
            t.stufen.push({
                teil, ziffer, produkt, rest, ende: Number(ende), strich: Number(strich),
                imKopf: imKopf === '1', nachKomma: nachKomma === '1',
            });
        } else if (name === 'rest') {
            const [rest, ende] = wert.split(' ');
            t.rest = { rest, ende: Number(ende) };
        } else if (name === 'schluss') {
            t.schluss.push(wert);
        } else if (name === 'negativ' || name === 'vollstaendig') {
            t[name] = wert === '1';
        } else {
            t[name] = wert;
        }
    }
    return t;
}

// The remainder cycle: {svg} (the document) or {satz}, the sentence that
// stands instead of it.
function restekreis(zeilen) {
    return zeilen[0] === 'svg' ? { svg: zeilen.slice(1).join('\n') } : { satz: zeilen[0].slice('satz '.length) };
}

// The sections as the core's Abschnitt writes them, read one after the
// other from the lines `z`, from line `i` on: {wert} (its lines) or
// {meldung}, the message of why it alone failed.
function abschnitte(z, i) {
    return {
        naechster() {
            const kopf = z[i++];
            if (kopf.startsWith('!')) {
                return { meldung: kopf.slice(1) };
            }
            const wert = z.slice(i, i + Number(kopf));
            i += wert.length;
            return { wert };
        },
        // Whether lines beyond a last line break follow.
        mehr: () => i < z.length - 1,
    };
}

// A section's value turned by `lesen`, its message left as it is.
function gelesen({ wert, meldung }, lesen) {
    return wert ? { wert: lesen(wert) } : { meldung };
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
    return {
        bruchZuDezi(zaehler, nenner) {
            const [z, n, vorperiode, periode, notation, naeherung] = kern.rufe2(m._qv_bruch_zu_dezi, zaehler, nenner).split('\n');
            return { zaehler: z, nenner: n, notation: notation || null, vorperiode, periode, naeherung };
        },
        dezimalZuBruch(text) {
            return bruch(kern.rufe1(m._qv_dezimal_zu_bruch, text));
        },
        einfachsterBruch(text, lesart) {
            return bruch(kern.rufe1(m._qv_einfachster_bruch, text, auswahl(LESARTEN, lesart, 'Lesart')));
        },
        inSchreibweise(zaehler, nenner, form, zeichen = ',') {
            return kern.rufe2(m._qv_in_schreibweise, zaehler, nenner, auswahl(FORMEN, form, 'Schreibweise'),
                dezimalzeichen(zeichen));
        },
        inBasis(zaehler, nenner, basis) {
            return kern.rufe3(m._qv_in_basis, zaehler, nenner, basis);
        },
        ausBasis(text, basis) {
            return bruch(kern.rufe2(m._qv_aus_basis, text, basis));
        },
        laengenInBasis(zaehler, nenner, basis) {
            const [vorperiode, periode] = kern.rufe3(m._qv_laengen_in_basis, zaehler, nenner, basis).split('\n');
            return { vorperiode, periode };
        },
        zifferAn(zaehler, nenner, stelle, basis = 10) {
            return Number(kern.rufe4(m._qv_ziffer_an, zaehler, nenner, stelle, basis));
        },
        schriftlicheDivision(zaehler, nenner, maxSchritte) {
            const [ganzzahl, anfangsrest, vollstaendig, periodeAb, ...schritte] =
                zeilen(kern.rufe3(m._qv_schriftliche_division, zaehler, nenner, maxSchritte));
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
        // The working and the explanation in base 10, or in the base given,
        // every number of the working written in it.
        divisionsBild(zaehler, nenner, maxSchritte, basis = 10) {
            return zeilen(kern.rufe4(m._qv_divisions_bild, zaehler, nenner, maxSchritte, basis));
        },
        gleichungsmethode(text, basis = 10) {
            return zeilen(kern.rufe2(m._qv_gleichungsmethode, text, basis));
        },
        erklaerung(zaehler, nenner, basis = 10) {
            return zeilen(kern.rufe3(m._qv_erklaerung, zaehler, nenner, basis));
        },
        // `anzahl` (1 to 100) exercises of kind `art` (bruchZuDezimal,
        // dezimalZuBruch, endlichOderPeriodisch or laengen) at level `stufe`
        // (1 to 3) drawn from the seed text `saat`, the same for the same
        // arguments: [{ art, frage, loesung, bruch }], the question in
        // German, the answer in the program's own form, the fraction "z/n".
        erzeugeAufgaben(art, stufe, anzahl, saat) {
            const z = zeilen(kern.rufe4(m._qv_erzeuge_aufgaben, art, stufe, anzahl, saat));
            const aufgaben = [];
            for (let i = 0; i < z.length; i += 4) {
                aufgaben.push({ art: z[i], frage: z[i + 1], loesung: z[i + 2], bruch: z[i + 3] });
            }
            return aufgaben;
        },
        // The answer to an exercise of erzeugeAufgaben (its art and bruch
        // count) checked: { richtig, fehler (the mistake's name, "richtig"
        // when right), stelle (the place it names, a number, 0 where none),
        // text (in German), hinweis (the next step, "" when right) }.
        pruefeAntwort(aufgabe, antwort) {
            const [richtig, fehler, stelle, text, hinweis] =
                zeilen(kern.rufe3(m._qv_pruefe_antwort, aufgabe.art, aufgabe.bruch, antwort));
            return { richtig: richtig === '1', fehler, stelle: Number(stelle), text, hinweis };
        },
        // An expression such as "0,p3 + 0,1p6" computed exactly: { bruch
        // ("z/n", also "1/1"), notation (the p form), weg (the lines of the
        // path) }.
        rechne(ausdruck) {
            const [zaehler, nenner, notation, ...weg] = zeilen(kern.rufe1(m._qv_rechne, ausdruck));
            return { bruch: `${zaehler}/${nenner}`, notation, weg };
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
                        stueck(ausUtf8(kern.bytes(), zeiger, zeiger + laenge));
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
                const ganz = kern.rufe2(m._qv_schreibe_entwicklung, zaehler, nenner) === '1';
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

// The page's own helper beyond the core's methods: everything it shows
// for the text of its single field, in one call into the core.
function seitenhilfen(kern) {
    const m = kern.modul;
    return {
        // The result for `text` (a fraction or a decimal in any notation),
        // or null when `hoechstens` is given and the expansion has more
        // digits than that after the decimal sign (nothing is written then):
        // {eingabe: {art: "bruch"|"dezimal"|"ausdruck", zaehler, nenner (in lowest
        // terms), geschrieben (a fraction as typed, where it fits),
        // notation (a decimal in the program's own form)}, the parts of
        // bruchZuDezi, laenge (of the whole notation), gemischt (the value
        // as a mixed number: "3 1/7", "1/2", "7"), erklaerung and
        // rechenweg (the written division with at most `schritte` steps,
        // or the equation method), and for a decimal with digits after its
        // sign but no period suche: {gerundet, abgeschnitten} with {zaehler,
        // nenner, erklaerung}}, for an expression ("0,p3 + 0,1p6", its value
        // as the fraction) rechnung, the lines of its path. Each of the
        // sections is {wert} or {meldung}, the
        // message of why it alone failed; a failure of the input throws.
        // Digits whose exact value has no 64-bit fraction, but which stand
        // for one rounded or cut, give {eingabe: {art: "ziffern", notation},
        // suche} alone.
        // What the working shows once it is opened, for the fraction as
        // written (`bruch`) or the value of a decimal: {tafel (the written
        // division laid out for the board, as the function tafel above
        // reads it; null for a decimal), restekreis (the remainder cycle, as
        // restekreis reads it)}, each {wert} or {meldung}.
        rechenwegBilder(zaehler, nenner, schritte, bruch) {
            const leser = abschnitte(kern.rufe4(m._qv_rechenweg_bilder, zaehler, nenner, schritte, bruch ? '1' : '0')
                .split('\n'), 0);
            return {
                tafel: bruch ? gelesen(leser.naechster(), tafel) : null,
                restekreis: gelesen(leser.naechster(), restekreis),
            };
        },
        ergebnis(text, schritte, hoechstens = -1) {
            const z = kern.rufe2(m._qv_ergebnis, text, schritte, hoechstens).split('\n');
            if (z[0] === 'lang') {
                return null;
            }
            const [art, zaehler, nenner, a, b, , , vorperiode, periode, notation, naeherung, laenge, gemischt] = z;
            const leser = abschnitte(z, art === 'ziffern' ? 2 : 13);
            const abschnitt = () => leser.naechster();
            const suche = () => {
                const gefunden = {};
                for (const lesart of Object.keys(LESARTEN)) {
                    const { wert, meldung } = abschnitt();
                    gefunden[lesart] = wert
                        ? { wert: { zaehler: wert[0], nenner: wert[1], erklaerung: wert[2] } }
                        : { meldung };
                }
                return gefunden;
            };
            if (art === 'ziffern') {
                // Digits without an exact 64-bit fraction: only the fractions behind them.
                return { eingabe: { art, notation: zaehler }, suche: suche() };
            }
            const antwort = {
                eingabe: art === 'dezimal'
                    ? { art, zaehler, nenner, geschrieben: null, notation: a }
                    : { art, zaehler, nenner, geschrieben: a ? { zaehler: a, nenner: b } : null, notation: null },
                zaehler,
                nenner,
                notation: notation || null,
                vorperiode,
                periode,
                naeherung,
                laenge,
                gemischt,
                erklaerung: abschnitt(),
                rechenweg: abschnitt(),
            };
            if (art === 'ausdruck') {
                antwort.rechnung = abschnitt();
            } else if (leser.mehr()) {
                antwort.suche = suche();
            }
            return antwort;
        },

        // What the practice offers: { arten: [{ name, titel }], stufen:
        // [{ stufe, minNenner, maxNenner, maxPeriode, vielfaches,
        // auchNegativ }] (values below vielfaches, from -vielfaches where
        // auchNegativ), anzahl: { min, max }, entwicklungsarten: the answers
        // of endlichOderPeriodisch }.
        uebungsarten() {
            const [arten, stufen, anzahl, entwicklungsarten] = kern.ende(m._qv_uebungsarten()).split('\n\n');
            const [min, max] = anzahl.trim().split(' ').map(Number);
            return {
                arten: arten.split('\n').map((zeile) => {
                    const [name, titel] = zeile.split('\t');
                    return { name, titel };
                }),
                stufen: stufen.split('\n').map((zeile, i) => {
                    const [minNenner, maxNenner, maxPeriode, vielfaches, negativ] = zeile.split(' ').map(Number);
                    return { stufe: i + 1, minNenner, maxNenner, maxPeriode, vielfaches, auchNegativ: negativ === 1 };
                }),
                anzahl: { min, max },
                entwicklungsarten: zeilen(entwicklungsarten),
            };
        },

        // The worksheet "ART,STUFE,ANZAHL,SAAT" (split at the first three
        // commas, the seed the rest): { art, titel, stufe, anzahl, saat,
        // aufgaben: [{ frage, loesung (the answer key's line), weg (the
        // lines of the way to it) }] }, the same for the same text.
        blatt(angabe) {
            const z = kern.rufe1(m._qv_blatt, angabe).split('\n');
            const [art, titel, stufe, anzahl] = z;
            const aufgaben = [];
            let i = 4;
            for (let k = 0; k < Number(anzahl); ++k) {
                const laenge = Number(z[i + 2]);
                aufgaben.push({ frage: z[i], loesung: z[i + 1], weg: z.slice(i + 3, i + 3 + laenge) });
                i += 3 + laenge;
            }
            return { art, titel, stufe: Number(stufe), anzahl: Number(anzahl), saat: z.slice(i).join('\n'), aufgaben };
        },
    };
}

let geladen = null;

// The module, from the compilation the page started early (index.html)
// where there is one; otherwise (in a worker, in another page) loaded here.
async function ladeModul() {
    const vorab = await globalThis.quotivaKernVorab;
    if (!vorab) {
        return ladeKern();
    }
    let scheitern;
    const gescheitert = new Promise((erfuellt, abgelehnt) => {
        scheitern = abgelehnt;
    });
    return Promise.race([gescheitert, ladeKern({
        instantiateWasm(importe, fertig) {
            WebAssembly.instantiate(vorab, importe).then((instanz) => fertig(instanz, vorab), scheitern);
            return {};
        },
    })]);
}

function kern() {
    geladen ??= ladeModul().then((modul) => new Kern(modul), (fehler) => {
        geladen = null;  // the next call tries again
        throw fehler;
    });
    return geladen;
}

// The core's methods (see the README for each).
export async function ladeQuotiva() {
    return methoden(await kern());
}

// The helper the page needs besides them.
export async function ladeSeitenhilfen() {
    return seitenhilfen(await kern());
}
