// The Rechenweg on the page as on the board: the period's overline measured
// against the cells of its digits at two zooms and in two fonts, the lines
// under the products, what a screen reader is given, the copy's text form,
// and the remainder cycle with its text alternative.

import { beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { browserFuerAlleTests, erlaubeZwischenablage, neueSeite } from './umgebung.mjs';

let seite;
let konsole;

const umgebung = browserFuerAlleTests(erlaubeZwischenablage);

beforeEach(async () => {
    await seite?.close();
    ({ seite, fehler: konsole } = await neueSeite(umgebung.browser));
});

// The page with `eingabe` computed and the Rechenweg opened.
async function zeige(eingabe, { breite = 1280, skalierung = 1, zoom = 1, schrift = null } = {}) {
    await seite.setViewport({ width: breite, height: 900, deviceScaleFactor: skalierung });
    // A page of its own each time, not a new address in the same document.
    await seite.goto('about:blank');
    await seite.goto(`${umgebung.server.adresse}index.html#${eingabe}`);
    await seite.waitForFunction(() => !document.getElementById('rechenweg-teil').hidden);
    // Drawn while still closed, once the page is idle, so that a print
    // that opens it at the last moment has it.
    await seite.waitForSelector('#rechenweg .restekreis');
    assert.equal(await seite.$eval('#rechenweg-teil', (d) => d.open), false);
    await seite.evaluate((zoom, schrift) => {
        document.getElementById('rechenweg-teil').open = true;
        document.documentElement.style.zoom = String(zoom);
        if (schrift) {
            document.documentElement.style.setProperty('--mono', schrift);
        }
    }, zoom, schrift);
    await seite.waitForSelector('#rechenweg .restekreis');
    await seite.evaluate(() => document.fonts.ready);
}

// The board's geometry in CSS pixels: the overline, the period's cells
// and the boxes of their glyphs, the other glyphs of the head row, and each
// line under a product with the cells of its row.
function vermesse() {
    return seite.evaluate(() => {
        const rahmen = (e) => {
            const r = e.getBoundingClientRect();
            return { links: r.left, rechts: r.right, oben: r.top, unten: r.bottom };
        };
        const glyphe = (zelle) => {
            const bereich = document.createRange();
            bereich.selectNodeContents(zelle);
            return rahmen(bereich);
        };
        const zeile = (e) => getComputedStyle(e).gridRowStart;
        const tafel = document.querySelector('#rechenweg .tafel');
        const zellen = [...tafel.querySelectorAll('.zelle')];
        const kopf = zellen.filter((z) => zeile(z) === '1');
        const periode = kopf.filter((z) => z.classList.contains('periodenzelle'));
        return {
            ueberstriche: [...tafel.querySelectorAll('.ueberstrich')].map(rahmen),
            periode: periode.map((z) => ({ text: z.textContent, zelle: rahmen(z), glyphe: glyphe(z) })),
            uebrige: kopf.filter((z) => !z.classList.contains('periodenzelle')).map(glyphe),
            unterstriche: [...tafel.querySelectorAll('.unterstrich')].map((s) => ({
                strich: rahmen(s),
                zellen: zellen.filter((z) => zeile(z) === zeile(s)).map(rahmen),
            })),
        };
    });
}

const NAH = 0.5;

for (const [eingabe, periode] of [['1/7', '142857'], ['100/3', '3']]) {
    for (const ansicht of [
        { skalierung: 1, zoom: 1 },
        { skalierung: 2, zoom: 1.75, schrift: '"DejaVu Serif", serif' },
    ]) {
        test(`${eingabe} at ${ansicht.skalierung}× and zoom ${ansicht.zoom}: the overline spans exactly the period's cells`, async () => {
            await zeige(eingabe, ansicht);
            const m = await vermesse();
            assert.equal(m.periode.map((p) => p.text).join(''), periode);
            assert.equal(m.ueberstriche.length, 1);
            const [strich] = m.ueberstriche;
            const erste = m.periode[0];
            const letzte = m.periode[m.periode.length - 1];
            assert.ok(Math.abs(strich.links - erste.zelle.links) < NAH, `${strich.links} against ${erste.zelle.links}`);
            assert.ok(Math.abs(strich.rechts - letzte.zelle.rechts) < NAH, `${strich.rechts} against ${letzte.zelle.rechts}`);
            assert.ok(strich.unten > strich.oben, 'the overline has a thickness');
            for (const { text, glyphe } of m.periode) {
                // Every period digit under the line, the line above its middle.
                assert.ok(glyphe.links >= strich.links - NAH && glyphe.rechts <= strich.rechts + NAH, `${text} under the line`);
                assert.ok(strich.unten <= (glyphe.oben + glyphe.unten) / 2, `the line above ${text}`);
            }
            for (const glyphe of m.uebrige) {
                // No other character of the head line reaches under it.
                assert.ok(glyphe.rechts <= strich.links + NAH || glyphe.links >= strich.rechts - NAH,
                    `${glyphe.links}–${glyphe.rechts} beside ${strich.links}–${strich.rechts}`);
            }
            assert.ok(m.unterstriche.length > 0);
            for (const { strich: unter, zellen } of m.unterstriche) {
                // The line under a product reaches under its minus sign and every digit.
                for (const zelle of zellen) {
                    assert.ok(zelle.links >= unter.links - NAH && zelle.rechts <= unter.rechts + NAH);
                    assert.ok(unter.unten >= zelle.unten - NAH);
                }
            }
            assert.deepEqual(konsole, []);
        });
    }
}

// What the accessibility tree holds under a node, as a screen reader reads it.
function namen(knoten, liste = []) {
    if (knoten.name) {
        liste.push(knoten.name);
    }
    for (const kind of knoten.children ?? []) {
        namen(kind, liste);
    }
    return liste;
}

test('a screen reader gets the division step by step in words, never "minus minus"', async () => {
    for (const [eingabe, erwartet] of [
        ['1/7', [
            '1 geteilt durch 7 ist null Komma, Periode eins vier zwei acht fünf sieben.',
            'Eine 0 anhängen: 10. 10 geteilt durch 7 ist 1; 10 minus 7 ist 3.',
            'Eine 0 anhängen: 20. 20 geteilt durch 7 ist 2; 20 minus 14 ist 6.',
            'Es bleibt der Rest 1.',
        ]],
        ['100/3', [
            '100 geteilt durch 3 ist 33 Komma, Periode drei.',
            '10 geteilt durch 3 ist 3; 10 minus 9 ist 1.',
            'Die 0 herunterholen: 10. 10 geteilt durch 3 ist 3; 10 minus 9 ist 1.',
            'Eine 0 anhängen: 10. 10 geteilt durch 3 ist 3; 10 minus 9 ist 1.',
        ]],
        ['-22/7', ['minus 22 geteilt durch 7 ist minus drei Komma, Periode eins vier zwei acht fünf sieben.']],
    ]) {
        await zeige(eingabe);
        const baum = await seite.accessibility.snapshot({
            root: await seite.$('#rechenweg'),
            interestingOnly: false,
        });
        const gelesen = namen(baum).join('\n');
        for (const satz of erwartet) {
            assert.ok(gelesen.includes(satz), `${eingabe}: "${satz}" in\n${gelesen}`);
        }
        assert.doesNotMatch(gelesen, /minus\s+minus|--|\u0305/);
        // The board's single cells stay out of it.
        assert.equal(await seite.$eval('#rechenweg .tafel', (e) => e.getAttribute('aria-hidden')), 'true');
        assert.doesNotMatch(await seite.$eval('#rechenweg', (e) => e.textContent), /\u0305/);
    }
    assert.deepEqual(konsole, []);
});

test('"Rechenweg kopieren" copies the text form with its combining overlines', async () => {
    await zeige('1/7');
    await seite.click('#rechenweg-kopieren');
    await seite.waitForFunction(() => document.getElementById('ansage').textContent === 'Rechenweg kopiert.');
    const kopie = await seite.evaluate(() => navigator.clipboard.readText());
    const text = await seite.evaluate(async () => {
        const { ladeQuotiva } = await import('./quotiva.mjs');
        return (await ladeQuotiva()).divisionsBild('1', '7', '60').join('\n');
    });
    assert.equal(kopie, text);
    assert.ok(kopie.startsWith(' 1 : 7 = 0,1̅4̅2̅8̅5̅7̅\n 10\n -7\n'), kopie);
});

test('the remainder cycle as an SVG with its title, or the core\'s sentence beyond 60 remainders', async () => {
    await zeige('1/7');
    const bild = await seite.$eval('#rechenweg svg', (svg) => ({
        titel: svg.querySelector('title').textContent,
        name: svg.getAttribute('aria-label'),
        rolle: svg.getAttribute('role'),
        reste: [...svg.querySelectorAll('text.rest')].map((t) => t.textContent),
        breite: svg.getBoundingClientRect().width,
    }));
    assert.match(bild.titel, /^Restekreis von 1\/7: Reste 1, 3, 2, 6, 4, 5, dann wieder 1/);
    assert.equal(bild.name, bild.titel);
    assert.equal(bild.rolle, 'img');
    assert.deepEqual(bild.reste, ['1', '3', '2', '6', '4', '5']);
    assert.ok(bild.breite > 100);

    // A decimal read back: the cycle of its value (1: 1 → 4, then 4 again).
    await zeige('0,1p6');
    assert.deepEqual(await seite.$$eval('#rechenweg svg text.rest', (t) => t.map((e) => e.textContent)), ['1', '4']);

    // 1/97 has 96 remainders: a sentence instead, and no picture.
    await zeige('1/97');
    assert.equal(await seite.$('#rechenweg svg'), null);
    assert.match(await seite.$eval('#rechenweg .restekreis', (e) => e.textContent), /60/);
    assert.deepEqual(konsole, []);
});
