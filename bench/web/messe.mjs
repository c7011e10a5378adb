// The web edition's speed and size, in the same headless Chromium as the
// tests: the core against fraction.js, the first result against a static
// page and against the core's module alone, the bytes shipped, and the main
// thread during a 10^8-digit download.
// Needs build/web (scripts/web) and the npm packages (scripts/npm-pakete).
// Usage: node bench/web/messe.mjs [loads per page, default 15]

import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { mitBrowser, neueSeite, SEITE, WURZEL } from '../../tests/web/umgebung.mjs';

const ladungen = Number(process.argv[2] ?? 15);
const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];

await mitBrowser(async (server, browser) => {
    // 1. The same texts written by both, alternately in rounds.
    {
        const { seite } = await neueSeite(browser);
        await seite.goto(server.adresse + 'bench/vergleich.html');
        await seite.waitForFunction(() => globalThis.ergebnis, { timeout: 600000 });
        const e = await seite.evaluate(() => globalThis.ergebnis);
        if (e.fehler) {
            throw new Error(e.fehler);
        }
        console.log(`inSchreibweise gegen fraction.js, ${e.anzahl} Brüche: ${e.quotivaMikrosekunden.toFixed(2)} µs `
            + `gegen ${e.fractionMikrosekunden.toFixed(2)} µs je Bruch, Faktor ${e.faktor.toFixed(1)}`);
        await seite.close();
    }

    // 2. Navigation to the first result shown, caches off, no service
    //    worker (a fresh context each load), the pages in turn: the
    //    product, the core's module alone (the floor with WebAssembly) and a
    //    static page.
    {
        const ziele = {
            quotiva: 'index.html#1/7',
            nurKern: 'bench/nurkern.html',
            statisch: 'bench/statisch.html',
        };
        const zeiten = { quotiva: [], nurKern: [], statisch: [] };
        const lade = async (art) => {
            const kontext = await browser.createBrowserContext();
            const seite = await kontext.newPage();
            await seite.setCacheEnabled(false);
            // The page's own clock, from navigation start to the frame after
            // the result is in the document.
            await seite.evaluateOnNewDocument(() => {
                const beobachter = new MutationObserver(() => {
                    if (document.getElementById('bruch')?.textContent === '1/7') {
                        beobachter.disconnect();
                        requestAnimationFrame(() => {
                            globalThis.gezeigt = performance.now();
                        });
                    }
                });
                beobachter.observe(document, { childList: true, subtree: true, characterData: true });
            });
            await seite.goto(server.adresse + ziele[art]);
            await seite.waitForFunction(() => globalThis.gezeigt !== undefined);
            zeiten[art].push(await seite.evaluate(() => globalThis.gezeigt));
            await kontext.close();
        };
        for (const art of Object.keys(ziele)) {
            await lade(art);  // warm-up, not counted
            zeiten[art].length = 0;
        }
        for (let i = 0; i < ladungen; ++i) {
            for (const art of Object.keys(ziele)) {
                await lade(art);
            }
        }
        const q = median(zeiten.quotiva);
        const k = median(zeiten.nurKern);
        const s = median(zeiten.statisch);
        console.log(`Erstes Ergebnis (#1/7), Median aus ${ladungen}: ${q.toFixed(1)} ms gegen ${s.toFixed(1)} ms `
            + `für eine statische Seite, Faktor ${(q / s).toFixed(2)}; nur das Kernmodul ${k.toFixed(1)} ms, `
            + `Faktor ${(k / s).toFixed(2)}`);
    }

    // 3. WebAssembly and JavaScript of the product after gzip.
    {
        let roh = 0;
        let gepackt = 0;
        for (const name of await readdir(SEITE)) {
            if (/\.(wasm|mjs|js)$/.test(name)) {
                const inhalt = await readFile(join(SEITE, name));
                roh += inhalt.length;
                gepackt += gzipSync(inhalt, { level: 9 }).length;
            }
        }
        console.log(`WebAssembly und JavaScript: ${(roh / 1024).toFixed(1)} KiB, nach gzip ${(gepackt / 1024).toFixed(1)} KiB`);
    }

    // 4. The longest task on the main thread while 99999988 period digits
    //    are written into a download.
    {
        const { seite } = await neueSeite(browser);
        const cdp = await seite.createCDPSession();
        await cdp.send('Browser.setDownloadBehavior', { behavior: 'deny' });
        await seite.goto(server.adresse + 'index.html#1/99999989');
        await seite.waitForFunction(() => document.getElementById('bruch').textContent === '1/99999989');
        await seite.evaluate(() => {
            globalThis.lang = [];
            new PerformanceObserver((liste) => globalThis.lang.push(...liste.getEntries().map((e) => e.duration)))
                .observe({ type: 'longtask' });
            document.getElementById('laden-teil').open = true;
        });
        const anfang = performance.now();
        await seite.click('#laden');
        await seite.waitForFunction(() => document.getElementById('laden-status').textContent.startsWith('Fertig'),
            { timeout: 600000 });
        const dauer = performance.now() - anfang;
        const lang = await seite.evaluate(() => globalThis.lang);
        console.log(`Herunterladen von 1/99999989 (100 MB) in ${(dauer / 1000).toFixed(1)} s: `
            + `${lang.length} Aufgaben über 50 ms auf dem Hauptfaden`
            + (lang.length ? `, die längste ${Math.max(...lang).toFixed(0)} ms` : ''));
        await seite.close();
    }
}, SEITE, {
    '/bench/': join(WURZEL, 'bench', 'web'),
    '/tests/': join(WURZEL, 'tests', 'web'),
    '/node_modules/': join(WURZEL, 'node_modules'),
});
