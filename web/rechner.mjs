// The worker that runs the core for the page, so that no computation, not
// even a million-digit period or a download of 10^8 digits, holds up what
// the page shows. Each message {id, art, daten} is answered with
// {id, ergebnis} or {id, fehler}; a long task reports {id, zwischen} on
// the way.

import { fuehreAus } from './rechnen.mjs';

// The pieces of long texts, by request and name, until the request comes.
const stuecke = new Map();

self.onmessage = async ({ data }) => {
    if ('stueck' in data) {
        const texte = stuecke.get(data.id) ?? {};
        (texte[data.name] ??= []).push(data.stueck);
        stuecke.set(data.id, texte);
        return;
    }
    const { id, art, daten } = data;
    for (const [name, teile] of Object.entries(stuecke.get(id) ?? {})) {
        daten[name] = teile.join('');
    }
    stuecke.delete(id);
    try {
        const ergebnis = await fuehreAus(art, daten, (zwischen) => self.postMessage({ id, zwischen }));
        self.postMessage({ id, ergebnis });
    } catch (fehler) {
        self.postMessage({ id, fehler: fehler instanceof Error ? fehler.message : String(fehler), position: fehler?.position });
    }
};
