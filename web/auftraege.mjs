// The page's side of the worker that runs the core: every request is a
// promise, answered in order. Cancelling ends the worker, whatever it is
// doing, and starts a fresh one; the requests it still had fail with
// Abgebrochen.

export class Abgebrochen extends Error {
    constructor() {
        super('abgebrochen');
    }
}

// A longer text goes to the worker in pieces of this many characters, one
// task each: a string of megabytes cloned at once blocked the page for a
// tenth of a second and more.
const STUECK = 65536;

export class Rechner {
    constructor() {
        this.naechste = 1;
        this.starte();
    }

    starte() {
        this.offen = new Map();
        this.worker = new Worker(new URL('./rechner.mjs', import.meta.url), { type: 'module' });
        this.worker.onmessage = ({ data }) => {
            const auftrag = this.offen.get(data.id);
            if (!auftrag) {
                return;
            }
            if ('zwischen' in data) {
                auftrag.zwischen?.(data.zwischen);
                return;
            }
            this.offen.delete(data.id);
            if ('fehler' in data) {
                const fehler = new Error(data.fehler);
                fehler.position = data.position;
                auftrag.abgelehnt(fehler);
            } else {
                auftrag.erfuellt(data.ergebnis);
            }
        };
        // The worker itself failed (its files could not be loaded): every
        // request fails with the reason, and the next one tries anew.
        this.worker.onerror = (ereignis) => {
            ereignis.preventDefault();
            this.beende(new Error('Die Rechnung konnte nicht geladen werden. Bitte die Seite neu laden.'));
            this.starte();
        };
    }

    // Asks the worker for `art` with `daten`; `zwischen` receives what it
    // reports on the way (the progress of a long task).
    auftrag(art, daten, zwischen) {
        const id = this.naechste++;
        return new Promise((erfuellt, abgelehnt) => {
            this.offen.set(id, { erfuellt, abgelehnt, zwischen });
            this.sende(id, art, daten);
        });
    }

    // The worker joins the pieces of a long text ({id, name, stueck}) when
    // the request itself comes.
    async sende(id, art, daten) {
        const worker = this.worker;
        const kurz = { ...daten };
        for (const [name, wert] of Object.entries(daten)) {
            if (typeof wert !== 'string' || wert.length <= STUECK) {
                continue;
            }
            delete kurz[name];
            for (let i = 0; i < wert.length; i += STUECK) {
                if (worker !== this.worker) {
                    return;
                }
                worker.postMessage({ id, name, stueck: wert.slice(i, i + STUECK) });
                await new Promise((weiter) => setTimeout(weiter, 0));
            }
        }
        if (worker === this.worker) {
            worker.postMessage({ id, art, daten: kurz });
        }
    }

    abbrechen() {
        this.beende(new Abgebrochen());
        this.starte();
    }

    beende(grund) {
        this.worker.terminate();
        for (const { abgelehnt } of this.offen.values()) {
            abgelehnt(grund);
        }
        this.offen.clear();
    }
}
