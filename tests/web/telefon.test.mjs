// The page on a phone (360 × 740, touch): controls a finger hits, the caret
// after a tap on "Rechnen", each answer spoken once, the address and Back,
// a long period by its start and end, and megabytes put into the field
// without the page blocking.

import { beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, readdir, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { beobachteLangeAufgaben, browserFuerAlleTests, erlaubeZwischenablage, neueSeite, rechneIn } from './umgebung.mjs';
import { entwicklung } from './referenz.mjs';

let seite;
let konsole;

const umgebung = browserFuerAlleTests(erlaubeZwischenablage);

beforeEach(async () => {
    await seite?.close();
    ({ seite, fehler: konsole } = await neueSeite(umgebung.browser));
    await seite.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
});

const text = (id) => seite.$eval(`#${id}`, (e) => e.textContent);
const rechne = (eingabe) => rechneIn(seite, eingabe);

async function oeffne(hash = '') {
    await seite.goto(umgebung.server.adresse + 'index.html' + hash);
    await seite.waitForFunction(() => document.readyState === 'complete');
}

async function warteAufBruch(bruch) {
    await seite.waitForFunction((b) => document.getElementById('bruch').textContent === b, {}, bruch);
}

test('every control a finger hits is at least 44 px high', async () => {
    await oeffne();
    await rechne('3,1416');
    await seite.waitForFunction(() => !document.getElementById('laden-teil').hidden);
    await seite.evaluate(() => document.querySelectorAll('details').forEach((d) => {
        d.open = true;
    }));
    const niedrig = await seite.evaluate(() => [...document.querySelectorAll('summary, button, select, input')]
        .filter((e) => e.getClientRects().length > 0 && !e.closest('.nur-vorlesen'))
        .map((e) => ({ was: e.id || e.textContent.trim().slice(0, 30), hoehe: e.getBoundingClientRect().height }))
        .filter(({ hoehe }) => hoehe < 44));
    assert.deepEqual(niedrig, []);
    // All of them were measured: the sections, "Übernehmen", the selects.
    const anzahl = await seite.evaluate(() => document.querySelectorAll('summary, #suche-liste button, select').length);
    assert.ok(anzahl >= 5 + 2 + 3, String(anzahl));
    assert.deepEqual(konsole, []);
});

test('a tap on "Rechnen": the caret on the faulty character, the message spoken once, the address follows', async () => {
    await oeffne();
    await rechne('1/7');
    assert.equal(await seite.evaluate(() => location.hash), '#1/7');

    // Typed, then the button tapped, as on a phone.
    await seite.$eval('#eingabe', (e) => {
        e.value = '';
        e.focus();
    });
    await seite.keyboard.type('22/7x');
    await seite.tap('#formular button[type="submit"]');
    await seite.waitForFunction(() => document.getElementById('fehler').textContent !== '');
    assert.equal(await text('fehler'), 'kein Bruch: unerwartetes Zeichen an Position 5');
    assert.equal(await seite.evaluate(() => document.activeElement.id), 'eingabe');
    assert.deepEqual(await seite.$eval('#eingabe', (e) => [e.selectionStart, e.selectionEnd]), [4, 5]);

    // Only the alert holds the message; no other live region repeats it.
    const sprecher = await seite.evaluate(() => [...document.querySelectorAll('[aria-live], [role="alert"], [role="status"]')]
        .filter((e) => e.textContent.includes('unerwartetes Zeichen'))
        .map((e) => e.id));
    assert.deepEqual(sprecher, ['fehler']);
    assert.equal(await seite.$eval('#fehler', (e) => e.getAttribute('role')), 'alert');

    // The address carries the faulty input, not the result before.
    assert.equal(await seite.evaluate(() => decodeURI(location.hash)), '#22/7x');
    await rechne('1/0');
    assert.equal(await seite.evaluate(() => decodeURI(location.hash)), '#1/0');

    // Back: the result before, then the first entry, empty as it was.
    await seite.goBack();
    await seite.waitForFunction(() => document.getElementById('fehler').textContent.includes('Position 5'));
    await seite.goBack();
    await warteAufBruch('1/7');
    assert.equal(await text('fehler'), '');
    assert.equal(await seite.$eval('#ergebnis', (e) => e.hidden), false);
    await seite.goBack();
    await seite.waitForFunction(() => document.getElementById('ergebnis').hidden);
    assert.equal(await seite.evaluate(() => location.hash), '');
    assert.equal(await seite.$eval('#eingabe', (e) => e.value), '');
    assert.equal(await seite.$eval('#laden-teil', (e) => e.hidden), true);
    assert.equal(await text('ansage'), '');
    assert.deepEqual(konsole, []);
});

test('the simplest fractions behind rounded digits are announced with the result', async () => {
    await oeffne();
    await rechne('3,1416');
    assert.match(await text('ansage'), /^Ergebnis: der Bruch 3927\/1250, .*gerundet: 355\/113, abgeschnitten: 377\/120\.$/);
    await rechne('1/7');
    assert.doesNotMatch(await text('ansage'), /gerundet/);
    assert.deepEqual(konsole, []);
});

test('a long period by its first and last 20 digits in groups of five, overlined; the whole copied', async () => {
    for (const [z, n] of [[1n, 65537n], [5n, 4n * 65537n]]) {
        const bruch = `${z}/${n}`;
        await oeffne('#' + bruch);
        await warteAufBruch(bruch);
        const { text: notation } = entwicklung(z, n);
        const [vor, periode] = notation.split('p');
        const gruppen = (ziffern) => ziffern.match(/.{5}/g).join('\u2009');
        const weggelassen = (periode.length - 40).toLocaleString('de-DE');
        const gezeigt = await seite.$eval('#notation [aria-hidden="true"]', (e) => e.textContent);
        assert.equal(gezeigt, `${vor}${gruppen(periode.slice(0, 20))}… (${weggelassen} Ziffern) …${gruppen(periode.slice(-20))}`);
        const strich = await seite.$eval('#notation .periode', (e) => [getComputedStyle(e).textDecorationLine, e.textContent.length]);
        assert.deepEqual(strich, ['overline', gezeigt.length - vor.length]);
        // No p form of thousands of characters before the fraction.
        assert.ok((await text('notation-hinweis')).length < 200);
        assert.ok(await seite.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));

        await seite.evaluate(() => {
            document.getElementById('kopieren-teil').open = true;
        });
        await seite.click('#form-kopieren');
        await seite.waitForFunction(() => document.getElementById('basis-info').textContent.includes('kopiert'));
        assert.equal(await seite.evaluate(() => navigator.clipboard.readText()), notation);
    }
    // A short period stays as a school book writes it.
    await rechne('1/7');
    assert.equal(await seite.$eval('#notation [aria-hidden="true"]', (e) => e.textContent), '0,142857');
    assert.deepEqual(konsole, []);
});

test('5 MB pasted or typed into the field: no task of the page blocks for 200 ms', async (t) => {
    await oeffne();
    await rechne('1/3');
    // The worker is there once the first result is painted.
    await seite.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => setTimeout(fertig, 500))));
    const eingefuegt = '1'.repeat(5_000_000) + 'x';
    await seite.evaluate((t) => navigator.clipboard.writeText(t), eingefuegt);
    const lange = await beobachteLangeAufgaben(seite);

    await seite.$eval('#eingabe', (e) => {
        e.value = '';
        e.focus();
    });
    await seite.keyboard.down('Control');
    await seite.keyboard.press('KeyV');
    await seite.keyboard.up('Control');
    assert.ok((await seite.$eval('#eingabe', (e) => e.value.length)) <= 1000);
    assert.match(await text('eingabe-lang'), /5\.000\.001 Zeichen/);
    await seite.tap('#formular button[type="submit"]');
    await seite.waitForFunction(() => document.getElementById('fehler').textContent.includes('5000001'));

    // Typed at once, as a keyboard app or a speech input puts text in.
    await seite.$eval('#eingabe', (e) => {
        e.value = '';
        e.focus();
    });
    await seite.keyboard.sendCharacter('0,' + '3'.repeat(5_000_000));
    assert.ok((await seite.$eval('#eingabe', (e) => e.value.length)) <= 1000);
    assert.match(await text('eingabe-lang'), /5\.000\.002 Zeichen/);
    await seite.keyboard.press('Enter');
    await seite.waitForFunction(() => document.getElementById('status').hidden
        && (document.getElementById('fehler').textContent !== '' || !document.getElementById('suche').hidden));

    const blockiert = await lange.auslesen();
    const bericht = JSON.stringify(blockiert);
    t.diagnostic(`long tasks (ms, and of them computed): ${bericht}`);
    assert.ok(blockiert.every(({ rechnete }) => rechnete !== null && rechnete < 200), `long tasks: ${bericht}`);

    // A change in the field makes what it shows the text again.
    await rechne('2/3');
    assert.equal(await text('bruch'), '2/3');
    assert.equal(await seite.$eval('#eingabe-lang', (e) => e.hidden), true);
    assert.deepEqual(konsole, []);
});

test('10^8 period digits written into a download: no task of the page computes for 50 ms', async (t) => {
    const ordner = await mkdtemp(join(tmpdir(), 'quotiva-laden-'));
    try {
        const cdp = await seite.createCDPSession();
        await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: ordner });
        await oeffne('#1/99999989');
        await warteAufBruch('1/99999989');
        await seite.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => setTimeout(fertig, 500))));
        await seite.evaluate(() => {
            document.getElementById('laden-teil').open = true;
        });
        const lange = await beobachteLangeAufgaben(seite);
        await seite.tap('#laden');
        await seite.waitForFunction(() => document.getElementById('laden-status').textContent.startsWith('Fertig'),
            { timeout: 300000 });
        const blockiert = await lange.auslesen();
        const bericht = JSON.stringify(blockiert);
        t.diagnostic(`long tasks (ms, and of them computed): ${bericht}`);
        assert.ok(blockiert.every(({ rechnete }) => rechnete !== null && rechnete < 50), `long tasks: ${bericht}`);
        for (let i = 0; i < 100 && !(await readdir(ordner)).includes('quotiva-1_99999989.txt'); ++i) {
            await new Promise((weiter) => setTimeout(weiter, 100));
        }
        // "0," and the period's 99,999,988 digits after "p", and the line's end.
        assert.equal((await stat(join(ordner, 'quotiva-1_99999989.txt'))).size, 3 + 99999988 + 1);
    } finally {
        await rm(ordner, { recursive: true, force: true });
    }
    assert.deepEqual(konsole, []);
});
