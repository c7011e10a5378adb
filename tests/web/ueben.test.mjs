// Practice and computing in the browser: the module's erzeugeAufgaben,
// pruefeAntwort and rechne (the mistakes themselves are tabled in the core's
// tests; here their shape in JavaScript, the known seed's row against
// quotiva-cli, and answers against long division in BigInt), then the page
// as a pupil and a teacher use it: #ueben answered, checked and its progress
// kept and cleared, #blatt= reproduced with its key on a new printed page,
// and an expression in the main field.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { axe, browserFuerAlleTests, neueSeite, starteServer, WURZEL } from './umgebung.mjs';
import * as ref from './referenz.mjs';

const ARTEN = ['bruchZuDezimal', 'dezimalZuBruch', 'endlichOderPeriodisch', 'laengen'];

// The row every build draws from the seed "quotiva".
const QUOTIVA_REIHE = [
    { art: 'bruchZuDezimal', frage: 'Schreibe 19/22 als Dezimalzahl.', loesung: '0,8p63', bruch: '19/22' },
    { art: 'bruchZuDezimal', frage: 'Schreibe 29/26 als Dezimalzahl.', loesung: '1,1p153846', bruch: '29/26' },
    { art: 'bruchZuDezimal', frage: 'Schreibe 3/2 als Dezimalzahl.', loesung: '1,5', bruch: '3/2' },
];

const umgebung = browserFuerAlleTests();

// A page of the site at `hash`, its console collected.
async function oeffne(hash = '', groesse = { width: 1280, height: 900 }) {
    const { seite, fehler } = await neueSeite(umgebung.browser);
    await seite.setViewport(groesse);
    await seite.goto(umgebung.server.adresse + 'index.html' + hash);
    await seite.waitForFunction(() => document.readyState === 'complete');
    return { seite, konsole: fehler };
}

// Runs `aufrufe` ([method, ...arguments] each) on the module in `seite`;
// every answer is {wert} or {fehler, istError}.
function rufe(seite, aufrufe) {
    return seite.evaluate(async (aufrufe) => {
        const { ladeQuotiva } = await import('./quotiva.mjs');
        const q = await ladeQuotiva();
        return aufrufe.map(([methode, ...argumente]) => {
            try {
                return { wert: q[methode](...argumente) };
            } catch (e) {
                return { fehler: e.message, istError: e instanceof Error };
            }
        });
    }, aufrufe);
}

function bruch(text) {
    const [z, n] = text.split('/').map(BigInt);
    return { z, n };
}

// What a person sees of an element: the words for screen readers left out.
function sichtbarerText(seite, selektor) {
    return seite.$$eval(selektor, (elemente) => elemente.map((e) => {
        const kopie = e.cloneNode(true);
        kopie.querySelectorAll('.nur-vorlesen').forEach((k) => k.remove());
        return kopie.textContent;
    }));
}

describe('the module', () => {
    test('the seed "quotiva" gives the known row, as quotiva-cli --blatt does', async () => {
        const { seite } = await oeffne();
        const [reihe, wieder, andere] = await rufe(seite, [
            ['erzeugeAufgaben', 'bruchZuDezimal', 2, 3, 'quotiva'],
            ['erzeugeAufgaben', 'bruchZuDezimal', '2', '3', 'quotiva'],
            ['erzeugeAufgaben', 'bruchZuDezimal', 2, 3, 'quotivb'],
        ]);
        assert.deepEqual(reihe.wert, QUOTIVA_REIHE);
        assert.deepEqual(wieder.wert, QUOTIVA_REIHE);
        assert.notDeepEqual(andere.wert.map((a) => a.bruch), QUOTIVA_REIHE.map((a) => a.bruch));

        // The command line draws the same fractions from the same seed.
        const cli = process.env.QUOTIVA_CLI ?? join(WURZEL, 'build', 'default', 'cli', 'quotiva-cli');
        if (existsSync(cli)) {
            const latex = execFileSync(cli, ['--blatt', 'bruchZuDezimal,2,3,quotiva'], { encoding: 'utf8' });
            const fragen = latex.split('\\newpage')[0];
            const brueche = [...fragen.matchAll(/(-?)\\frac\{(\d+)\}\{(\d+)\}/g)].map(([, v, z, n]) => `${v}${z}/${n}`);
            assert.deepEqual(brueche, QUOTIVA_REIHE.map((a) => a.bruch));
        } else {
            process.emitWarning(`${cli} fehlt: die Reihe nur gegen die Tabelle geprüft`);
        }
        await seite.close();
    });

    test('erzeugeAufgaben: every kind at every level, its answer as long division gives it', async () => {
        const { seite } = await oeffne();
        const faelle = ARTEN.flatMap((art) => [1, 2, 3].map((stufe) => [art, stufe]));
        const antworten = await rufe(seite, faelle.map(([art, stufe]) => ['erzeugeAufgaben', art, stufe, 25, `probe ${stufe}`]));
        faelle.forEach(([art, stufe], i) => {
            const aufgaben = antworten[i].wert;
            assert.equal(aufgaben.length, 25);
            for (const a of aufgaben) {
                const wo = `${art} ${stufe} ${a.bruch}`;
                assert.deepEqual(Object.keys(a).sort(), ['art', 'bruch', 'frage', 'loesung']);
                assert.equal(a.art, art);
                const { z, n } = bruch(a.bruch);
                assert.deepEqual(ref.gekuerzt(z, n), [z, n], wo);
                const e = ref.entwicklung(z, n);
                const erwartet = {
                    bruchZuDezimal: e.text,
                    dezimalZuBruch: a.bruch,
                    endlichOderPeriodisch: e.periode === 0 ? 'endlich' : e.vorperiode === 0 ? 'rein periodisch' : 'gemischt periodisch',
                    laengen: `${e.vorperiode} ${e.periode}`,
                }[art];
                assert.equal(a.loesung, erwartet, wo);
                assert.ok(a.frage.includes(art === 'dezimalZuBruch' ? e.text : a.bruch), wo);
            }
        });
        // One and a hundred; outside that, and unknown kinds, an Error in German.
        const grenzen = await rufe(seite, [
            ['erzeugeAufgaben', 'laengen', 1, 1, ''], ['erzeugeAufgaben', 'laengen', 3, 100, 'x'],
            ['erzeugeAufgaben', 'laengen', 1, 0, 'x'], ['erzeugeAufgaben', 'laengen', 1, 101, 'x'],
            ['erzeugeAufgaben', 'laengen', 4, 1, 'x'], ['erzeugeAufgaben', 'laengen', 'zwei', 1, 'x'],
            ['erzeugeAufgaben', 'periode', 1, 1, 'x'],
        ]);
        assert.equal(grenzen[0].wert.length, 1);
        assert.equal(grenzen[1].wert.length, 100);
        assert.deepEqual(grenzen.slice(2), [
            { fehler: 'die Anzahl liegt zwischen 1 und 100', istError: true },
            { fehler: 'die Anzahl liegt zwischen 1 und 100', istError: true },
            { fehler: 'die Stufe liegt zwischen 1 und 3', istError: true },
            { fehler: 'die Stufe liegt zwischen 1 und 3', istError: true },
            { fehler: 'unbekannte Aufgabenart', istError: true },
        ]);
        await seite.close();
    });

    test('pruefeAntwort: its shape, one answer of each mistake, an exercise as erzeugeAufgaben made it', async () => {
        const { seite } = await oeffne();
        const siebtel = (art) => ({ art, bruch: '1/7' });
        const faelle = [
            [siebtel('bruchZuDezimal'), '0,p142857', 'richtig', 0],
            [siebtel('bruchZuDezimal'), '0.(142857)', 'richtig', 0],
            [siebtel('bruchZuDezimal'), '0,1p428571', 'periodeNichtKuerzest', 0],
            [siebtel('bruchZuDezimal'), '0,p142867', 'falscheZiffer', 5],
            [siebtel('bruchZuDezimal'), '1,p142857', 'falscheZiffer', 0],
            [siebtel('bruchZuDezimal'), '-0,p142857', 'falschesVorzeichen', 0],
            [siebtel('bruchZuDezimal'), 'ein Siebtel', 'unlesbar', 0],
            [siebtel('dezimalZuBruch'), '2/14', 'nichtGekuerzt', 0],
            [siebtel('dezimalZuBruch'), '-1/7', 'falschesVorzeichen', 0],
            [siebtel('endlichOderPeriodisch'), 'Rein Periodisch', 'richtig', 0],
            [siebtel('endlichOderPeriodisch'), 'endlich', 'falsch', 0],
            [siebtel('laengen'), '0 5', 'falscheLaenge', 2],
            [siebtel('laengen'), '1 6', 'falscheLaenge', 1],
            [QUOTIVA_REIHE[0], '0,8p63', 'richtig', 0],
            [QUOTIVA_REIHE[0], '0,86p36', 'periodeNichtKuerzest', 0],
        ];
        const antworten = await rufe(seite, faelle.map(([aufgabe, antwort]) => ['pruefeAntwort', aufgabe, antwort]));
        faelle.forEach(([aufgabe, antwort, fehler, stelle], i) => {
            const p = antworten[i].wert;
            const wo = `${aufgabe.art} ${aufgabe.bruch}: ${antwort}`;
            assert.deepEqual(Object.keys(p).sort(), ['fehler', 'hinweis', 'richtig', 'stelle', 'text'], wo);
            assert.equal(p.fehler, fehler, wo);
            assert.equal(p.richtig, fehler === 'richtig', wo);
            assert.equal(p.stelle, stelle, wo);
            assert.ok(p.text.length > 0, wo);
            // A hint only where something is wrong.
            assert.equal(p.hinweis === '', p.richtig, wo);
        });
        assert.equal(antworten[0].wert.text, 'Richtig: 1/7 = 0,p142857.');
        const kaputt = await rufe(seite, [['pruefeAntwort', { art: 'raten', bruch: '1/7' }, '1'],
            ['pruefeAntwort', { art: 'laengen', bruch: 'sieben' }, '1 1']]);
        assert.deepEqual(kaputt.map((k) => k.istError), [true, true]);
        assert.equal(kaputt[0].fehler, 'unbekannte Aufgabenart');
        await seite.close();
    });

    test('rechne: the issue\'s examples, their path, and errors that name the step', async () => {
        const { seite } = await oeffne();
        const faelle = [
            ['0,p3 + 0,p6', '1/1', '1'],
            ['0,p3 + 0,1p6', '1/2', '0,5'],
            ['1/3 · 0,p6', '2/9', '0,p2'],
            ['(0,p1 + 1/9) : 2', '1/9', '0,p1'],
            ['1/3 : 7/9', '3/7', '0,p428571'],
            ['(1+2)/3/4', '4/1', '4'],
            ['1/2/3', '1/6', '0,1p6'],
            ['2 − 0,p9', '1/1', '1'],
            ['3 1/7 · 7', '22/1', '22'],
            ['-0,1(6) · 6', '-1/1', '-1'],
            ['9223372036854775807 : 9223372036854775807', '1/1', '1'],
        ];
        const antworten = await rufe(seite, faelle.map(([a]) => ['rechne', a]));
        faelle.forEach(([ausdruck, b, notation], i) => {
            const r = antworten[i].wert;
            assert.deepEqual(Object.keys(r).sort(), ['bruch', 'notation', 'weg'], ausdruck);
            assert.equal(r.bruch, b, ausdruck);
            assert.equal(r.notation, notation, ausdruck);
            assert.ok(Array.isArray(r.weg) && r.weg.every((z) => typeof z === 'string' && z !== ''), ausdruck);
        });
        assert.deepEqual(antworten[1].wert.weg,
            ['0,p3 = 3/9 = 1/3', '0,1p6 = 15/90 = 1/6', '1/3 + 1/6 = 2/6 + 1/6 = 3/6 = 1/2', '1/2 = 0,5']);
        const fehler = await rufe(seite, [['rechne', '0,5 + 1/0'], ['rechne', '9223372036854775807 + 1'],
            ['rechne', '1 : (0,p3 − 1/3)'], ['rechne', '0,p3 +']]);
        assert.deepEqual(fehler, [
            { fehler: 'Division durch 0 bei 1/0', istError: true },
            { fehler: 'Überlauf bei 9223372036854775807 + 1: das gekürzte Ergebnis passt nicht in 64 Bit', istError: true },
            { fehler: 'Division durch 0 bei 1 : 0', istError: true },
            { fehler: 'kein Ausdruck: Zahl fehlt an Position 7', istError: true },
        ]);
        await seite.close();
    });
});

// The exercise on display, answered right by long division in BigInt.
async function richtigeAntwort(seite) {
    const frage = (await sichtbarerText(seite, '#ueben-frage'))[0];
    const art = await seite.$eval('#ueben-art', (e) => e.value);
    const [, z, n] = frage.match(/(-?\d+)\/(\d+)/);
    const e = ref.entwicklung(BigInt(z), BigInt(n));
    const antwort = {
        laengen: `${e.vorperiode} ${e.periode}`,
        endlichOderPeriodisch: e.periode === 0 ? 'endlich' : e.vorperiode === 0 ? 'rein periodisch' : 'gemischt periodisch',
    }[art] ?? e.text;
    return { frage, antwort };
}

async function antworte(seite, antwort) {
    await seite.$eval('#ueben-antwort', (e) => {
        e.value = '';
        e.focus();
    });
    await seite.keyboard.type(antwort);
    await seite.$eval('#ueben-urteil', (e) => {
        e.textContent = '';
    });
    await seite.keyboard.press('Enter');
    await seite.waitForFunction(() => document.getElementById('ueben-urteil').textContent !== '');
    return (await sichtbarerText(seite, '#ueben-urteil'))[0];
}

const standText = (seite) => seite.$eval('#ueben-stand', (e) => e.textContent);

describe('the page', () => {
    test('#ueben: an answer checked with its hint, the progress kept per kind and cleared; on a phone', async () => {
        const { seite, konsole } = await oeffne('#ueben', { width: 360, height: 740, isMobile: true, hasTouch: true });
        await seite.waitForFunction(() => document.getElementById('ueben-frage')?.textContent !== '');
        assert.equal(await seite.evaluate(() => document.activeElement.id), 'ueben-titel');
        assert.equal(await seite.$eval('#eingabe', (e) => e.getClientRects().length), 0);
        // The three words only where they are the answer.
        const woerterSichtbar = () => seite.$$eval('#ueben-formular button.wort', (k) => k.some((e) => e.getClientRects().length > 0));
        assert.equal(await woerterSichtbar(), false);

        // Wrong, unreadable, then right: the first readable answer counts.
        const { antwort } = await richtigeAntwort(seite);
        assert.equal(await antworte(seite, 'Sieben'), 'Das kann ich nicht als Dezimalzahl lesen.');
        assert.match(await standText(seite), /Brüche als Dezimalzahlen: noch keine Aufgabe/);
        const falsch = antwort.startsWith('-') ? antwort.slice(1) : `-${antwort}`;
        assert.equal(await antworte(seite, falsch), 'Die Ziffern stimmen, aber das Vorzeichen nicht.');
        assert.notEqual(await seite.$eval('#ueben-tipp', (e) => e.textContent), '');
        assert.equal(await seite.$eval('#ueben-antwort', (e) => e.getAttribute('aria-invalid')), 'true');
        assert.match(await antworte(seite, antwort), /^Richtig: /);
        assert.equal(await seite.$eval('#ueben-tipp', (e) => e.textContent), '');
        assert.equal(await seite.evaluate(() => document.activeElement.id), 'ueben-weiter');
        assert.match(await standText(seite), /Brüche als Dezimalzahlen: 1 Aufgabe, 0 beim ersten Versuch richtig/);

        // The next one right at once, with a period overlined in the answer's check.
        await seite.keyboard.press('Enter');
        assert.equal(await seite.evaluate(() => document.activeElement.id), 'ueben-antwort');
        assert.match(await antworte(seite, (await richtigeAntwort(seite)).antwort), /^Richtig: /);
        assert.match(await standText(seite), /Brüche als Dezimalzahlen: 2 Aufgaben, 1 beim ersten Versuch richtig/);
        assert.equal(await seite.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true);
        assert.deepEqual(await axe(seite), []);

        // Another kind counts apart; a decimal in its question is overlined.
        await seite.select('#ueben-art', 'dezimalZuBruch');
        for (let i = 0; i < 20 && (await seite.$('#ueben-frage .periode')) === null; ++i) {
            await seite.click('#ueben-neu');
        }
        const frage = await seite.$eval('#ueben-frage', (e) => ({
            strich: getComputedStyle(e.querySelector('.periode')).textDecorationLine,
            p: e.querySelector('[aria-hidden]').textContent.includes('p'),
        }));
        assert.deepEqual(frage, { strich: 'overline', p: false });
        await seite.select('#ueben-art', 'laengen');
        assert.match(await antworte(seite, (await richtigeAntwort(seite)).antwort), /^Richtig: die Vorperiode hat/);
        assert.match(await standText(seite), /Vorperiode und Periode: 1 Aufgabe, 1 beim ersten Versuch richtig/);

        // The kind of a decimal at a tap.
        await seite.select('#ueben-art', 'endlichOderPeriodisch');
        const wort = (await richtigeAntwort(seite)).antwort;
        assert.equal(await woerterSichtbar(), true);
        const knoepfe = await seite.$$('#ueben-formular button.wort');
        const woerter = await Promise.all(knoepfe.map((k) => k.evaluate((e) => e.textContent)));
        assert.deepEqual(woerter, ['endlich', 'rein periodisch', 'gemischt periodisch']);
        await knoepfe[woerter.indexOf(wort)].click();
        await seite.waitForFunction(() => document.getElementById('ueben-urteil').textContent !== '');
        assert.match(await seite.$eval('#ueben-urteil', (e) => e.textContent), new RegExp(`^Richtig: .* ist ${wort}\\.$`));

        // Kept in this browser across a reload, and cleared.
        await seite.reload();
        await seite.waitForSelector('#ueben-stand li');
        assert.match(await standText(seite), /Brüche als Dezimalzahlen: 2 Aufgaben.*Endlich oder periodisch\?: 1 Aufgabe.*Vorperiode und Periode: 1 Aufgabe/);
        assert.equal(await seite.title(), 'Üben – Quotiva');
        assert.ok(await seite.evaluate(() => localStorage.getItem('quotiva-ueben-fortschritt') !== null));
        await seite.click('#ueben-loeschen');
        assert.equal((await standText(seite)).match(/noch keine Aufgabe/g).length, 4);
        assert.equal(await seite.evaluate(() => localStorage.getItem('quotiva-ueben-fortschritt')), null);
        assert.deepEqual(konsole, []);
        await seite.close();
    });

    test('#ueben makes the worksheet\'s link; #blatt= shows it, reproducibly, the key on a new printed page', async () => {
        const { seite, konsole } = await oeffne('#ueben');
        await seite.waitForSelector('#ueben-blatt-link');
        await seite.select('#ueben-stufe', '2');
        await seite.$eval('#ueben-blatt-teil', (e) => {
            e.open = true;
        });
        await seite.$eval('#ueben-anzahl', (e) => {
            e.value = '';
        });
        await seite.type('#ueben-anzahl', '5');
        await seite.$eval('#ueben-saat', (e) => {
            e.value = '';
        });
        await seite.type('#ueben-saat', 'klasse7');
        assert.equal(await seite.$eval('#ueben-blatt-link', (e) => e.getAttribute('href')), '#blatt=bruchZuDezimal,2,5,klasse7');
        await seite.click('#ueben-blatt-link');
        await seite.waitForSelector('#blatt-aufgaben');

        const blatt = async () => ({
            titel: await seite.$eval('#blatt-titel', (e) => e.textContent),
            fragen: await sichtbarerText(seite, '#blatt-aufgaben > li'),
            loesungen: await sichtbarerText(seite, '.blatt-loesungen .loesung'),
            wege: await seite.$$eval('.blatt-loesungen .weg', (w) => w.length),
        });
        const erstes = await blatt();
        const [aufgaben] = await rufe(seite, [['erzeugeAufgaben', 'bruchZuDezimal', 2, 5, 'klasse7']]);
        assert.equal(erstes.titel, 'Brüche als Dezimalzahlen');
        assert.deepEqual(erstes.fragen, aufgaben.wert.map((a) => a.frage));
        // The key: the fraction, its decimal with the period overlined, and its written division.
        assert.deepEqual(erstes.loesungen, aufgaben.wert.map((a) => `${a.bruch} = ${a.loesung.replace('p', '')}`));
        assert.equal(erstes.wege, 5);
        assert.ok(await seite.$eval('#blatt-loesungen', (e) => e.querySelector('.periode') !== null));
        assert.equal(await seite.$eval('#blatt', (e) => /[\u0305]/.test(e.textContent)), false);

        // The link alone gives the same sheet again.
        await seite.reload();
        await seite.waitForSelector('#blatt-aufgaben');
        assert.deepEqual(await blatt(), erstes);
        assert.equal(await seite.$eval('#blatt-loesungen', (e) => getComputedStyle(e).breakBefore), 'page');
        assert.equal(await seite.title(), 'Arbeitsblatt: Brüche als Dezimalzahlen, Stufe 2 – Quotiva');
        assert.deepEqual(await axe(seite), []);

        // Printed: only the sheet.
        await seite.emulateMediaType('print');
        const gedruckt = await seite.evaluate(() => ['.kopf', '.fuss', '#blatt-drucken', '#blatt-titel', '#blatt-loesungen']
            .map((s) => document.querySelector(s).getClientRects().length > 0));
        assert.deepEqual(gedruckt, [false, false, false, true, true]);
        await seite.emulateMediaType(null);

        // A seed with commas and blanks is the rest after the third comma.
        await seite.goto(umgebung.server.adresse + 'index.html#blatt=laengen,3,2,klasse%2C 7');
        await seite.waitForFunction(() => document.querySelector('.blatt-angaben')?.textContent.includes('„klasse, 7“'));
        const [zwei] = await rufe(seite, [['erzeugeAufgaben', 'laengen', 3, 2, 'klasse, 7']]);
        assert.deepEqual(await sichtbarerText(seite, '#blatt-aufgaben > li'), zwei.wert.map((a) => a.frage));

        // What is no worksheet says why.
        await seite.goto(umgebung.server.adresse + 'index.html#blatt=bruchZuDezimal,4,5,x');
        await seite.waitForSelector('#blatt-fehler');
        assert.equal(await seite.$eval('#blatt-fehler', (e) => e.textContent),
            'Dieses Arbeitsblatt gibt es nicht: die Stufe liegt zwischen 1 und 3.');

        // Back to the main field, which computes as before.
        await seite.goto(umgebung.server.adresse + 'index.html#1/7');
        await seite.waitForFunction(() => document.getElementById('bruch').textContent === '1/7');
        assert.equal(await seite.evaluate(() => document.body.dataset.ansicht), undefined);
        assert.equal(await seite.title(), 'Quotiva – Brüche und periodische Dezimalzahlen');
        assert.deepEqual(konsole, []);
        await seite.close();
    });

    test('the main field takes an expression: its result and path; a single number as before', async () => {
        const { seite, konsole } = await oeffne();
        const rechne = async (eingabe) => {
            await seite.$eval('#eingabe', (e) => {
                e.value = '';
                e.focus();
            });
            await seite.keyboard.type(eingabe);
            await seite.$$eval('#ansage, #fehler', (alle) => alle.forEach((e) => {
                e.textContent = '';
            }));
            await seite.keyboard.press('Enter');
            // A result is announced, a failure spoken by the field's alert.
            await seite.waitForFunction(() => document.getElementById('ansage').textContent !== ''
                || document.getElementById('fehler').textContent !== '');
        };
        await rechne('0,p3 + 0,1p6');
        assert.equal(await seite.$eval('#bruch', (e) => e.textContent), '1/2');
        assert.equal(await seite.$eval('#notation-hinweis', (e) => e.textContent), 'In Quotivas Schreibweise: 0,5');
        assert.deepEqual(await sichtbarerText(seite, '#rechnung-weg li'),
            ['0,3 = 3/9 = 1/3', '0,16 = 15/90 = 1/6', '1/3 + 1/6 = 2/6 + 1/6 = 3/6 = 1/2', '1/2 = 0,5']);
        assert.deepEqual(await seite.$$eval('#rechnung-weg .periode', (p) => p.map((e) => e.textContent)), ['3', '6']);
        assert.match(await seite.$eval('#rechnung-weg', (e) => e.textContent), /null Komma eins, Periode sechs/);
        assert.equal(await seite.evaluate(() => decodeURI(location.hash)), '#0,p3 + 0,1p6');

        await rechne('1/3 · 0,p6');
        assert.equal(await seite.$eval('#bruch', (e) => e.textContent), '2/9');
        assert.deepEqual(await sichtbarerText(seite, '#rechnung-weg li'), ['0,6 = 6/9 = 2/3', '1/3 · 2/3 = 2/9', '2/9 = 0,2']);
        assert.deepEqual(await axe(seite), []);

        // A single number: today's result, no path of an expression.
        await rechne('1/7');
        assert.equal(await seite.$eval('#rechnung', (e) => e.hidden), true);
        assert.equal(await seite.$eval('#notation-hinweis', (e) => e.textContent), 'In Quotivas Schreibweise: 0,p142857');

        // Failures: the step named, or the number's own message where it read further.
        for (const [eingabe, meldung] of [
            ['0,5 + 1/0', 'Division durch 0 bei 1/0'],
            ['9223372036854775807 + 1', 'Überlauf bei 9223372036854775807 + 1: das gekürzte Ergebnis passt nicht in 64 Bit'],
            ['1/12#', 'kein Bruch: unerwartetes Zeichen an Position 5'],
            ['0,p3 +', 'kein Ausdruck: Zahl fehlt an Position 7'],
        ]) {
            await rechne(eingabe);
            assert.equal(await seite.$eval('#fehler', (e) => e.textContent), meldung, eingabe);
            assert.equal(await seite.$eval('#rechnung', (e) => e.hidden), true, eingabe);
        }

        // The address gives the expression's result again.
        await seite.goto(umgebung.server.adresse + 'index.html#' + encodeURI('2 − 0,p9'));
        await seite.waitForFunction(() => !document.getElementById('rechnung').hidden);
        // A whole number as itself.
        assert.equal(await seite.$eval('#bruch', (e) => e.textContent), '1');
        assert.deepEqual(konsole, []);
        await seite.close();
    });

    test('the practice and a worksheet work with the server gone', async () => {
        const { seite } = await oeffne('#ueben');
        await seite.waitForFunction(async () => (await navigator.serviceWorker.ready).active !== null);
        await seite.reload();
        await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await umgebung.server.beende();
        try {
            await seite.goto(umgebung.server.adresse + 'index.html#ueben');
            await seite.waitForFunction(() => document.getElementById('ueben-frage')?.textContent !== '');
            await seite.goto(umgebung.server.adresse + 'index.html#blatt=dezimalZuBruch,1,3,ohne%20Netz');
            await seite.waitForFunction(() => document.querySelectorAll('#blatt-aufgaben > li').length === 3);
        } finally {
            umgebung.server = await starteServer();
            await seite.close();
        }
    });
});
