// The Rechenweg as a pupil writes it on squared paper: the written division
// on a grid, one character a cell, the period overlined by an element that
// spans exactly its cells and each product underlined by one that spans the
// columns of its line, so both sit where they belong at any zoom and in any
// font. A screen reader hears the division step by step from a list in
// words; the copy keeps the text form the core writes. Beneath it the
// remainder cycle as the core draws it. Both are asked of the core apart
// from the result, so that the result never waits for them.

import { inWorten } from './sprechen.mjs';

// The text the copy button takes: the lines as the core writes them.
let kopie = '';

export function rechenwegKopie() {
    return kopie;
}

function element(name, klasse, text) {
    const e = document.createElement(name);
    if (klasse) {
        e.className = klasse;
    }
    if (text !== undefined) {
        e.textContent = text;
    }
    return e;
}

// The cells of the board and the lines over and under them, placed on the
// grid by rows and columns (column 0 of the layout is grid column 1).
class Tafel {
    constructor() {
        this.rahmen = element('div', 'tafel');
        this.rahmen.setAttribute('aria-hidden', 'true');
        this.spalten = 0;
        this.zeilen = 0;
    }

    zelle(zeile, spalte, text, klasse) {
        if (text !== ' ') {
            const z = element('span', klasse ? `zelle ${klasse}` : 'zelle', text);
            z.style.gridArea = `${zeile} / ${spalte + 1}`;
            this.rahmen.append(z);
        }
        this.spalten = Math.max(this.spalten, spalte + 1);
        this.zeilen = Math.max(this.zeilen, zeile);
    }

    // `text`, one character a cell, starting at `spalte`; returns the column after it.
    text(zeile, spalte, text, klasse) {
        let s = spalte;
        for (const zeichen of text) {
            this.zelle(zeile, s++, zeichen, klasse);
        }
        return s;
    }

    // `text` ending in column `ende`, as the core's lines align it.
    rechtsbuendig(zeile, ende, text) {
        this.text(zeile, Math.max(0, ende + 1 - [...text].length), text);
    }

    // A line over (klasse "ueberstrich") or under ("unterstrich") the
    // columns `von` to `bis` of a row.
    strich(zeile, von, bis, klasse) {
        const s = element('span', klasse);
        s.style.gridArea = `${zeile} / ${von + 1} / ${zeile + 1} / ${bis + 2}`;
        this.rahmen.append(s);
    }

    fertig() {
        this.rahmen.style.gridTemplateColumns = `repeat(${this.spalten}, var(--zelle))`;
        this.rahmen.style.setProperty('--spalten', String(this.spalten));
        this.rahmen.style.gridTemplateRows = `repeat(${this.zeilen}, var(--zeile))`;
        return this.rahmen;
    }
}

// The result in the program's own notation, for inWorten.
function pForm(t) {
    const nachkomma = t.vorperiode + (t.periode ? `p${t.periode}` : '');
    return (t.negativ ? '-' : '') + t.ganz + (nachkomma ? `,${nachkomma}` : '');
}

// The head line in words: "1234 geteilt durch 7 ist 176 Komma, Periode …".
function kopfInWorten(t) {
    const aufgabe = t.aufgabe.trim()
        .replace(/\u2212/g, 'minus ')
        .replace(/[()]/g, '')
        .replace(' : ', ' geteilt durch ')
        .replace(/ =$/, '');
    return `${aufgabe} ist ${inWorten(pForm(t))}${t.vollstaendig ? '' : ' und so weiter'}.`;
}

// One step in words, as a teacher says it at the board.
function stufeInWorten(s, teiler) {
    const rechnung = `${s.teil} geteilt durch ${teiler} ist ${s.ziffer}; ${s.teil} minus ${s.produkt} ist ${s.rest}.`;
    if (s.imKopf) {
        return rechnung;
    }
    const geholt = s.nachKomma ? 'Eine 0 anhängen' : `Die ${s.teil.slice(-1)} herunterholen`;
    return `${geholt}: ${s.teil}. ${rechnung}`;
}

// The division on its grid, with the list a screen reader reads instead.
function zeigeTafel(ziel, t) {
    if (t.basis) {
        ziel.append(element('p', 'hinweis', t.basis));
    }
    const tafel = new Tafel();
    const spalte = tafel.text(1, 0, t.kopf);
    if (t.kopfperiode) {
        tafel.strich(1, spalte, tafel.text(1, spalte, t.kopfperiode, 'periodenzelle') - 1, 'ueberstrich');
    }
    tafel.text(1, spalte + [...t.kopfperiode].length, t.kopfende);
    let zeile = 1;
    for (const s of t.stufen) {
        if (!s.imKopf) {
            tafel.rechtsbuendig(++zeile, s.ende, s.teil);
        }
        tafel.rechtsbuendig(++zeile, s.ende, `\u2212${s.produkt}`);
        tafel.strich(zeile, Math.max(0, s.ende + 1 - s.strich), s.ende, 'unterstrich');
    }
    tafel.rechtsbuendig(++zeile, t.rest.ende, t.rest.rest);

    const worte = element('ol', 'nur-vorlesen');
    worte.append(element('li', '', kopfInWorten(t)));
    for (const s of t.stufen) {
        worte.append(element('li', '', stufeInWorten(s, t.teiler)));
    }
    worte.append(element('li', '', `Es bleibt der Rest ${t.rest.rest}.`));

    // Scrolls sideways where the board is wider than the page, by keyboard too.
    const rahmen = element('div', 'tafel-rahmen');
    rahmen.tabIndex = 0;
    rahmen.setAttribute('role', 'group');
    rahmen.setAttribute('aria-label', 'Schriftliche Division Schritt für Schritt');
    rahmen.append(tafel.fertig(), worte);
    ziel.append(rahmen);
    for (const satz of t.schluss) {
        ziel.append(element('p', 'tafel-satz', satz));
    }
}

// The remainder cycle: the core's picture, or its sentence instead.
function zeigeRestekreis(ziel, restekreis) {
    const bild = element('figure', 'restekreis');
    if (restekreis.wert?.svg) {
        const dokument = new DOMParser().parseFromString(restekreis.wert.svg, 'image/svg+xml');
        bild.append(document.importNode(dokument.documentElement, true));
    } else {
        bild.append(element('p', 'hinweis', restekreis.wert?.satz ?? `Kein Restekreis: ${restekreis.meldung}`));
    }
    ziel.append(bild);
}

// Counts the results shown: drawings asked for an older one are dropped.
let stand = 0;
// Draws the board and the cycle of the result shown, once.
let zeichne = () => {};

// The Rechenweg of a result into `ziel`, inside a <details>: the text form
// for the copy at once, for a decimal its equation method's lines. The
// board of a fraction and the remainder cycle are drawn when the section is
// open, from what `holen({zaehler, nenner, bruch})` resolves to (the page
// helper's rechenwegBilder), so that a result costs nothing for them.
export function zeigeRechenweg(ziel, { rechenweg, eingabe, zaehler, nenner }, holen) {
    const meinStand = ++stand;
    ziel.replaceChildren();
    kopie = rechenweg.wert ? rechenweg.wert.join('\n') : `Kein Rechenweg: ${rechenweg.meldung}`;
    const bruch = eingabe.art === 'bruch';
    if (!rechenweg.wert) {
        ziel.append(element('p', '', kopie));
    } else if (!bruch) {
        const zeilen = element('pre', 'rechenweg', kopie);
        zeilen.tabIndex = 0;
        ziel.append(zeilen);
    }
    if (bruch && !rechenweg.wert) {
        zeichne = () => {};
        return;
    }
    const bruchDaten = bruch ? eingabe.geschrieben ?? { zaehler, nenner } : { zaehler, nenner };
    let gezeichnet = false;
    zeichne = async () => {
        if (gezeichnet) {
            return;
        }
        gezeichnet = true;
        let bilder;
        try {
            bilder = await holen({ ...bruchDaten, bruch });
        } catch (fehler) {
            bilder = { tafel: bruch ? { meldung: fehler.message } : null, restekreis: { meldung: fehler.message } };
        }
        if (meinStand !== stand) {
            return;
        }
        const { tafel, restekreis } = bilder;
        if (tafel?.wert?.statt) {
            ziel.append(element('p', '', tafel.wert.statt));
        } else if (tafel?.wert) {
            zeigeTafel(ziel, tafel.wert);
        } else if (tafel) {
            ziel.append(element('p', '', `Kein Rechenweg: ${tafel.meldung}`));
        }
        zeigeRestekreis(ziel, restekreis);
        ziel.dataset.gezeichnet = String(meinStand);
    };
    const teil = ziel.closest('details');
    if (!teil.dataset.verbunden) {
        teil.dataset.verbunden = '1';
        teil.addEventListener('toggle', () => {
            if (teil.open) {
                zeichne();
            }
        });
    }
    // Drawn at once when open, else once the page is idle: a print opens
    // every section at the last moment and has no time to wait for it.
    if (teil.open) {
        zeichne();
    } else if ('requestIdleCallback' in window) {
        requestIdleCallback(() => zeichne(), { timeout: 1000 });
    } else {
        setTimeout(() => zeichne(), 200);
    }
}
