// The practice ("#ueben"): an exercise of the chosen kind and level, the
// pupil's answer checked by the core with the mistake named and the next
// step as a hint, the progress per kind in this browser, and the link to a
// worksheet of the same kind for a class.

import { blattAdresse } from './ansicht.mjs';
import { fortschrittVon, loescheFortschritt, zaehleAufgabe } from './fortschritt.mjs';
import { setzeText } from './ueberstrich.mjs';
import { ladeQuotiva, ladeSeitenhilfen } from './quotiva.mjs';

// Exercises drawn at once from one seed; then a new seed.
const VORRAT = 20;

// What each kind asks the pupil to type.
const EINGABEHILFE = {
    bruchZuDezimal: 'Periode mit p oder in Klammern, z. B. 0,1p6 oder 0,1(6)',
    dezimalZuBruch: 'Ein gekürzter Bruch wie 3/4, eine gemischte Zahl wie 1 1/2 oder eine ganze Zahl',
    endlichOderPeriodisch: 'Eine der drei Antworten antippen oder schreiben',
    laengen: 'Zwei Zahlen: erst die Stellen der Vorperiode, dann die der Periode, z. B. 1 1',
};

function element(art, eigenschaften = {}, ...kinder) {
    const e = document.createElement(art);
    for (const [name, wert] of Object.entries(eigenschaften)) {
        if (name === 'text') {
            e.textContent = wert;
        } else if (name in e && typeof wert !== 'string') {
            e[name] = wert;
        } else {
            e.setAttribute(name, wert);
        }
    }
    e.append(...kinder);
    return e;
}

function feld(beschriftung, steuerung) {
    return element('label', {}, beschriftung, steuerung);
}

// A fresh seed for the practice's own exercises.
function neueSaat() {
    const zahlen = crypto.getRandomValues(new Uint32Array(2));
    return Array.from(zahlen, (z) => z.toString(36)).join('');
}

// A level in the select's few words, and what it draws from in a sentence.
function stufenName({ stufe, maxNenner }) {
    return `Stufe ${stufe} (Nenner bis ${maxNenner})`;
}

function stufenText({ minNenner, maxNenner, maxPeriode, vielfaches, auchNegativ }) {
    const werte = auchNegativ ? `Werte von −${vielfaches} bis ${vielfaches}` : vielfaches === 1 ? 'echte Brüche' : `Werte unter ${vielfaches}`;
    return `Nenner ${minNenner} bis ${maxNenner}, Perioden bis ${maxPeriode} Stellen, ${werte}.`;
}

async function kopiere(text) {
    await navigator.clipboard.writeText(text);
}

// Builds the practice into `ort` and gives it the focus.
export async function zeigeUeben(ort) {
    const [q, h] = await Promise.all([ladeQuotiva(), ladeSeitenhilfen()]);
    const angebot = h.uebungsarten();
    const titel = Object.fromEntries(angebot.arten.map(({ name, titel: t }) => [name, t]));

    const artWahl = element('select', { id: 'ueben-art' },
        ...angebot.arten.map(({ name, titel: t }) => new Option(t, name)));
    const stufeWahl = element('select', { id: 'ueben-stufe' },
        ...angebot.stufen.map((s) => new Option(stufenName(s), String(s.stufe))));
    const stufeHilfe = element('p', { id: 'ueben-stufe-hilfe', class: 'hinweis' });
    stufeWahl.setAttribute('aria-describedby', stufeHilfe.id);
    const neu = element('button', { type: 'button', id: 'ueben-neu', text: 'Neue Aufgabe' });

    const frage = element('p', { id: 'ueben-frage', class: 'frage' });
    const antwort = element('input', {
        id: 'ueben-antwort', type: 'text', autocomplete: 'off', autocapitalize: 'off', spellcheck: 'false',
        enterkeyhint: 'done', 'aria-describedby': 'ueben-eingabehilfe',
    });
    const eingabehilfe = element('p', { id: 'ueben-eingabehilfe', class: 'hinweis' });
    // The three answers of endlichOderPeriodisch at a tap, for a phone.
    const woerter = element('div', { class: 'felder woerter', hidden: true },
        ...angebot.entwicklungsarten.map((wort) => {
            const b = element('button', { type: 'button', class: 'wort', text: wort });
            b.addEventListener('click', () => {
                antwort.value = wort;
                formular.requestSubmit();
            });
            return b;
        }));
    const pruefen = element('button', { type: 'submit', text: 'Prüfen' });
    const formular = element('form', { id: 'ueben-formular', class: 'karte aufgabe', novalidate: '' },
        element('h3', { text: 'Aufgabe' }),
        frage,
        element('label', { for: 'ueben-antwort', text: 'Deine Antwort' }),
        element('div', { class: 'zeile' }, antwort, pruefen),
        woerter,
        eingabehilfe);

    const urteil = element('p', { id: 'ueben-urteil', class: 'urteil' });
    const tipp = element('p', { id: 'ueben-tipp', class: 'tipp' });
    const weiter = element('button', { type: 'button', id: 'ueben-weiter', text: 'Nächste Aufgabe', hidden: true });
    const pruefung = element('div', { id: 'ueben-pruefung', role: 'status', 'aria-live': 'polite' }, urteil, tipp);

    const stand = element('ul', { id: 'ueben-stand', class: 'stand' });
    const loeschen = element('button', { type: 'button', id: 'ueben-loeschen', text: 'Fortschritt löschen' });
    const fortschritt = element('section', { class: 'karte', 'aria-labelledby': 'ueben-stand-titel' },
        element('h3', { id: 'ueben-stand-titel', text: 'Dein Fortschritt' }),
        element('p', { class: 'hinweis', text: 'Nur in diesem Browser gespeichert; nichts verlässt das Gerät.' }),
        stand, loeschen);

    const anzahl = element('input', {
        id: 'ueben-anzahl', type: 'number', inputmode: 'numeric', min: String(angebot.anzahl.min),
        max: String(angebot.anzahl.max), value: '10',
    });
    const saat = element('input', { id: 'ueben-saat', type: 'text', autocomplete: 'off', value: 'klasse' });
    const link = element('a', { id: 'ueben-blatt-link', text: 'Arbeitsblatt öffnen' });
    const linkKopieren = element('button', { type: 'button', id: 'ueben-link-kopieren', text: 'Link kopieren' });
    const linkMeldung = element('p', { id: 'ueben-link-meldung', class: 'hinweis', 'aria-live': 'polite' });
    const blatt = element('details', { class: 'karte', id: 'ueben-blatt-teil' },
        element('summary', {}, element('h3', { text: 'Arbeitsblatt für die Klasse' })),
        element('p', { class: 'hinweis', text: 'Aufgaben der gewählten Art und Stufe zum Drucken, danach auf neuer '
            + 'Seite die Lösungen mit Rechenweg. Dieselbe Saat gibt dasselbe Blatt: der Link bringt es wieder.' }),
        element('div', { class: 'felder' }, feld('Anzahl', anzahl), feld('Saat', saat)),
        element('div', { class: 'felder' }, link, linkKopieren),
        linkMeldung);

    ort.replaceChildren(element('section', { id: 'ueben', class: 'ueben', 'aria-labelledby': 'ueben-titel' },
        element('p', { class: 'zurueck' }, element('a', { href: '#', text: '← Zum Umrechnen' })),
        element('h2', { id: 'ueben-titel', tabindex: '-1', text: 'Üben' }),
        element('p', { class: 'hinweis', text: 'Quotiva stellt Aufgaben, prüft jede Antwort genau und sagt, was '
            + 'nicht stimmt – mit einem Tipp für den nächsten Schritt.' }),
        element('div', { class: 'felder' }, feld('Aufgabenart', artWahl), feld('Stufe', stufeWahl), neu),
        stufeHilfe,
        formular, pruefung, weiter, fortschritt, blatt));

    let vorrat = [];
    let aufgabe = null;
    let gezaehlt = false;

    const zeigeStand = () => {
        stand.replaceChildren(...angebot.arten.map(({ name }) => {
            const { aufgaben, ersterVersuch } = fortschrittVon(name);
            return element('li', {}, element('strong', { text: `${titel[name]}: ` }), aufgaben === 0
                ? 'noch keine Aufgabe'
                : `${aufgaben} ${aufgaben === 1 ? 'Aufgabe' : 'Aufgaben'}, ${ersterVersuch} beim ersten Versuch richtig`);
        }));
    };

    const zeigeLink = () => {
        const zahl = Math.min(angebot.anzahl.max, Math.max(angebot.anzahl.min, Math.trunc(Number(anzahl.value)) || 10));
        link.href = blattAdresse(artWahl.value, stufeWahl.value, zahl, saat.value);
        linkMeldung.textContent = '';
    };

    const naechste = ({ fokus = true } = {}) => {
        if (vorrat.length === 0) {
            vorrat = q.erzeugeAufgaben(artWahl.value, stufeWahl.value, VORRAT, neueSaat());
        }
        aufgabe = vorrat.shift();
        gezaehlt = false;
        setzeText(frage, aufgabe.frage);
        eingabehilfe.textContent = EINGABEHILFE[aufgabe.art] ?? '';
        woerter.hidden = aufgabe.art !== 'endlichOderPeriodisch';
        antwort.value = '';
        antwort.removeAttribute('aria-invalid');
        urteil.textContent = '';
        urteil.className = 'urteil';
        tipp.textContent = '';
        weiter.hidden = true;
        if (fokus) {
            antwort.focus();
        }
    };

    const zeigeStufe = () => {
        stufeHilfe.textContent = stufenText(angebot.stufen[stufeWahl.selectedIndex]);
    };

    const neuBeginnen = () => {
        vorrat = [];
        zeigeStufe();
        zeigeLink();
        naechste();
    };

    formular.addEventListener('submit', (ereignis) => {
        ereignis.preventDefault();
        if (antwort.value.trim() === '') {
            urteil.textContent = 'Bitte zuerst eine Antwort eingeben.';
            urteil.className = 'urteil falsch';
            tipp.textContent = '';
            antwort.focus();
            return;
        }
        const p = q.pruefeAntwort(aufgabe, antwort.value);
        setzeText(urteil, p.text);
        urteil.className = `urteil ${p.richtig ? 'richtig' : 'falsch'}`;
        if (p.hinweis) {
            tipp.replaceChildren(element('strong', { text: 'Tipp: ' }), ...setzeText(element('span'), p.hinweis).childNodes);
        } else {
            tipp.textContent = '';
        }
        // The first readable answer counts; an unreadable one may be typed again.
        if (!gezaehlt && p.fehler !== 'unlesbar') {
            gezaehlt = true;
            zaehleAufgabe(aufgabe.art, p.richtig);
            zeigeStand();
        }
        if (p.richtig) {
            antwort.removeAttribute('aria-invalid');
            weiter.hidden = false;
            weiter.focus();
        } else {
            antwort.setAttribute('aria-invalid', 'true');
            antwort.select();
        }
    });

    artWahl.addEventListener('change', neuBeginnen);
    stufeWahl.addEventListener('change', neuBeginnen);
    neu.addEventListener('click', () => naechste());
    weiter.addEventListener('click', () => naechste());
    loeschen.addEventListener('click', () => {
        loescheFortschritt();
        zeigeStand();
    });
    anzahl.addEventListener('input', zeigeLink);
    saat.addEventListener('input', zeigeLink);
    linkKopieren.addEventListener('click', async () => {
        zeigeLink();
        try {
            await kopiere(link.href);
            linkMeldung.textContent = 'Link in die Zwischenablage kopiert.';
        } catch {
            linkMeldung.textContent = `Nicht kopiert; der Link lautet: ${link.href}`;
        }
    });

    zeigeStand();
    zeigeStufe();
    zeigeLink();
    naechste({ fokus: false });
    ort.querySelector('#ueben-titel').focus();
}
