// The page in headless Chromium, used as a person would: typed into,
// Enter, read, copied, downloaded, cancelled, by keyboard alone, checked by
// axe-core, on a phone's width, and again with the server gone.

import { beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, readdir, readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { axe, browserFuerAlleTests, erlaubeZwischenablage, neueSeite, rechneIn, starteServer } from './umgebung.mjs';

let seite;
let konsole;
let fremde;

const umgebung = browserFuerAlleTests(erlaubeZwischenablage);

beforeEach(async () => {
    await seite?.close();
    ({ seite, fehler: konsole } = await neueSeite(umgebung.browser));
    fremde = [];
    seite.on('request', (anfrage) => {
        if (!anfrage.url().startsWith(umgebung.server.adresse) && !anfrage.url().startsWith('blob:')) {
            fremde.push(anfrage.url());
        }
    });
    await seite.setViewport({ width: 1280, height: 900 });
});

const text = (id) => seite.$eval(`#${id}`, (e) => e.textContent);
// The written division's head line as a screen reader gets it, once the
// Rechenweg is open and drawn.
async function rechenwegKopf() {
    await seite.evaluate(() => {
        document.getElementById('rechenweg-teil').open = true;
    });
    await seite.waitForSelector('#rechenweg .restekreis');
    return seite.$eval('#rechenweg li', (e) => e.textContent);
}
const sichtbar = (id) => seite.$eval(`#${id}`, (e) => !e.hidden && e.getClientRects().length > 0);

// Every section opened: the page still fits its width without sideways
// scrolling, and axe finds nothing.
async function alleTeileOffenPruefen() {
    await seite.evaluate(() => document.querySelectorAll('details').forEach((d) => {
        d.open = true;
    }));
    // The Rechenweg is drawn once opened.
    await seite.waitForFunction(() => document.getElementById('rechenweg-teil').hidden
        || document.querySelector('#rechenweg .restekreis') !== null);
    assert.ok(await seite.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
    assert.deepEqual(await axe(seite), []);
}

async function oeffne(hash = '') {
    await seite.goto(umgebung.server.adresse + 'index.html' + hash);
    await seite.waitForFunction(() => document.readyState === 'complete');
}

// Types into the field, presses Enter and waits for the answer: a result
// or a message.
const rechne = (eingabe) => rechneIn(seite, eingabe);

test('opened with #1/7 it shows the result, asks only for its own files and logs no error', async () => {
    await oeffne('#1/7');
    await seite.waitForFunction(() => document.getElementById('bruch').textContent === '1/7');
    assert.equal(await text('notation-hinweis'), 'In Quotivas Schreibweise: 0,p142857');
    assert.equal(await text('periode'), '6 Ziffern');
    assert.equal(await text('naeherung'), '0,14285714285714285714285714285714285714285714285714');
    assert.deepEqual((await umgebung.server.beantwortet()).filter((a) => a.status !== 200), []);
    assert.deepEqual(fremde, []);
    assert.deepEqual(konsole, []);
});

test('typing and Enter in the focused field: result, address, focus kept; the period in words', async () => {
    await oeffne();
    assert.equal(await seite.evaluate(() => document.activeElement.id), 'eingabe');
    await rechne('22/7');
    assert.equal(await text('notation-hinweis'), 'In Quotivas Schreibweise: 3,p142857');
    assert.equal(await seite.evaluate(() => location.hash), '#22/7');
    assert.equal(await seite.evaluate(() => document.activeElement.id), 'eingabe');
    assert.equal(await rechenwegKopf(), '22 geteilt durch 7 ist drei Komma, Periode eins vier zwei acht fünf sieben.');
    // The written division divides as typed; the fraction is reduced.
    await rechne('2/6');
    assert.equal(await text('bruch'), '1/3');
    assert.equal(await rechenwegKopf(), '2 geteilt durch 6 ist null Komma, Periode drei.');

    await rechne('0,1p6');
    assert.equal(await text('bruch'), '1/6');
    assert.match(await text('ansage'), /null Komma eins, Periode sechs/);
    assert.match(await text('notation'), /null Komma eins, Periode sechs/);
    assert.match(await text('rechenweg'), /^x = 0,16666…/);

    // Back returns to the input before.
    await seite.goBack();
    await seite.waitForFunction(() => document.getElementById('bruch').textContent === '1/3');
    assert.equal(await seite.$eval('#eingabe', (e) => e.value), '2/6');

    // Rounded digits: the simplest fractions behind them, one taken over.
    await rechne('3,1416');
    assert.ok(await sichtbar('suche'));
    assert.match(await text('suche-liste'), /Gerundet: 355\/113/);
    await seite.click('#suche-liste button');
    await seite.waitForFunction(() => document.getElementById('bruch').textContent === '355/113');
    assert.equal(await seite.$eval('#eingabe', (e) => e.value), '355/113');
    assert.deepEqual(konsole, []);
});

test('read as pupils write: a division, the head line pasted back; the mixed number beside, an integer as itself', async () => {
    await oeffne();
    // Neighbours differ in what is announced, which rechne waits for.
    for (const [eingabe, bruch, gemischt] of [
        ['1 : 7', '1/7', null],
        ['22 : 7', '22/7', '3 1/7'],
        ['1÷7', '1/7', null],
        ['−22 : 7 = −3,1̅4̅2̅8̅5̅7̅', '-22/7', '-3 1/7'],
        ['7', '7', null],
        ['123.', '123', null],
        ['-9223372036854775808/3', '-9223372036854775808/3', '-3074457345618258602 2/3'],
    ]) {
        await rechne(eingabe);
        assert.equal(await text('fehler'), '', eingabe);
        assert.equal(await text('bruch'), bruch, eingabe);
        assert.equal(await sichtbar('gemischt'), gemischt !== null, eingabe);
        if (gemischt !== null) {
            assert.equal(await text('gemischt'), ` = ${gemischt}`, eingabe);
        }
        // An integer is exact: no card of rounded digits.
        assert.equal(await sichtbar('suche'), false, eingabe);
    }
    // The division's first line, as the board reads it out (drawn after the result).
    const kopfzeile = (muster) => seite.waitForFunction((quelle) => {
        const li = document.querySelector('#rechenweg ol.nur-vorlesen > li');
        return li !== null && new RegExp(quelle).test(li.textContent);
    }, { timeout: 10000 }, muster.source);
    await kopfzeile(/^minus 9223372036854775808 geteilt durch 3 ist minus 3074457345618258602 Komma/);
    await rechne('−22 : 7 = −3,1̅4̅2̅8̅5̅7̅');
    await kopfzeile(/^minus 22 geteilt durch 7 ist minus drei Komma, Periode eins vier zwei acht fünf sieben/);
    await alleTeileOffenPruefen();
    // Digits after the sign may still be rounded: 7,0 keeps its card, its fraction as the integer.
    await rechne('7,0');
    assert.match(await text('suche-liste'), /^Gerundet: 7Übernehmen/);
    await rechne('1 : : 7');
    assert.equal(await text('fehler'), 'kein Bruch: unerwartetes Zeichen an Position 5');
    assert.deepEqual(konsole, []);
});

test('the small things: one digit in the singular, the digit field empty, a decimal comma in the logo', async () => {
    await oeffne('#1/6');
    await seite.waitForFunction(() => document.getElementById('bruch').textContent === '1/6');
    assert.equal(await text('vorperiode'), '1 Ziffer');
    assert.equal(await text('periode'), '1 Ziffer');
    await seite.waitForFunction(() => !document.getElementById('kopieren-teil').hidden);
    await seite.$eval('#kopieren-teil', (d) => {
        d.open = true;
    });
    await seite.select('#basis', '4');  // 1/6 is 0,0p2 there
    await seite.click('#basis-kopieren');
    await seite.waitForFunction(() => document.getElementById('basis-info').textContent.startsWith('Basis 4'));
    assert.match(await text('basis-info'), /^Basis 4 \(Vorperiode 1 Ziffer, Periode 1 Ziffer\):/);

    // The position is the pupil's to type; nothing typed is said so.
    await seite.$eval('#ziffer-teil', (d) => {
        d.open = true;
    });
    assert.deepEqual(await seite.$eval('#stelle', (e) => [e.value, e.placeholder]), ['', 'z. B. 100']);
    await seite.click('#ziffer-formular button');
    await seite.waitForFunction(() => document.getElementById('ziffer').textContent !== '');
    assert.match(await text('ziffer'), /^Bitte eine Stelle nach dem Komma eingeben/);
    await seite.type('#stelle', '2');
    await seite.click('#ziffer-formular button');
    await seite.waitForFunction(() => document.getElementById('ziffer').textContent.startsWith('Die Ziffer'));
    assert.equal(await text('ziffer'), 'Die Ziffer an Stelle 2 nach dem Komma (Basis 10) ist 6.');

    // The logo's decimal sign is a comma: white below the head, where a
    // point has none, in the picture and in the PNG a phone's home screen shows.
    const komma = await seite.evaluate(() => Promise.all(['quotiva.svg', 'quotiva-512.png'].map(async (datei) => {
        const bild = new Image(256, 256);
        bild.src = datei;
        await bild.decode();
        const leinwand = document.createElement('canvas');
        leinwand.width = 256;
        leinwand.height = 256;
        const g = leinwand.getContext('2d');
        g.drawImage(bild, 0, 0, 256, 256);
        return [[180, 161], [180, 176], [178, 179]]
            .every(([x, y]) => [...g.getImageData(x, y, 1, 1).data.slice(0, 3)].every((wert) => wert > 220));
    })));
    assert.deepEqual(komma, [true, true]);
    assert.deepEqual(konsole, []);
});

test('a failure: the German message, the input kept, the result gone, axe finds nothing', async () => {
    await oeffne();
    await rechne('1/0');
    assert.equal(await text('fehler'), 'Der Nenner darf nicht 0 sein');
    assert.equal(await seite.$eval('#eingabe', (e) => e.value), '1/0');
    assert.equal(await seite.$eval('#eingabe', (e) => e.getAttribute('aria-invalid')), 'true');
    assert.equal(await sichtbar('ergebnis'), false);
    assert.deepEqual(await axe(seite), []);

    // The caret goes to the character named.
    await rechne('22/7x');
    assert.equal(await text('fehler'), 'kein Bruch: unerwartetes Zeichen an Position 5');
    assert.deepEqual(await seite.$eval('#eingabe', (e) => [e.selectionStart, e.selectionEnd]), [4, 5]);

    // Megabytes pasted: a message, no hang, the page still answers.
    await seite.$eval('#eingabe', (e) => {
        e.value = '1'.repeat(5_000_000) + 'x';
    });
    await seite.keyboard.press('Enter');
    await seite.waitForFunction(() => document.getElementById('fehler').textContent.includes('5000001'));
    await rechne('1/3');
    assert.equal(await text('bruch'), '1/3');
    assert.deepEqual(konsole, []);
});

test('the explanation in school words, the number theory closed apart, every notation overlined', async () => {
    await oeffne();
    const zeilen = (id) => seite.$$eval(`#${id} > li`, (li) => li.map((e) => e.textContent));
    const zeile = async (id, titel) => (await zeilen(id)).find((z) => z.startsWith(`${titel}: `));
    await rechne('1/7');
    assert.equal(await zeile('erklaerung', 'Art'), 'Art: rein periodisch – der gekürzte Nenner 7 hat weder 2 noch 5 als '
        + 'Primfaktor: darum beginnt die Periode gleich nach dem Komma');
    assert.equal(await zeile('erklaerung', 'Reste'), 'Reste: Bei der Division durch 7 können nur die Reste 1 bis 6 '
        + 'vorkommen; sobald ein Rest wiederkehrt, wiederholen sich die Ziffern. Bei 1 : 7 sind es 1, 3, 2, 6, 4, 5, '
        + 'dann wieder 1.');
    // The number theory only in its own section, closed at first.
    assert.equal(await text('fortgeschrittene-titel'), 'Für Fortgeschrittene');
    assert.ok(await sichtbar('fortgeschrittene'));
    assert.equal(await seite.$eval('#fortgeschrittene', (d) => d.open), false);
    assert.ok((await zeilen('erklaerung')).every((z) => !z.includes('λ') && !z.includes('≡') && !z.startsWith('Rest:')));
    assert.match(await zeile('erklaerung-fortgeschritten', 'Carmichael-Funktion'), /λ\(7\) = 6/);
    // The digits overlined by a span, heard in words; no combining overline
    // and no p form shown anywhere in the explanation.
    assert.deepEqual(await seite.$$eval('#erklaerung .periode', (e) => e.map((x) => x.textContent)), ['142857']);
    assert.match(await zeile('erklaerung', 'Ziffern'), /^Ziffern: 0,142857null Komma, Periode eins vier zwei acht fünf sieben$/);
    const gezeigt = await seite.$eval('#erklaerung-teil', (e) => [...e.querySelectorAll('li')].map((li) => {
        const kopie = li.cloneNode(true);
        kopie.querySelectorAll('.nur-vorlesen').forEach((n) => n.remove());
        return kopie.textContent;
    }).join('\n'));
    assert.doesNotMatch(gezeigt, /\u0305|[\d,]p\d/);

    for (const [eingabe, art] of [['1/6', 'gemischt periodisch'], ['3/8', 'endlich'], ['-22/7', 'rein periodisch']]) {
        await rechne(eingabe);
        assert.ok((await zeile('erklaerung', 'Art')).startsWith(`Art: ${art} – `), eingabe);
    }
    assert.ok((await zeile('erklaerung', 'Reste')).endsWith(' Bei 22 : 7 sind es 1, 3, 2, 6, 4, 5, dann wieder 1.'));

    // The equation method of a negative decimal works with its value throughout.
    await rechne('-3,p142857');
    const rechenweg = (await seite.$eval('#rechenweg pre', (e) => e.textContent)).split('\n');
    assert.equal(rechenweg.at(-1), 'x = −3142854/999999 = −22/7');
    assert.equal(rechenweg[0], 'x = −3,142857142…');
    assert.ok(!rechenweg.some((z) => z.startsWith('−x')));

    // A whole number as itself; the rounding card's notation overlined.
    await rechne('21/3');
    assert.equal(await text('bruch'), '7');
    assert.equal(await zeile('erklaerung', 'Bruch'), 'Bruch: 21/3 = 7 gekürzt');
    await rechne('0,142857');
    assert.deepEqual(await seite.$$eval('#suche-liste .periode', (e) => e.map((x) => x.textContent)), ['142857', '142857']);
    assert.deepEqual(konsole, []);
});

test('errors in plain words: an empty field, a number too large, a result that does not fit', async () => {
    await oeffne();
    await seite.$eval('#eingabe', (e) => {
        e.value = '  ';
        e.focus();
    });
    await seite.keyboard.press('Enter');
    await seite.waitForFunction(() => document.getElementById('fehler').textContent !== '');
    assert.equal(await text('fehler'), 'Bitte einen Bruch oder eine Dezimalzahl eingeben');
    for (const eingabe of ['99999999999999999999', '-99999999999999999999,5', '1/99999999999999999999']) {
        await rechne('1/3');  // the same message twice would not be announced anew
        await rechne(eingabe);
        assert.equal(await text('fehler'), 'Die Zahl ist zu groß: höchstens 9.223.372.036.854.775.807', eingabe);
    }
    // In a fraction, the caret on the digit that makes it too large.
    assert.deepEqual(await seite.$eval('#eingabe', (e) => [e.selectionStart, e.selectionEnd]), [20, 21]);
    await rechne('-9223372036854775808/-1');
    assert.equal(await text('fehler'),
        'Das Ergebnis passt nicht: Zähler und Nenner dürfen höchstens 9.223.372.036.854.775.807 sein');
    assert.deepEqual(konsole, []);
});

test('rounded digits read as a calculator rounds; every digit of the approximation', async () => {
    await oeffne();
    await rechne('0,8');
    assert.match(await text('suche-liste'), /Gerundet: 3\/4ÜbernehmenGesucht: 0,8 gerundet \(ab 5 aufgerundet\): einfachster Bruch von 0,75 einschließlich bis 0,85 ausschließlich/);
    assert.match(await text('suche-liste'), /Abgeschnitten: 4\/5/);
    assert.equal(await sichtbar('suche-zu-lang'), false);
    await rechne('-0,8');
    assert.match(await text('suche-liste'), /Gerundet: -3\/4ÜbernehmenGesucht: -0,8 gerundet \(ab 5 aufgerundet\): einfachster Bruch von -0,85 ausschließlich bis -0,75 einschließlich/);
    // A cut on a 0 of the period keeps it.
    await rechne('10/11');
    assert.equal(await text('naeherung'), '0,' + '90'.repeat(25));
    assert.deepEqual(konsole, []);
});

test('calculator digits too long for an exact fraction: one plain sentence and the fractions behind them', async () => {
    await seite.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
    await oeffne();
    for (const [eingabe, gerundet, abgeschnitten] of [
        ['0,3333333333333333333', '1/3', '1/3'],
        ['0,14285714285714285714', '1/7', '1/7'],
        ['2,7182818284590452354', '13165196336/4843205071', '12316739983/4531075422'],
    ]) {
        await rechne(eingabe);
        assert.equal(await text('fehler'), '', eingabe);
        assert.equal(await seite.$eval('#eingabe', (e) => e.getAttribute('aria-invalid')), null, eingabe);
        assert.equal(await sichtbar('ergebnis'), false, eingabe);
        assert.equal(await sichtbar('erklaerung-teil'), false, eingabe);
        assert.ok(await sichtbar('suche-zu-lang'), eingabe);
        assert.equal((await text('suche-zu-lang')).replace(/\s+/g, ' '), 'Diese Ziffern sind zu lang für einen genauen '
            + 'Bruch in 64 Bit; hier stehen die einfachsten Brüche, die sie gerundet oder abgeschnitten ergeben.');
        const liste = await text('suche-liste');
        assert.match(liste, new RegExp(`Gerundet: ${gerundet}ÜbernehmenGesucht: ${eingabe} gerundet`), eingabe);
        assert.match(liste, new RegExp(`Abgeschnitten: ${abgeschnitten}ÜbernehmenGesucht: ${eingabe} abgeschnitten`), eingabe);
        assert.match(await text('ansage'), new RegExp(`zu lang .*gerundet: ${gerundet}, abgeschnitten: ${abgeschnitten}`));
        assert.equal(await seite.evaluate(() => decodeURI(location.hash)), '#' + eingabe);
    }
    await alleTeileOffenPruefen();
    // One taken over: its exact result, and the sentence gone.
    await seite.click('#suche-liste button');
    await seite.waitForFunction(() => document.getElementById('bruch').textContent === '13165196336/4843205071');
    assert.ok(await sichtbar('ergebnis'));
    assert.equal(await sichtbar('suche-zu-lang'), false);
    await rechne('0,3333');
    assert.equal(await text('bruch'), '3333/10000');
    assert.equal(await sichtbar('suche-zu-lang'), false);
    // Where no fraction lies behind the digits, nor a value in 64 bits, the error stands.
    for (const eingabe of ['0,' + '0'.repeat(43) + '1', '99999999999999999999,5']) {
        await rechne(eingabe);
        assert.notEqual(await text('fehler'), '', eingabe);
        assert.equal(await sichtbar('suche'), false, eingabe);
        await rechne('1/3');
    }
    assert.deepEqual(konsole, []);
});

test('by keyboard alone: every control reached with a visible focus, copies made', async () => {
    await oeffne();
    await rechne('-22/7');
    // Open the copy section and copy the bracket form with a point.
    const besucht = [];
    for (let i = 0; i < 40; ++i) {
        await seite.keyboard.press('Tab');
        const fokus = await seite.evaluate(() => {
            const e = document.activeElement;
            const stil = getComputedStyle(e);
            return { id: e.id, text: e.textContent.trim().slice(0, 40), rand: stil.outlineStyle !== 'none' && stil.outlineWidth !== '0px' };
        });
        besucht.push(fokus);
        assert.ok(fokus.rand, `no visible focus on ${fokus.id || fokus.text}`);
        if (fokus.text.startsWith('Kopieren in anderer Schreibweise')) {
            break;
        }
    }
    await seite.keyboard.press('Enter');
    await seite.keyboard.press('Tab');
    assert.equal(await seite.evaluate(() => document.activeElement.id), 'form');
    await seite.keyboard.press('ArrowDown');  // Klammern
    await seite.keyboard.press('Tab');
    await seite.keyboard.press('ArrowDown');  // Punkt
    await seite.keyboard.press('Tab');
    assert.equal(await seite.evaluate(() => document.activeElement.id), 'form-kopieren');
    await seite.keyboard.press('Enter');
    await seite.waitForFunction(() => document.getElementById('basis-info').textContent.includes('kopiert'));
    assert.equal(await seite.evaluate(() => navigator.clipboard.readText()), '-3.(142857)');

    // Base 2 by keyboard: the whole period.
    await seite.keyboard.press('Tab');
    await seite.keyboard.press('Tab');
    assert.equal(await seite.evaluate(() => document.activeElement.id), 'basis-kopieren');
    await seite.keyboard.press('Enter');
    await seite.waitForFunction(() => document.getElementById('basis-info').textContent.startsWith('Basis 2'));
    assert.equal(await seite.evaluate(() => navigator.clipboard.readText()), '-11,p001');
    assert.ok(besucht.some((f) => f.text.startsWith('Warum diese Periode')));
    assert.deepEqual(konsole, []);
});

test('the Rechenweg, any digit and periods of every length on a phone: no sideways scrolling, axe finds nothing', async () => {
    await seite.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
    await oeffne('#1/1240082341');
    await seite.waitForFunction(() => document.getElementById('bruch').textContent === '1/1240082341');
    assert.match(await text('notation-hinweis'), /1\.000\.003 Zeichen/);
    await alleTeileOffenPruefen();

    await seite.$eval('#stelle', (e) => {
        e.value = '999999';
    });
    await seite.click('#ziffer-formular button');
    await seite.waitForFunction(() => document.getElementById('ziffer').textContent !== '');
    assert.equal(await text('ziffer'), 'Die Ziffer an Stelle 999.999 nach dem Komma (Basis 10) ist 3.');

    // Whole periods of every length that is still shown whole.
    for (const [eingabe, bruch] of [['#1234/7', '1234/7'], ['#1/97', '1/97'], ['#1/12767', '1/12767']]) {
        await oeffne(eingabe);
        await seite.waitForFunction((b) => document.getElementById('bruch').textContent === b, {}, bruch);
        await alleTeileOffenPruefen();
    }
    assert.deepEqual(konsole, []);
});

test('the whole expansion downloads; a long one cancels, leaving no file', async () => {
    const ordner = await mkdtemp(join(tmpdir(), 'quotiva-laden-'));
    const cdp = await seite.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: ordner });
    await oeffne('#-1/28');
    await seite.waitForFunction(() => document.getElementById('bruch').textContent === '-1/28');
    await seite.evaluate(() => {
        document.getElementById('laden-teil').open = true;
    });
    await seite.click('#laden');
    await seite.waitForFunction(() => document.getElementById('laden-status').textContent.startsWith('Fertig'));
    for (let i = 0; i < 50 && !(await readdir(ordner)).includes('quotiva--1_28.txt'); ++i) {
        await new Promise((weiter) => setTimeout(weiter, 100));
    }
    assert.equal(await readFile(join(ordner, 'quotiva--1_28.txt'), 'utf8'), '-0,03p571428\n');

    // 99999988 period digits: cancelled once the first progress shows.
    await oeffne('#1/99999989');
    await seite.waitForFunction(() => document.getElementById('bruch').textContent === '1/99999989');
    await seite.evaluate(() => {
        document.getElementById('laden-teil').open = true;
    });
    await seite.click('#laden');
    await seite.waitForFunction(() => /von 99\.999\.988 Ziffern/.test(document.getElementById('laden-status').textContent));
    assert.equal(await seite.evaluate(() => document.activeElement.id), 'laden-abbrechen');
    await seite.keyboard.press('Enter');
    await seite.waitForFunction(() => document.getElementById('laden-status').textContent === 'Abgebrochen.');
    // The page still computes.
    await rechne('1/3');
    assert.equal(await text('bruch'), '1/3');
    assert.deepEqual((await readdir(ordner)).filter((n) => n !== 'quotiva--1_28.txt'), []);
    assert.deepEqual(konsole, []);
});

test('after the first visit it works with the server gone', async () => {
    await oeffne('#1/7');
    await seite.waitForFunction(async () => {
        const r = await navigator.serviceWorker.ready;
        return r.active !== null;
    });
    // Once controlled, every file comes from the worker's cache.
    await seite.reload();
    await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await umgebung.server.beende();
    try {
        await seite.goto(umgebung.server.adresse + 'index.html#5/8');
        await seite.waitForFunction(() => document.getElementById('bruch').textContent === '5/8');
        assert.equal(await text('notation-hinweis'), 'In Quotivas Schreibweise: 0,625');
    } finally {
        umgebung.server = await starteServer();
    }
});
