// quotiva.mjs in headless Chromium: the core's own tables, properties
// against independent BigInt arithmetic, every failure an Error with the
// German text, and the whole expansion in pieces.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { browserFuerAlleTests, neueSeite, WURZEL } from './umgebung.mjs';
import * as ref from './referenz.mjs';

// A value outside 64 bits: the number read, or the result.
const UEBERLAUF = /^(Die Zahl ist zu groß: höchstens 9\.223\.372\.036\.854\.775\.807|Das Ergebnis passt nicht: Zähler und Nenner dürfen höchstens 9\.223\.372\.036\.854\.775\.807 sein)$/;

let seite;
let konsole;

const umgebung = browserFuerAlleTests(async () => {
    ({ seite, fehler: konsole } = await neueSeite(umgebung.browser));
    await seite.goto(umgebung.server.adresse + 'index.html');
    await seite.evaluate(async () => {
        const { ladeQuotiva, ladeSeitenhilfen } = await import('./quotiva.mjs');
        globalThis.q = await ladeQuotiva();
        globalThis.h = await ladeSeitenhilfen();
    });
});

// Calls the module's methods in the browser, one [method, ...arguments]
// each; every answer is {wert} or {fehler, istError, position}.
function rufe(aufrufe) {
    return seite.evaluate((aufrufe) => aufrufe.map(([methode, ...argumente]) => {
        try {
            return { wert: globalThis.q[methode](...argumente) };
        } catch (e) {
            return { fehler: e.message, istError: e instanceof Error, position: e.position };
        }
    }), aufrufe);
}

function tabelle(name) {
    return readFileSync(join(WURZEL, 'tests', 'faelle', name), 'utf8')
        .split('\n')
        .filter((zeile) => zeile !== '' && !zeile.startsWith('#'))
        .map((zeile) => zeile.split('\t'));
}

function bruchText({ zaehler, nenner }) {
    return `${zaehler}/${nenner}`;
}

// What a table's last column expects of an answer.
function pruefeErwartung(antwort, erwartet, wo) {
    if (erwartet === 'ueberlauf') {
        assert.match(antwort.fehler ?? '', UEBERLAUF, wo);
        assert.ok(antwort.istError, wo);
    } else if (erwartet.startsWith('syntax:')) {
        assert.equal(antwort.fehler, erwartet.slice(7), wo);
        assert.ok(antwort.istError, wo);
    } else {
        assert.equal(antwort.fehler, undefined, wo);
        assert.equal(bruchText(antwort.wert), erwartet, wo);
    }
}

describe('the core\'s tables', () => {
    test('the simplest fraction behind digits', async () => {
        const faelle = tabelle('einfachsterbruch.tsv');
        const antworten = await rufe(faelle.map(([text, lesart]) => ['einfachsterBruch', text, lesart]));
        faelle.forEach(([text, lesart, erwartet], i) => pruefeErwartung(antworten[i], erwartet, `${text} ${lesart}`));
    });

    test('every notation with comma and point', async () => {
        const faelle = tabelle('schreibweisen.tsv');
        const antworten = await rufe(faelle.map(([z, n, form, zeichen]) => ['inSchreibweise', z, n, form, zeichen]));
        faelle.forEach(([z, n, form, zeichen, text], i) => assert.deepEqual(antworten[i], { wert: text }, `${z}/${n} ${form}${zeichen}`));
    });

    test('bases both ways, and what does not belong', async () => {
        const faelle = tabelle('basen.tsv');
        const antworten = await rufe(faelle.flatMap(([z, n, basis, text]) => [['inBasis', z, n, basis], ['ausBasis', text, basis]]));
        faelle.forEach(([z, n, basis, text], i) => {
            assert.deepEqual(antworten[2 * i], { wert: text }, `${z}/${n} base ${basis}`);
            const [gz, gn] = ref.gekuerzt(BigInt(z), BigInt(n));
            assert.equal(bruchText(antworten[2 * i + 1].wert), `${gz}/${gn}`, text);
        });
        const fehler = tabelle('ausbasis_fehler.tsv');
        const abgelehnt = await rufe(fehler.map(([text, basis]) => ['ausBasis', text, basis]));
        fehler.forEach(([text, basis, erwartet], i) => pruefeErwartung(abgelehnt[i], erwartet, `${text} base ${basis}`));
    });
});

describe('against long division in BigInt', () => {
    // Fractions of every size: numerators across the 64-bit range, small
    // denominators (whose expansion BigInt writes whole) and the extremes.
    // Only fractions whose lowest terms fit: the others fail (see below).
    function brueche(anzahl, samen, nennerBits) {
        const zufall = ref.zufallsquelle(samen);
        const liste = [[ref.MIN, 1n], [ref.MAX, 7n], [1n, 1n], [0n, 5n], [-1n, 12n], [ref.MIN, 3n], [ref.MIN, -2n]];
        while (liste.length < anzahl) {
            const z = ref.zufallsZahl(zufall, 1 + Math.floor(zufall() * 63));
            const n = ref.zufallsZahl(zufall, 1 + Math.floor(zufall() * nennerBits));
            if (n !== 0n && ref.gekuerzt(z, n).every((x) => x >= ref.MIN && x <= ref.MAX)) {
                liste.push([z, n]);
            }
        }
        return liste;
    }

    // The notation's digits, the period repeated, cut after 50 as the
    // approximation is: a period's last digit 0 stays, only an expansion
    // that ends has no zeros after it.
    function alsNaeherung(notation) {
        const [ganz, nachkomma = ''] = notation.split(',');
        let [ziffern, periode = ''] = nachkomma.split('p');
        while (periode !== '' && ziffern.length < 50) {
            ziffern += periode;
        }
        return ganz + (ziffern ? ',' + ziffern.slice(0, 50) : '');
    }

    test('bruchZuDezi: exact notation, lengths and approximation', async () => {
        const liste = brueche(400, 25, 15);
        const antworten = await rufe(liste.map(([z, n]) => ['bruchZuDezi', String(z), String(n)]));
        liste.forEach(([z, n], i) => {
            const e = ref.entwicklung(z, n);
            const [gz, gn] = ref.gekuerzt(z, n);
            assert.deepEqual(antworten[i].wert, {
                zaehler: String(gz),
                nenner: String(gn),
                notation: e.text,
                vorperiode: String(e.vorperiode),
                periode: String(e.periode),
                naeherung: ref.naeherung(z, n),
            }, `${z}/${n}`);
        });
    });

    test('bruchZuDezi for denominators of every size: lengths and digits by position', async () => {
        const liste = brueche(200, 7, 63);
        const antworten = await rufe(liste.map(([z, n]) => ['bruchZuDezi', String(z), String(n)]));
        const stellen = [1n, 17n, 1000000007n, 2n ** 64n - 1n];
        const ziffern = await rufe(liste.flatMap(([z, n]) => stellen.map((k) => ['zifferAn', String(z), String(n), String(k)])));
        liste.forEach(([z, n], i) => {
            const wo = `${z}/${n}`;
            const [gz, gn] = ref.gekuerzt(z, n);
            const a = antworten[i].wert;
            assert.equal(a.nenner, String(gn), wo);
            assert.equal(a.zaehler, String(gz), wo);
            const vorperiode = Math.max(ref.vielfachheit(gn, 2n), ref.vielfachheit(gn, 5n));
            assert.equal(a.vorperiode, String(vorperiode), wo);
            const rest = gn / 2n ** BigInt(ref.vielfachheit(gn, 2n)) / 5n ** BigInt(ref.vielfachheit(gn, 5n));
            const periode = BigInt(a.periode);
            assert.equal(periode === 0n, rest === 1n, wo);
            if (rest > 1n) {
                assert.equal(ref.potenzModulo(10n, periode, rest), 1n, `${wo}: 10^${periode} mod ${rest}`);
            }
            assert.equal(a.naeherung, ref.naeherung(z, n), wo);
            stellen.forEach((k, j) => assert.deepEqual(ziffern[i * stellen.length + j], { wert: ref.zifferAn(z, n, k) }, `${wo} digit ${k}`));
            // The notation, where written, has the approximation's digits.
            if (a.notation !== null) {
                assert.equal(alsNaeherung(a.notation), a.naeherung, wo);
                assert.equal(a.notation.length, a.notation.split(',')[0].length + (vorperiode + Number(periode) > 0
                    ? 1 + vorperiode + (periode > 0n ? 1 + Number(periode) : 0) : 0), wo);
            }
        });
    });

    test('every notation reads back; bases agree with long division', async () => {
        const liste = brueche(120, 3, 12);
        const formen = ['p', 'klammern', 'ueberstrich', 'latex'];
        const geschrieben = await rufe(liste.flatMap(([z, n]) => formen.flatMap((f) => [
            ['inSchreibweise', String(z), String(n), f, ','], ['inSchreibweise', String(z), String(n), f, '.']])));
        const gelesen = await rufe(geschrieben.map((a) => ['dezimalZuBruch', a.wert]));
        const basen = liste.map((_, i) => String(2 + (i % 35)));
        const inBasen = await rufe(liste.flatMap(([z, n], i) => [
            ['inBasis', String(z), String(n), basen[i]], ['laengenInBasis', String(z), String(n), basen[i]]]));
        liste.forEach(([z, n], i) => {
            const [gz, gn] = ref.gekuerzt(z, n);
            for (let j = 0; j < 8; ++j) {
                assert.equal(bruchText(gelesen[i * 8 + j].wert), `${gz}/${gn}`, geschrieben[i * 8 + j].wert);
            }
            const e = ref.entwicklung(z, n, BigInt(basen[i]));
            assert.equal(inBasen[2 * i].wert, e.text, `${z}/${n} base ${basen[i]}`);
            assert.deepEqual(inBasen[2 * i + 1].wert, { vorperiode: String(e.vorperiode), periode: String(e.periode) });
        });
    });

    test('the working in every base names the value it stands under', async () => {
        // Ladders shorter than 1000 steps, integer parts that fit.
        const liste = brueche(70, 3, 9).filter(([z]) => z !== ref.MIN);
        const basen = liste.map((_, i) => 2 + (i % 35));
        const texte = liste.map(([z, n], i) => ref.entwicklung(z, n, BigInt(basen[i])).text);
        const antworten = await rufe(liste.flatMap(([z, n], i) => [
            ['divisionsBild', String(z), String(n), '1000', basen[i]],
            ['gleichungsmethode', texte[i], basen[i]],
            ['erklaerung', String(z), String(n), basen[i]]]));
        liste.forEach(([z, n], i) => {
            const wo = `${z}/${n} base ${basen[i]}`;
            const [gz, gn] = ref.gekuerzt(z, n);
            const negativ = gz < 0n;
            const [vorne, periode = ''] = texte[i].replace(/^-/, '').split('p');
            const kopf = antworten[3 * i].wert[basen[i] === 10 ? 0 : 1];
            assert.equal(kopf.slice(kopf.indexOf(' = ') + 3),
                (negativ ? '\u2212' : '') + vorne + [...periode].map((c) => c + '\u0305').join(''), wo);
            const gleichung = antworten[3 * i + 1].wert;
            assert.ok(gleichung.at(-1).endsWith(` = ${negativ ? '\u2212' : ''}${ref.betrag(gz)}${gn === 1n ? '' : `/${gn}`}`),
                `${wo}: ${gleichung.at(-1)}`);
            if (basen[i] !== 10) {
                assert.equal(gleichung[0].startsWith(`Zahlen zur Basis ${basen[i]}: 10 bedeutet ${basen[i]}.`), true, wo);
            }
            if (!texte[i].includes('…')) {
                assert.ok(antworten[3 * i + 2].wert.includes(`Ziffern: ${texte[i]}`), wo);
            }
        });
    });

    test('the written division, step by step', async () => {
        const faelle = [[22n, 7n], [2n, 6n], [-1n, 28n], [1n, 8n], [5n, 1n], [1234n, 7n], [1n, 97n]];
        const antworten = await rufe(faelle.map(([z, n]) => ['schriftlicheDivision', String(z), String(n), '1000']));
        faelle.forEach(([z, n], i) => {
            const d = antworten[i].wert;
            const wo = `${z}/${n}`;
            assert.equal(d.ganzzahl, String(ref.betrag(z) / ref.betrag(n)), wo);
            let rest = ref.betrag(z) % ref.betrag(n);
            assert.equal(d.anfangsrest, String(rest), wo);
            for (const s of d.schritte) {
                const dividend = rest * 10n;
                assert.deepEqual(s, {
                    dividend: String(dividend),
                    ziffer: String(dividend / ref.betrag(n)),
                    rest: String(dividend % ref.betrag(n)),
                }, wo);
                rest = dividend % ref.betrag(n);
            }
            // As typed, not reduced: 2/6 divides 2 by 6.
            const e = ref.entwicklung(ref.betrag(z) % ref.betrag(n), ref.betrag(n));
            assert.equal(d.schritte.length, e.vorperiode + e.periode, wo);
            assert.equal(d.periodeAb, e.periode > 0 ? e.vorperiode : null, wo);
            assert.equal(d.vollstaendig, true, wo);
        });
        const [geschnitten] = await rufe([['schriftlicheDivision', '1', '97', '10']]);
        assert.equal(geschnitten.wert.schritte.length, 10);
        assert.equal(geschnitten.wert.vollstaendig, false);
        assert.equal(geschnitten.wert.periodeAb, null);
    });

    test('the approximation of every fraction reads back cut', async () => {
        const liste = brueche(150, 11, 63).filter(([z, n]) => ref.gekuerzt(z, n)[1] !== 1n);
        const antworten = await rufe(liste.map(([z, n]) => ['einfachsterBruch', ref.naeherung(z, n), 'abgeschnitten']));
        liste.forEach(([z, n], i) => {
            const [gz, gn] = ref.gekuerzt(z, n);
            assert.equal(bruchText(antworten[i].wert), `${gz}/${gn}`, `${z}/${n}`);
        });
    });
});

describe('failures', () => {
    test('every failure is an Error with the German text', async () => {
        const millionen = '0,' + '1'.repeat(3_000_000);
        const faelle = [
            [['bruchZuDezi', '1', '0'], 'Der Nenner darf nicht 0 sein'],
            [['bruchZuDezi', '1', '-9223372036854775808'], UEBERLAUF],
            [['bruchZuDezi', '1', '9223372036854775808'], 'Nenner: keine ganze Zahl von -9223372036854775808 bis 9223372036854775807'],
            [['bruchZuDezi', '1/2', '3'], 'Zähler: keine ganze Zahl von -9223372036854775808 bis 9223372036854775807'],
            [['inBasis', '1', '3', 0], 'Basis: eine ganze Zahl von 2 bis 36'],
            [['inBasis', '1', '3', 37], 'Basis: eine ganze Zahl von 2 bis 36'],
            [['ausBasis', '1', 1], 'Basis: eine ganze Zahl von 2 bis 36'],
            [['laengenInBasis', '1', '3', 'zehn'], 'Basis: eine ganze Zahl von 2 bis 36'],
            [['zifferAn', '1', '7', '0'], 'Stelle 0 gibt es nicht: die erste Ziffer nach dem Komma ist Stelle 1'],
            [['zifferAn', '1', '7', '18446744073709551616'], 'Stelle: eine ganze Zahl von 1 bis 18446744073709551615'],
            [['zifferAn', '1', '7', '1', 1], 'Basis: eine ganze Zahl von 2 bis 36'],
            [['inSchreibweise', '1', '7', 'quer'], 'Schreibweise: p, klammern, ueberstrich, latex'],
            [['inSchreibweise', '1', '7', 'p', ';'], 'Dezimalzeichen: "," oder "."'],
            [['inSchreibweise', '1', '2000003', 'p'], 'Periode länger als 1000000 Stellen'],
            [['inBasis', '1', '2000003', '10'], 'Periode länger als 1000000 Stellen'],
            [['einfachsterBruch', '0,1', 'ungefaehr'], 'Lesart: gerundet, abgeschnitten'],
            [['dezimalZuBruch', '0,1\u00006'], 'keine Dezimalzahl: unerwartetes Zeichen an Position 4'],
            [['dezimalZuBruch', '\uD800'], 'keine Dezimalzahl: unerwartetes Zeichen an Position 1'],
            [['dezimalZuBruch', millionen], UEBERLAUF],
            [['dezimalZuBruch', '1'.repeat(5_000_000) + 'x'], 'keine Dezimalzahl: unerwartetes Zeichen an Position 5000001'],
            [['dezimalZuBruch', '0,p' + '3'.repeat(2_000_000)], null],
            [['schriftlicheDivision', '1', '7', '1000001'], 'Schritte: eine ganze Zahl von 0 bis 1.000.000'],
            [['divisionsBild', '1', '0', '60'], 'Der Nenner darf nicht 0 sein'],
            [['divisionsBild', '1', '6', '60', 37], 'Basis: eine ganze Zahl von 2 bis 36'],
            // The equation method reads as the exact reader does, in any base.
            [['gleichungsmethode', '0,1x'], 'keine Dezimalzahl: unerwartetes Zeichen an Position 4'],
            [['gleichungsmethode', '0,p' + '1234567890'.repeat(3)], null],
            [['gleichungsmethode', '0,1', 1], 'Basis: eine ganze Zahl von 2 bis 36'],
            [['erklaerung', '1', '3', 'zehn'], 'Basis: eine ganze Zahl von 2 bis 36'],
            [['bruchZuDezi', String(ref.MIN), String(-ref.MAX)], UEBERLAUF],
            [['erklaerung', '5', '0'], 'Der Nenner darf nicht 0 sein'],
        ];
        const antworten = await rufe(faelle.map(([aufruf]) => aufruf));
        faelle.forEach(([aufruf, erwartet], i) => {
            const wo = aufruf.map(String).join(' ').slice(0, 60);
            const a = antworten[i];
            if (erwartet === null) {
                assert.equal(a.fehler, undefined, wo);
                return;
            }
            assert.ok(a.istError, wo);
            if (erwartet instanceof RegExp) {
                assert.match(a.fehler, erwartet, wo);
            } else {
                assert.equal(a.fehler, erwartet, wo);
            }
            assert.doesNotMatch(a.fehler, /Arithmetic|overflow|Division by zero/, wo);
        });
        // A syntax error says where, for the caret.
        assert.equal(antworten[16].position, 4);
        // The module is still whole after all of it.
        const [danach] = await rufe([['bruchZuDezi', '1', '7']]);
        assert.equal(danach.wert.notation, '0,p142857');
        assert.deepEqual(konsole, []);
    });
});

describe('the page\'s result in one call', () => {
    // The text typed, and the fraction as written (a fraction) or the
    // program's own form (a decimal).
    const faelle = [
        ['1/7', '1/7'],
        ['2/6', '2/6'],
        ['-1 1/4', '-5/4'],
        ['9223372036854775807/9223372036854775806', '9223372036854775807/9223372036854775806'],
        ['1/2000003', '1/2000003'],
        ['0,1p6', '0,1p6'],
        ['0.(3)', '0,p3'],
        ['3,1416', '3,1416'],
        ['-0,25', '-0,25'],
        ['7', '7'],
        ['0,p12345678901234567890', '0,p12345678901234567890'],
    ];

    test('says what the methods one by one say', async () => {
        const antworten = await seite.evaluate((faelle) => {
            const { q, h } = globalThis;
            const oderMeldung = (rechnung) => {
                try {
                    return { wert: rechnung() };
                } catch (e) {
                    return { meldung: e.message };
                }
            };
            return faelle.map(([text, wie]) => {
                const e = h.ergebnis(text, '60');
                const bruch = wie.includes('/');
                const { zaehler: z, nenner: n } = bruch ? e : q.dezimalZuBruch(text);
                const [wz, wn] = wie.split('/');
                return {
                    e,
                    einzeln: {
                        ...q.bruchZuDezi(z, n),
                        erklaerung: oderMeldung(() => q.erklaerung(z, n)),
                        rechenweg: oderMeldung(() => (bruch ? q.divisionsBild(wz, wn, '60') : q.gleichungsmethode(wie))),
                        suche: Object.fromEntries(['gerundet', 'abgeschnitten'].map((l) => [l, oderMeldung(() => q.einfachsterBruch(wie, l))])),
                        p: oderMeldung(() => q.inSchreibweise(z, n, 'p')),
                    },
                };
            });
        }, faelle);
        faelle.forEach(([text, wie], i) => {
            const { e, einzeln } = antworten[i];
            const bruch = wie.includes('/');
            const [z, n] = bruch ? ref.gekuerzt(...wie.split('/').map(BigInt)).map(String) : [einzeln.zaehler, einzeln.nenner];
            assert.deepEqual(e.eingabe, {
                art: bruch ? 'bruch' : 'dezimal',
                zaehler: z,
                nenner: n,
                geschrieben: bruch ? { zaehler: wie.split('/')[0], nenner: wie.split('/')[1] } : null,
                notation: bruch ? null : wie,
            }, text);
            // The page explains a fraction as typed.
            if (bruch && wie !== `${z}/${n}`) {
                einzeln.erklaerung.wert[0] = `Bruch: ${wie} = ${n === '1' ? z : `${z}/${n}`} gekürzt`;
            }
            for (const teil of ['zaehler', 'nenner', 'notation', 'vorperiode', 'periode', 'naeherung', 'erklaerung', 'rechenweg']) {
                assert.deepEqual(e[teil], einzeln[teil], `${text}: ${teil}`);
            }
            assert.equal(e.zaehler, z, text);
            assert.equal(e.nenner, n, text);
            // The whole notation's length, also where it is too long to write.
            // (The two too long to write here both have a period.)
            const laenge = einzeln.p.wert?.length
                ?? einzeln.naeherung.split(',')[0].length + 2 + Number(einzeln.vorperiode) + Number(einzeln.periode);
            assert.equal(e.laenge, String(laenge), text);
            // The mixed number, reckoned here in BigInt: -5/4 is -1 1/4.
            const [bz, bn] = [BigInt(z), BigInt(n)];
            const betrag = bz < 0n ? -bz : bz;
            const gemischt = bn === 1n ? z
                : betrag < bn ? `${z}/${n}` : `${bz < 0n ? '-' : ''}${betrag / bn} ${betrag % bn}/${bn}`;
            assert.equal(e.gemischt, gemischt, text);
            // Rounded or cut digits only after the decimal sign; an integer is exact.
            if (bruch || wie.includes('p') || !wie.includes(',')) {
                assert.equal(e.suche, undefined, text);
            } else {
                for (const [lesart, s] of Object.entries(einzeln.suche)) {
                    const { zaehler: sz, nenner: sn, erklaerung } = e.suche[lesart].wert;
                    assert.deepEqual({ zaehler: sz, nenner: sn }, s.wert, `${text} ${lesart}`);
                    // A whole number is written as itself.
                    assert.ok(erklaerung.includes(` ist ${sn === '1' ? sz : `${sz}/${sn}`} (genau `), `${text} ${lesart}: ${erklaerung}`);
                }
                assert.deepEqual(Object.keys(e.suche), ['gerundet', 'abgeschnitten'], text);
            }
        });
        // The long period is not written, only counted.
        assert.equal(antworten[4].e.notation, null);
    });

    test('a longer expansion than asked for is not written; a failure is the reading\'s', async () => {
        const a = await seite.evaluate(() => {
            const fehler = (text, schritte = '60') => {
                try {
                    globalThis.h.ergebnis(text, schritte);
                    return null;
                } catch (e) {
                    return { meldung: e.message, position: e.position ?? null };
                }
            };
            const { q, h } = globalThis;
            let dezimal;
            try {
                q.dezimalZuBruch('0,1x');
            } catch (e) {
                dezimal = { meldung: e.message, position: e.position ?? null };
            }
            return {
                kurz: [h.ergebnis('1/28', '60', 7), h.ergebnis('1/28', '60', 8)?.notation,
                    h.ergebnis('0,1p6', '60', 1), h.ergebnis('0,1p6', '60', 2)?.zaehler],
                nenner: fehler('1/0'),
                syntax: fehler('0,1x'),
                dezimal,
                schritte: fehler('1/7', '1000001'),
            };
        });
        // 1/28 = 0,03p571428: 2 + 6 digits; 1/6 = 0,1p6: 1 + 1.
        assert.deepEqual(a.kurz, [null, '0,03p571428', null, '1']);
        assert.deepEqual(a.nenner, { meldung: 'Der Nenner darf nicht 0 sein', position: null });
        assert.deepEqual(a.syntax, a.dezimal);
        assert.equal(a.syntax.position, 4);
        assert.deepEqual(a.schritte, { meldung: 'Schritte: eine ganze Zahl von 0 bis 1.000.000', position: null });
        assert.deepEqual(konsole, []);
    });
});

describe('schreibeEntwicklung', () => {
    test('hands the whole expansion in pieces, cancels, and passes errors on', async () => {
        const ergebnis = await seite.evaluate(async () => {
            const aus = {};
            const stuecke = [];
            aus.ganz = await globalThis.q.schreibeEntwicklung('-22', '7', (s) => stuecke.push(s), () => true);
            aus.text = stuecke.join('');
            // A million-digit period in pieces, cancelled after the first.
            let laenge = 0;
            let meldungen = 0;
            aus.abgebrochen = await globalThis.q.schreibeEntwicklung('1', '1240082341', (s) => {
                laenge += s.length;
            }, () => ++meldungen < 2);
            aus.laengeBisAbbruch = laenge;
            let ganz = 0;
            let letzte = null;
            aus.million = await globalThis.q.schreibeEntwicklung('1', '1240082341', (s) => {
                ganz += s.length;
            }, (geschrieben, gesamt) => {
                letzte = [geschrieben, gesamt];
            });
            aus.millionLaenge = ganz;
            aus.letzte = letzte;
            try {
                await globalThis.q.schreibeEntwicklung('1', '100000007', () => {}, () => true);
            } catch (e) {
                aus.zuLang = e.message;
            }
            try {
                await globalThis.q.schreibeEntwicklung('1', '7', () => {
                    throw new Error('Senke voll');
                }, () => true);
            } catch (e) {
                aus.senke = e.message;
            }
            return aus;
        });
        assert.equal(ergebnis.ganz, true);
        assert.equal(ergebnis.text, '-3,p142857');
        assert.equal(ergebnis.abgebrochen, false);
        assert.ok(ergebnis.laengeBisAbbruch < 1_000_003, String(ergebnis.laengeBisAbbruch));
        assert.equal(ergebnis.million, true);
        assert.equal(ergebnis.millionLaenge, 1_000_003);
        assert.deepEqual(ergebnis.letzte, [1_000_000, 1_000_000]);
        assert.equal(ergebnis.zuLang, 'Periode länger als 100000000 Stellen');
        assert.equal(ergebnis.senke, 'Senke voll');
    });
});
