// A worksheet for a class ("#blatt=ART,STUFE,ANZAHL,SAAT"): the exercises
// with room for the answers, then, on a new printed page, "Lösungen" with
// each answer and its Rechenweg. The core draws them from the seed, so the
// same link gives the same sheet, here and in `quotiva-cli --blatt`.

import { setzeTitel } from './ansicht.mjs';
import { setzeText } from './ueberstrich.mjs';
import { ladeSeitenhilfen } from './quotiva.mjs';

function element(art, klasse, text) {
    const e = document.createElement(art);
    if (klasse) {
        e.className = klasse;
    }
    if (text !== undefined) {
        setzeText(e, text);
    }
    return e;
}

// The way to an answer: a written division or an equation method keeps its
// columns; an explanation is a list of its lines, each with its title.
const GERECHNET = ['bruchZuDezimal', 'dezimalZuBruch'];

function loesungsweg(art, zeilen) {
    if (GERECHNET.includes(art)) {
        const weg = element('pre', 'weg', zeilen.join('\n'));
        weg.setAttribute('aria-label', 'Rechenweg');
        weg.tabIndex = 0;
        return weg;
    }
    const liste = element('ul', 'weg-erklaerung');
    for (const zeile of zeilen) {
        const li = element('li');
        const trenner = zeile.indexOf(': ');
        if (trenner > 0) {
            li.append(element('strong', '', zeile.slice(0, trenner + 1)), ' ');
        }
        li.append(...element('span', '', trenner > 0 ? zeile.slice(trenner + 2) : zeile).childNodes);
        liste.append(li);
    }
    return liste;
}

function knopf(text, id) {
    const b = document.createElement('button');
    b.type = 'button';
    b.id = id;
    b.textContent = text;
    return b;
}

function link(text, href) {
    const a = document.createElement('a');
    a.href = href;
    a.textContent = text;
    return a;
}

// Builds the sheet `angabe` describes into `ort`, or says why there is none.
export async function zeigeBlatt(ort, angabe) {
    const h = await ladeSeitenhilfen();
    const leiste = element('div', 'felder nur-bildschirm');
    const zurueck = element('p', 'zurueck nur-bildschirm');
    zurueck.append(link('← Zum Üben', '#ueben'));
    let blatt;
    setzeTitel('Arbeitsblatt');
    try {
        blatt = h.blatt(angabe);
    } catch (fehler) {
        const titel = element('h2', '', 'Arbeitsblatt');
        titel.tabIndex = -1;
        const meldung = element('p', 'fehler', `Dieses Arbeitsblatt gibt es nicht: ${fehler.message}.`);
        meldung.id = 'blatt-fehler';
        const beispiel = element('p', 'hinweis', 'Ein Arbeitsblatt hat die Adresse #blatt=ART,STUFE,ANZAHL,SAAT, '
            + 'zum Beispiel #blatt=bruchZuDezimal,2,10,klasse7.');
        ort.replaceChildren(element('section', 'blatt'));
        ort.firstChild.append(zurueck, titel, meldung, beispiel);
        titel.focus();
        return;
    }

    setzeTitel(`Arbeitsblatt: ${blatt.titel}, Stufe ${blatt.stufe}`);
    const drucken = knopf('Drucken', 'blatt-drucken');
    drucken.addEventListener('click', () => window.print());
    const kopieren = knopf('Link kopieren', 'blatt-link-kopieren');
    const meldung = element('p', 'hinweis nur-bildschirm');
    meldung.setAttribute('aria-live', 'polite');
    kopieren.addEventListener('click', async () => {
        try {
            await navigator.clipboard.writeText(location.href);
            meldung.textContent = 'Link in die Zwischenablage kopiert.';
        } catch {
            meldung.textContent = `Nicht kopiert; der Link lautet: ${location.href}`;
        }
    });
    leiste.append(drucken, kopieren);

    const titel = element('h2', 'blatt-titel', blatt.titel);
    titel.id = 'blatt-titel';
    titel.tabIndex = -1;
    const angaben = element('p', 'blatt-angaben',
        `Stufe ${blatt.stufe} · ${blatt.anzahl} ${blatt.anzahl === 1 ? 'Aufgabe' : 'Aufgaben'} · Saat „${blatt.saat}“`);
    const name = element('p', 'blatt-name', 'Name: ____________________   Datum: __________');

    const aufgaben = element('ol', 'blatt-aufgaben');
    aufgaben.id = 'blatt-aufgaben';
    const loesungen = element('ol', 'blatt-loesungen');
    for (const a of blatt.aufgaben) {
        const frage = element('li', '', a.frage);
        frage.append(element('div', 'antwortplatz'));
        aufgaben.append(frage);

        const loesung = element('li');
        loesung.append(element('p', 'loesung', a.loesung));
        loesung.append(loesungsweg(blatt.art, a.weg));
        loesungen.append(loesung);
    }
    const teilLoesungen = element('section', 'blatt-loesungsteil');
    teilLoesungen.id = 'blatt-loesungen';
    teilLoesungen.setAttribute('aria-labelledby', 'blatt-loesungen-titel');
    const loesungenTitel = element('h2', '', 'Lösungen');
    loesungenTitel.id = 'blatt-loesungen-titel';
    teilLoesungen.append(loesungenTitel, element('p', 'blatt-angaben', `${blatt.titel} · ${angaben.textContent}`), loesungen);

    const seite = element('section', 'blatt');
    seite.id = 'blatt';
    seite.setAttribute('aria-labelledby', 'blatt-titel');
    seite.append(zurueck, leiste, meldung, titel, angaben, name, aufgaben, teilLoesungen);
    ort.replaceChildren(seite);
    titel.focus();
}
