// The README's pictures of the web edition: a phone and a desktop, in
// headless Chromium. Run by `scripts/web bilder` after building the site.
import { join } from 'node:path';
import { mitBrowser, neueSeite, WURZEL } from '../tests/web/umgebung.mjs';

const bilder = [
    { datei: 'web-telefon.png', breite: 360, hoehe: 740, mobil: true, adresse: '#0,1p6', offen: ['rechenweg-teil'] },
    { datei: 'web-desktop.png', breite: 1280, hoehe: 900, mobil: false, adresse: '#1234/7', offen: ['rechenweg-teil', 'erklaerung-teil'] },
];

await mitBrowser(async (server, browser) => {
    for (const b of bilder) {
        const { seite, fehler } = await neueSeite(browser);
        await seite.setViewport({ width: b.breite, height: b.hoehe, isMobile: b.mobil, hasTouch: b.mobil, deviceScaleFactor: 1 });
        await seite.goto(server.adresse + 'index.html' + b.adresse);
        await seite.waitForFunction(() => !document.getElementById('ergebnis').hidden);
        await seite.evaluate((offen) => offen.forEach((id) => {
            document.getElementById(id).open = true;
        }), b.offen);
        await seite.screenshot({ path: join(WURZEL, 'docs', b.datei), fullPage: !b.mobil });
        if (fehler.length > 0) {
            throw new Error(fehler.join('\n'));
        }
        await seite.close();
    }
});
