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
