// A notation in words for screen readers: "0,1p6" is "null Komma eins,
// Periode sechs". A reader would say "p" as a letter and the period's digits
// as one large number; the school says "Periode" and each digit alone.

const ZIFFERN = ['null', 'eins', 'zwei', 'drei', 'vier', 'fünf', 'sechs', 'sieben', 'acht', 'neun'];
const KLEINE = ['null', 'eins', 'zwei', 'drei', 'vier', 'fünf', 'sechs', 'sieben', 'acht', 'neun', 'zehn', 'elf', 'zwölf'];

// Digits read out beyond which the rest is only counted.
const MAX_GESPROCHEN = 24;

function ziffernInWorten(ziffern) {
    const gesprochen = [...ziffern.slice(0, MAX_GESPROCHEN)].map((z) => ZIFFERN[Number(z)]).join(' ');
    if (ziffern.length <= MAX_GESPROCHEN) {
        return gesprochen;
    }
    return `${gesprochen} und so weiter, ${ziffernZahl(ziffern.length)} Ziffern`;
}

// A count as a reader says it best: digits grouped by threes with points,
// as in German. Written out rather than by toLocaleString, whose first call
// loads the locale's data and would hold up the first result by a tenth of a
// second.
export function ziffernZahl(anzahl) {
    const ziffern = String(anzahl);
    const erste = ziffern.length % 3 || 3;
    let text = ziffern.slice(0, erste);
    for (let i = erste; i < ziffern.length; i += 3) {
        text += '.' + ziffern.slice(i, i + 3);
    }
    return text;
}

// The integer part: small numbers as words, larger ones as digits, which a
// screen reader speaks as a number.
function ganzzahlInWorten(ganz) {
    const wert = Number(ganz);
    return ganz.length <= 2 && wert < KLEINE.length ? KLEINE[wert] : ganz;
}

// The program's own notation ("-3,p142857") in words.
export function inWorten(notation) {
    const negativ = notation.startsWith('-');
    const text = negativ ? notation.slice(1) : notation;
    const [ganz, nachkomma = null] = text.split(',');
    let worte = (negativ ? 'minus ' : '') + ganzzahlInWorten(ganz);
    if (nachkomma === null) {
        return worte;
    }
    const [vorperiode, periode = null] = nachkomma.split('p');
    worte += ' Komma';
    if (vorperiode !== '') {
        worte += ' ' + ziffernInWorten(vorperiode);
    }
    if (periode !== null) {
        worte += ', Periode ' + ziffernInWorten(periode);
    }
    return worte;
}
