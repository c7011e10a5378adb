// Independent answers in JavaScript's BigInt, to check the WebAssembly core
// against: long division digit by digit, remainders watched for the period.

export const MIN = -(2n ** 63n);
export const MAX = 2n ** 63n - 1n;

const ZEICHEN = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ';

export function betrag(x) {
    return x < 0n ? -x : x;
}

export function ggt(a, b) {
    a = betrag(a);
    b = betrag(b);
    while (b !== 0n) {
        [a, b] = [b, a % b];
    }
    return a;
}

// z/n in lowest terms with n > 0.
export function gekuerzt(z, n) {
    const g = ggt(z, n) || 1n;
    return n < 0n ? [-z / g, -n / g] : [z / g, n / g];
}

export function potenzModulo(basis, exponent, modul) {
    let ergebnis = 1n % modul;
    basis %= modul;
    while (exponent > 0n) {
        if (exponent & 1n) {
            ergebnis = ergebnis * basis % modul;
        }
        basis = basis * basis % modul;
        exponent >>= 1n;
    }
    return ergebnis;
}

// The program's shape of z/n in base b by long division (for moderate n):
// "-", integer part, and unless it ends "," pre-period, "p" and period.
export function entwicklung(z, n, b = 10n) {
    [z, n] = gekuerzt(z, n);
    const negativ = z < 0n;
    let r = betrag(z) % n;
    let ganz = betrag(z) / n;
    let ganzText = '';
    do {
        ganzText = ZEICHEN[Number(ganz % b)] + ganzText;
        ganz /= b;
    } while (ganz !== 0n);
    const vorzeichen = negativ ? '-' : '';
    const gesehen = new Map();
    let ziffern = '';
    while (r !== 0n && !gesehen.has(r)) {
        gesehen.set(r, ziffern.length);
        r *= b;
        ziffern += ZEICHEN[Number(r / n)];
        r %= n;
    }
    if (ziffern === '') {
        return { text: vorzeichen + ganzText, vorperiode: 0, periode: 0 };
    }
    if (r === 0n) {
        return { text: `${vorzeichen}${ganzText},${ziffern}`, vorperiode: ziffern.length, periode: 0 };
    }
    const ab = gesehen.get(r);
    return {
        text: `${vorzeichen}${ganzText},${ziffern.slice(0, ab)}p${ziffern.slice(ab)}`,
        vorperiode: ab,
        periode: ziffern.length - ab,
    };
}

// The first 50 fractional digits, cut; the zeros after a division that
// ends within them are not written, every digit of one that goes on is.
export function naeherung(z, n) {
    [z, n] = gekuerzt(z, n);
    const ganz = betrag(z) / n;
    const skaliert = (betrag(z) % n) * 10n ** 50n;
    let nachkomma = (skaliert / n).toString().padStart(50, '0');
    if (skaliert % n === 0n) {
        nachkomma = nachkomma.replace(/0+$/, '');
    }
    return (z < 0n ? '-' : '') + ganz + (nachkomma ? ',' + nachkomma : '');
}

// The digit at fractional position k of |z|/n in base b, from the
// remainder before it: |z| b^(k-1) mod n.
export function zifferAn(z, n, k, b = 10n) {
    [z, n] = gekuerzt(z, n);
    const r = betrag(z) % n * potenzModulo(b, k - 1n, n) % n;
    return Number(r * b / n);
}

// The exponent of p in n.
export function vielfachheit(n, p) {
    let e = 0;
    while (n % p === 0n) {
        n /= p;
        ++e;
    }
    return e;
}

// A random 64-bit integer below 2^bits in magnitude, of either sign.
export function zufallsZahl(zufall, bits, mitVorzeichen = true) {
    let x = 0n;
    for (let i = 0; i < bits; i += 16) {
        x = (x << 16n) | BigInt(Math.floor(zufall() * 65536));
    }
    x &= (1n << BigInt(bits)) - 1n;
    if (x > MAX) {
        x = MAX;
    }
    return mitVorzeichen && zufall() < 0.5 ? -x : x;
}

// A seeded generator (mulberry32), so a failure can be repeated.
export function zufallsquelle(samen) {
    let a = samen >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}
