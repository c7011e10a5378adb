// The page as a teacher uses it: printed on A4, projected at 1920 × 1080,
// sent as a link, and the latest inputs kept in this browser only.

import { beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { browserFuerAlleTests, erlaubeZwischenablage, neueSeite } from './umgebung.mjs';
import { mitEingabe } from '../../web/zuletzt.mjs';

let seite;
let konsole;

const umgebung = browserFuerAlleTests(erlaubeZwischenablage);

beforeEach(async () => {
    await seite?.close();
    ({ seite, fehler: konsole } = await neueSeite(umgebung.browser));
});

const text = (id) => seite.$eval(`#${id}`, (e) => e.textContent);
const sichtbar = (id) => seite.$eval(`#${id}`, (e) => !e.hidden && e.getClientRects().length > 0);
const rechteck = (id) => seite.$eval(`#${id}`, (e) => e.getBoundingClientRect().toJSON());

async function oeffne(hash = '') {
    await seite.goto(umgebung.server.adresse + 'index.html' + hash);
    await seite.waitForFunction(() => document.readyState === 'complete');
}

// Opens the page at `hash` and waits until the result of `bruch` is shown
// with its sections.
async function oeffneMit(hash, bruch) {
    await oeffne(hash);
    await warteAufErgebnis(bruch);
}

async function warteAufErgebnis(bruch) {
    await seite.waitForFunction((b) => document.getElementById('bruch').textContent === b
        && !document.getElementById('rechenweg-teil').hidden, {}, bruch);
}

// Computes `eingabe` as typed into the field and sent.
async function rechne(eingabe, bruch) {
    await seite.$eval('#eingabe', (e, wert) => {
        e.value = wert;
    }, eingabe);
    await seite.click('#formular button[type=submit]');
    await warteAufErgebnis(bruch);
}

const zuletzt = () => seite.$$eval('#zuletzt-liste button', (knoepfe) => knoepfe.map((k) => k.textContent));

test('printed: every section open, no control, black on white, nothing cut off; closed again afterwards', async () => {
    // About the width of A4 between the margins, in the dark scheme, which the sheet must not take.
    await seite.setViewport({ width: 680, height: 960 });
    await seite.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    // 1/97: 96 period digits and a Rechenweg whose first line is wider than the sheet.
    await oeffneMit('#1/97', '1/97');
    await seite.evaluate(() => {
        document.getElementById('kopieren-teil').open = true;
    });
    const offenVorher = await seite.$$eval('details', (alle) => alle.map((d) => d.open));

    await seite.emulateMediaType('print');
    await seite.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    assert.deepEqual(await seite.$$eval('details', (alle) => alle.filter((d) => !d.open).map((d) => d.id)), []);
    for (const id of ['ergebnis', 'notation', 'erklaerung-teil', 'erklaerung', 'rechenweg-teil', 'rechenweg']) {
        assert.ok(await sichtbar(id), id);
    }
    for (const id of ['formular', 'kopieren-teil', 'ziffer-teil', 'laden-teil']) {
        assert.equal(await sichtbar(id), false, id);
    }
    assert.deepEqual(await seite.$$eval('button, input, select, textarea, progress',
        (alle) => alle.filter((e) => e.getClientRects().length > 0).map((e) => e.id || e.textContent)), []);
    assert.deepEqual(await seite.$eval('body', (e) => [getComputedStyle(e).color, getComputedStyle(e).backgroundColor]),
        ['rgb(0, 0, 0)', 'rgb(255, 255, 255)']);
    const farben = await seite.$$eval('#ergebnis *, #rechenweg-teil *, #erklaerung-teil *', (alle) => [...new Set(alle
        .filter((e) => e.getClientRects().length > 0 && e.textContent.trim() !== '')
        .map((e) => getComputedStyle(e).color))]);
    for (const farbe of farben) {
        const [r, g, b] = farbe.match(/\d+/g).map(Number);
        assert.ok(r === g && g === b && r <= 0x55, `text in ${farbe}: black or dark grey only`);
    }
    // Every digit on the sheet: nothing wider than its box, nothing cut by the page.
    assert.deepEqual(await seite.$$eval('main *', (alle) => alle
        .filter((e) => e.getClientRects().length > 0 && !e.closest('.nur-vorlesen')
            && e.clientWidth > 0 && e.scrollWidth > e.clientWidth + 1)
        .map((e) => e.id || e.className || e.tagName)), []);
    assert.ok(await seite.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));

    await seite.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    await seite.emulateMediaType(null);
    assert.deepEqual(await seite.$$eval('details', (alle) => alle.map((d) => d.open)), offenVorher);
    assert.deepEqual(konsole, []);
});

test('printed to PDF the sheet is A4, and the browser itself opens the sections and closes them afterwards', async () => {
    await oeffneMit('#1/7', '1/7');
    await seite.evaluate(() => {
        globalThis.offenBeimDruck = null;
        window.addEventListener('beforeprint', () => {
            globalThis.offenBeimDruck = [...document.querySelectorAll('details')].every((d) => d.open);
        });
    });
    // The sheet's own size, not puppeteer's default of Letter.
    const pdf = await seite.pdf({ preferCSSPageSize: true });
    const seiten = [...new TextDecoder('latin1').decode(pdf).matchAll(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]/g)];
    assert.ok(seiten.length > 0);
    for (const [, breite, hoehe] of seiten) {
        assert.deepEqual([Math.round(breite * 25.4 / 72), Math.round(hoehe * 25.4 / 72)], [210, 297]);
    }
    // The listener above runs after the page's own.
    assert.equal(await seite.evaluate(() => globalThis.offenBeimDruck), true);
    assert.deepEqual(await seite.$$eval('details', (alle) => alle.filter((d) => d.open).map((d) => d.id)), []);
    assert.deepEqual(konsole, []);
});

test('at 1920 × 1080 two columns: the result in large digits over half the width, the sections beside it', async () => {
    await seite.setViewport({ width: 1920, height: 1080 });
    await oeffneMit('#1/7', '1/7');
    await seite.evaluate(() => document.querySelectorAll('details').forEach((d) => {
        d.open = true;
    }));
    const ergebnis = await rechteck('ergebnis');
    const rechenweg = await rechteck('rechenweg-teil');
    const erklaerung = await rechteck('erklaerung-teil');
    assert.ok(ergebnis.width >= 0.45 * 1920, `result ${ergebnis.width} px wide`);
    assert.ok(erklaerung.left >= ergebnis.right && rechenweg.left >= ergebnis.right);
    assert.ok(erklaerung.top < ergebnis.bottom, 'the explanation beside the result, not below it');
    assert.ok(rechenweg.right >= 0.9 * 1920, `the sections end at ${rechenweg.right} px`);
    // On a picture two metres wide digits some 8 cm high; before, 24 px.
    assert.ok(await seite.$eval('#notation', (e) => parseFloat(getComputedStyle(e).fontSize)) >= 100);
    assert.ok(await seite.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));

    // 96 period digits: smaller, in at most three lines, still large.
    await oeffneMit('#1/97', '1/97');
    const [groesse, zeilen] = await seite.$eval('#notation', (e) => [
        parseFloat(getComputedStyle(e).fontSize),
        e.getBoundingClientRect().height / parseFloat(getComputedStyle(e).lineHeight),
    ]);
    assert.ok(groesse >= 40 && zeilen <= 3.1, `${zeilen} lines of ${groesse} px`);

    // Below 1600 px the page keeps its one column.
    await seite.setViewport({ width: 1280, height: 900 });
    assert.ok((await rechteck('erklaerung-teil')).top > (await rechteck('ergebnis')).bottom);
    assert.deepEqual(konsole, []);
});

test('Link kopieren: the address with the input in the clipboard, and that link shows the same result', async () => {
    await oeffne();
    await rechne('3 1/7', '22/7');
    await seite.click('#link-kopieren');
    await seite.waitForFunction(() => document.getElementById('link-meldung').textContent !== '');
    assert.equal(await text('link-meldung'), 'Link kopiert.');
    const link = await seite.evaluate(() => navigator.clipboard.readText());
    assert.equal(link, umgebung.server.adresse + 'index.html#3%201/7');

    const zweite = await neueSeite(umgebung.browser);
    await zweite.seite.goto(link);
    await zweite.seite.waitForFunction(() => document.getElementById('bruch').textContent === '22/7');
    assert.equal(await zweite.seite.$eval('#eingabe', (e) => e.value), '3 1/7');
    await zweite.seite.close();

    // An input too long for the address: said so, and the clipboard keeps what it had.
    await rechne('0'.repeat(2100) + '1/7', '1/7');
    await seite.click('#link-kopieren');
    await seite.waitForFunction(() => document.getElementById('link-meldung').textContent.startsWith('Link nicht'));
    assert.equal(await text('link-meldung'), 'Link nicht kopiert: Die Eingabe ist zu lang für einen Link.');
    assert.equal(await seite.evaluate(() => navigator.clipboard.readText()), link);
    assert.deepEqual([...konsole, ...zweite.fehler], []);
});

test('the recent inputs: newest first, each once, at most ten, blanks around one ignored', () => {
    const zehn = Array.from({ length: 10 }, (_, i) => `${i + 1}/7`);
    for (const [liste, eingabe, erwartet] of [
        [[], '1/7', ['1/7']],
        [['22/7', '1/7'], '1/7', ['1/7', '22/7']],
        [['22/7', '1/7'], '  1/7 ', ['1/7', '22/7']],
        [['1/7'], '   ', ['1/7']],
        [zehn, '1/3', ['1/3', ...zehn.slice(0, 9)]],
        [zehn, '10/7', ['10/7', ...zehn.slice(0, 9)]],
        [['1/7'], '0,' + '3'.repeat(600), ['1/7']],
    ]) {
        assert.deepEqual(mitEingabe(liste, eingabe), erwartet, eingabe);
    }
});

test('Zuletzt: kept over a reload, taken again by a tap, cleared; without storage simply not shown', async () => {
    const kontext = await umgebung.browser.createBrowserContext();
    try {
        ({ seite, fehler: konsole } = await neueSeite(kontext));
        await oeffne();
        assert.equal(await sichtbar('zuletzt'), false);
        await rechne('1/7', '1/7');
        await rechne('22/7', '22/7');
        await rechne('0,1p6', '1/6');
        await rechne('1/7', '1/7');
        // A failure is not kept.
        await seite.$eval('#eingabe', (e) => {
            e.value = '1/0';
        });
        await seite.click('#formular button[type=submit]');
        await seite.waitForFunction(() => document.getElementById('fehler').textContent !== '');
        assert.deepEqual(await zuletzt(), ['1/7', '0,1p6', '22/7']);

        await oeffne();
        assert.ok(await sichtbar('zuletzt'));
        assert.deepEqual(await zuletzt(), ['1/7', '0,1p6', '22/7']);
        await seite.click('#zuletzt-liste li:nth-child(3) button');
        await warteAufErgebnis('22/7');
        assert.equal(await seite.$eval('#eingabe', (e) => e.value), '22/7');
        assert.deepEqual(await zuletzt(), ['22/7', '1/7', '0,1p6']);

        await seite.click('#zuletzt-loeschen');
        assert.equal(await sichtbar('zuletzt'), false);
        assert.equal(await seite.evaluate(() => document.activeElement.id), 'eingabe');
        await oeffne();
        assert.equal(await sichtbar('zuletzt'), false);
        assert.equal(await seite.evaluate(() => localStorage.length), 0);
        assert.deepEqual(konsole, []);

        // Storage refused, as a private window or a locked-down school PC may.
        await seite.close();
        ({ seite, fehler: konsole } = await neueSeite(kontext));
        await seite.evaluateOnNewDocument(() => {
            Object.defineProperty(window, 'localStorage', {
                get() {
                    throw new DOMException('Der Zugriff ist verweigert.', 'SecurityError');
                },
            });
        });
        await oeffneMit('#1/7', '1/7');
        await rechne('22/7', '22/7');
        assert.equal(await sichtbar('zuletzt'), false);
        assert.deepEqual(konsole, []);
    } finally {
        await seite.close();
        seite = undefined;
        await kontext.close();
    }
});
