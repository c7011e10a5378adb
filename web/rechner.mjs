// The worker that runs the core for the page, so that no computation, not
// even a million-digit period or a download of 10^8 digits, holds up what
// the page shows. Each message {id, art, daten} is answered with
// {id, ergebnis} or {id, fehler}; a long task reports {id, zwischen} on
// the way.

import { fuehreAus } from './rechnen.mjs';

self.onmessage = async ({ data: { id, art, daten } }) => {
    try {
        const ergebnis = await fuehreAus(art, daten, (zwischen) => self.postMessage({ id, zwischen }));
        self.postMessage({ id, ergebnis });
    } catch (fehler) {
        self.postMessage({ id, fehler: fehler instanceof Error ? fehler.message : String(fehler), position: fehler?.position });
    }
};
