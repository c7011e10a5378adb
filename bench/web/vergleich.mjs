// The WebAssembly core against fraction.js in the same browser: the same
// seeded fractions written with the whole period in brackets with a point,
// which both write alike. Runs in the page bench/web/vergleich.html.

import Fraction from '/node_modules/fraction.js/dist/fraction.mjs';
import { ladeQuotiva } from '/quotiva.mjs';
import { zufallsquelle } from '/tests/referenz.mjs';

// Numerators and denominators of every size up to 2^62, either sign,
// kept where the whole notation has at most 2000 digits.
export function korpus(q, anzahl, samen = 2026) {
    const zufall = zufallsquelle(samen);
    const zahl = (bits) => {
        let x = 0n;
        for (let i = 0; i < bits; i += 16) {
            x = (x << 16n) | BigInt(Math.floor(zufall() * 65536));
        }
        return x & ((1n << BigInt(bits)) - 1n);
    };
    const liste = [];
    while (liste.length < anzahl) {
        const z = zahl(1 + Math.floor(zufall() * 62)) * (zufall() < 0.3 ? -1n : 1n);
        const n = zahl(1 + Math.floor(zufall() * 40)) + 1n;
        const l = q.laengenInBasis(String(z), String(n), 10);
        if (Number(l.vorperiode) + Number(l.periode) + String(z / n).length <= 2000) {
            liste.push([z, n]);
        }
    }
    return liste;
}

function median(werte) {
    const s = [...werte].sort((a, b) => a - b);
    return s[Math.floor(s.length / 2)];
}

export async function vergleiche({ anzahl = 3000, runden = 7 } = {}) {
    const q = await ladeQuotiva();
    const liste = korpus(q, anzahl);
    const texte = liste.map(([z, n]) => [String(z), String(n)]);
    // Both write the same text: checked once, outside the timing.
    for (const [z, n] of liste) {
        const a = q.inSchreibweise(String(z), String(n), 'klammern', '.');
        const b = new Fraction(z, n).toString(2100);
        if (a !== b) {
            throw new Error(`${z}/${n}: ${a} ≠ ${b}`);
        }
    }
    const zeiten = { quotiva: [], fraction: [] };
    let summe = 0;
    for (let r = 0; r < runden; ++r) {
        let t = performance.now();
        for (const [z, n] of texte) {
            summe += q.inSchreibweise(z, n, 'klammern', '.').length;
        }
        zeiten.quotiva.push(performance.now() - t);
        t = performance.now();
        for (const [z, n] of liste) {
            summe += new Fraction(z, n).toString(2100).length;
        }
        zeiten.fraction.push(performance.now() - t);
    }
    const quotiva = median(zeiten.quotiva);
    const fraction = median(zeiten.fraction);
    return {
        anzahl,
        quotivaMikrosekunden: 1000 * quotiva / anzahl,
        fractionMikrosekunden: 1000 * fraction / anzahl,
        faktor: fraction / quotiva,
        summe,
    };
}
