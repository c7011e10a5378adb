// The words a screen reader hears: counts grouped as in German, a notation
// read out digit by digit with its period named. Plain JavaScript, so node
// runs it without a browser.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { inWorten, ziffernZahl } from '../../web/sprechen.mjs';

test('counts are grouped by threes with points, from numbers and decimal strings alike', () => {
    const faelle = [
        [0, '0'],
        [7, '7'],
        [999, '999'],
        [1000, '1.000'],
        [99999988, '99.999.988'],
        ['123456', '123.456'],
        ['18446744073709551615', '18.446.744.073.709.551.615'],
    ];
    for (const [anzahl, erwartet] of faelle) {
        assert.equal(ziffernZahl(anzahl), erwartet, String(anzahl));
    }
});

test('a notation in words: sign, integer part, digits one by one, the period named', () => {
    const faelle = [
        ['0,1p6', 'null Komma eins, Periode sechs'],
        ['-3,p142857', 'minus drei Komma, Periode eins vier zwei acht fünf sieben'],
        ['12', 'zwölf'],
        ['13,5', '13 Komma fünf'],
        ['0,' + '1'.repeat(30), 'null Komma ' + Array(24).fill('eins').join(' ') + ' und so weiter, 30 Ziffern'],
        ['0,p' + '9'.repeat(1234), 'null Komma, Periode ' + Array(24).fill('neun').join(' ')
            + ' und so weiter, 1.234 Ziffern'],
    ];
    for (const [notation, erwartet] of faelle) {
        assert.equal(inWorten(notation), erwartet, notation);
    }
});
