// What every browser test needs: the built site served on a port of this
// machine, and Debian's Chromium, headless, driven by puppeteer-core (which
// never downloads a browser of its own).
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const WURZEL = resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const SEITE = process.env.QUOTIVA_WEB ?? join(WURZEL, 'build', 'web');

const ARTEN = {
    '.html': 'text/html; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.json': 'application/json',
};

// Serves `ordner` (and the extra folders under their prefixes) on
// 127.0.0.1 at a free port. Every request is counted in `anfragen`, with
// status 0 while it is being answered.
export async function starteServer(ordner = SEITE, weitere = {}) {
    const anfragen = [];
    const server = createServer(async (req, res) => {
        const pfad = decodeURIComponent(new URL(req.url, 'http://x').pathname);
        anfragen.push({ pfad, status: 0 });
        const eintrag = anfragen[anfragen.length - 1];
        let basis = ordner;
        let rest = pfad;
        for (const [praefix, ziel] of Object.entries(weitere)) {
            if (pfad.startsWith(praefix)) {
                basis = ziel;
                rest = pfad.slice(praefix.length - 1);
            }
        }
        let datei = normalize(join(basis, rest));
        if (!datei.startsWith(basis + sep) && datei !== basis) {
            eintrag.status = 403;
            res.writeHead(403).end();
            return;
        }
        try {
            if ((await stat(datei)).isDirectory()) {
                datei = join(datei, 'index.html');
            }
            const inhalt = await readFile(datei);
            eintrag.status = 200;
            res.writeHead(200, {
                'Content-Type': ARTEN[extname(datei)] ?? 'application/octet-stream',
                'Cache-Control': 'no-store',
            });
            res.end(inhalt);
        } catch {
            eintrag.status = 404;
            res.writeHead(404).end();
        }
    });
    await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
    const adresse = `http://127.0.0.1:${server.address().port}/`;
    return {
        adresse,
        anfragen,
        // The requests once every one has its answer: the browser asks for
        // an icon on its own, possibly after the page is complete.
        beantwortet: async () => {
            for (let i = 0; i < 500 && anfragen.some((a) => a.status === 0); ++i) {
                await new Promise((weiter) => setTimeout(weiter, 10));
            }
            return anfragen;
        },
        beende: () => new Promise((fertig) => {
            server.closeAllConnections();
            server.close(fertig);
        }),
    };
}

// The flags keep Chromium from reaching out to the network on its own.
export async function starteBrowser() {
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        args: [
            '--no-sandbox',
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--disable-dev-shm-usage',
        ],
    });
}

// A page whose console errors and uncaught exceptions are collected.
export async function neueSeite(browser) {
    const seite = await browser.newPage();
    const fehler = [];
    seite.on('console', (m) => {
        if (m.type() === 'error') {
            fehler.push(m.text());
        }
    });
    seite.on('pageerror', (e) => fehler.push(String(e)));
    return { seite, fehler };
}

// Runs `arbeit(server, browser)` with the site served (`ordner` and
// `weitere` as starteServer takes them) and a browser started; both end
// afterwards, also when it fails.
export async function mitBrowser(arbeit, ordner = SEITE, weitere = {}) {
    const server = await starteServer(ordner, weitere);
    const browser = await starteBrowser();
    try {
        return await arbeit(server, browser);
    } finally {
        await browser.close();
        await server.beende();
    }
}

// For a test file: the site served and a browser started before its first
// test, then `vorbereiten(umgebung)`, all in one hook (node runs a file's
// top-level hooks side by side); both ended after its last test. They stand
// in the fields `server` and `browser` of the object returned (a test may
// put a new server in its place).
export function browserFuerAlleTests(vorbereiten = async () => {}) {
    const umgebung = { server: undefined, browser: undefined };
    before(async () => {
        umgebung.server = await starteServer();
        umgebung.browser = await starteBrowser();
        await vorbereiten(umgebung);
    });
    after(async () => {
        await umgebung.browser?.close();
        await umgebung.server?.beende();
    });
    return umgebung;
}

// What axe-core finds wrong on the page as it stands: "rule: element, …".
export async function axe(seite) {
    const quelle = await readFile(join(WURZEL, 'node_modules', 'axe-core', 'axe.min.js'), 'utf8');
    await seite.addScriptTag({ content: quelle });
    return seite.evaluate(async () => {
        const { violations } = await globalThis.axe.run(document, { resultTypes: ['violations'] });
        return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
}

// For browserFuerAlleTests: the served site may use the clipboard.
export async function erlaubeZwischenablage({ server, browser }) {
    await browser.defaultBrowserContext().overridePermissions(server.adresse.slice(0, -1),
        ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}

// Types into the page's field, presses Enter and waits for the answer: a
// result, announced, or a message, which only the field's alert speaks.
export async function rechneIn(seite, eingabe) {
    await seite.$eval('#eingabe', (e) => {
        e.value = '';
        e.focus();
    });
    await seite.keyboard.type(eingabe);
    const vorher = await seite.evaluate(() => document.getElementById('ansage').dataset.stand ?? '');
    await seite.keyboard.press('Enter');
    await seite.waitForFunction((vorher) => {
        const fertig = document.getElementById('status').hidden;
        const ansage = document.getElementById('ansage').textContent;
        return fertig && ((ansage !== '' && ansage !== vorher) || document.getElementById('fehler').textContent !== '');
    }, {}, vorher);
    await seite.evaluate(() => {
        const ansage = document.getElementById('ansage');
        ansage.dataset.stand = ansage.textContent;
    });
}

// How long the page's main thread was blocked: Chromium's long-task
// observer names every task of 50 ms and more, and a trace of the same
// time gives each of them the time the thread computed in it. On a machine
// that others load, a task's length also counts the time the thread waited
// for a core; what the page itself blocks is what it computed.
export async function beobachteLangeAufgaben(seite) {
    await seite.tracing.start({ categories: ['toplevel', 'disabled-by-default-devtools.timeline', 'blink.user_timing'] });
    await seite.evaluate(() => {
        globalThis.langeAufgaben = [];
        new PerformanceObserver((liste) => {
            globalThis.langeAufgaben.push(...liste.getEntries().map((e) => ({ anfang: e.startTime, dauer: e.duration })));
        }).observe({ type: 'longtask' });
        performance.mark('quotiva-bezug');
    });
    return {
        // The long tasks as {dauer, rechnete} in ms, once the last is reported.
        auslesen: async () => {
            await seite.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => setTimeout(fertig, 100))));
            const { lange, bezug } = await seite.evaluate(() => ({
                lange: globalThis.langeAufgaben,
                bezug: performance.getEntriesByName('quotiva-bezug')[0].startTime,
            }));
            const { traceEvents: ereignisse } = JSON.parse(new TextDecoder().decode(await seite.tracing.stop()));
            const marke = ereignisse.find((e) => e.name === 'quotiva-bezug');
            const faden = (e) => `${e.pid}:${e.tid}`;
            const aufgaben = ereignisse.filter((e) => e.ph === 'X' && e.tdur !== undefined && faden(e) === faden(marke)
                && (e.name === 'RunTask' || e.name === 'ThreadControllerImpl::RunTask'));
            // The trace counts microseconds on its own clock; the mark is on both.
            const versatz = marke.ts / 1000 - bezug;
            const anfangVon = (e) => e.ts / 1000 - versatz;
            const endeVon = (e) => anfangVon(e) + e.dur / 1000;
            // What the thread computed in a long task: the trace's outermost
            // tasks within it, added up.
            return lange.map(({ anfang, dauer }) => {
                const darin = aufgaben
                    .filter((e) => anfangVon(e) >= anfang - 2 && endeVon(e) <= anfang + dauer + 2)
                    .sort((e, f) => e.ts - f.ts || f.dur - e.dur);
                let rechnete = null;
                let bis = -Infinity;
                for (const e of darin) {
                    if (e.ts >= bis) {
                        rechnete = (rechnete ?? 0) + e.tdur / 1000;
                        bis = e.ts + e.dur;
                    }
                }
                return { dauer: Math.round(dauer), rechnete: rechnete === null ? null : Math.round(rechnete) };
            });
        },
    };
}
