// The page: one field, Enter, and everything Quotiva knows about its value.
// A short result is computed here (rechnen.mjs); long work runs in workers
// (rechner.mjs), so the page never waits for it.

import { Abgebrochen, Rechner } from './auftraege.mjs';
import { fuehreAus, ZuLang } from './rechnen.mjs';
import { MAX_BASIS, MIN_BASIS } from './quotiva.mjs';
import { inWorten, ziffernZahl } from './sprechen.mjs';
import { mitUeberstrich } from './ueberstrich.mjs';
import { bruchText } from './bruchtext.mjs';

const $ = (id) => document.getElementById(id);

// Notations up to this many characters are shown whole; longer ones by
// their start and end, the whole being offered as copy and download.
const GANZ_ZEIGEN = 4000;
const ANFANG_ZEIGEN = 2000;
const ENDE_ZEIGEN = 200;

// The worker for everything that may take long, started once the first
// result is shown (or when first needed); downloads run in a second one,
// so the page keeps answering.
let rechnerWorker = null;
const rechner = () => {
    rechnerWorker ??= new Rechner();
    return rechnerWorker;
};
let lader = null;

// The fraction of the result on display, as decimal strings.
let aktuell = null;
// Only the answer to the latest request is shown.
let anfrageNummer = 0;

const ZIFFERZEICHEN = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ';

// Runs `arbeit` once the next frame is painted, so that what is only
// prepared (the worker, the offline copy) never holds up a result.
function nachDemBild(arbeit) {
    requestAnimationFrame(() => setTimeout(arbeit, 0));
}

function zeige(element, sichtbar) {
    element.hidden = !sichtbar;
}

function ansagen(text) {
    // A changed text is announced; the same text twice would not be.
    $('ansage').textContent = '';
    requestAnimationFrame(() => {
        $('ansage').textContent = text;
    });
}

// The address holds the input, so that a result can be sent as a link;
// an input longer than this is left out of it.
const ADRESSE_HOECHSTENS = 2000;

function alsAdresse(text) {
    return '#' + encodeURI(text).replace(/#/g, '%23');
}

function ausAdresse(hash) {
    const roh = hash.replace(/^#/, '');
    try {
        return decodeURIComponent(roh);
    } catch {
        return roh;
    }
}

// The caret to a byte position of the text's UTF-8, as the core counts.
function zeigeStelle(feld, bytePosition) {
    const bytes = new TextEncoder().encode(feld.value);
    const davor = new TextDecoder().decode(bytes.subarray(0, Math.max(0, bytePosition - 1)));
    const i = Math.min(davor.length, feld.value.length);
    feld.setSelectionRange(i, Math.min(i + 1, feld.value.length));
}

function meldeFehler(text, position) {
    const feld = $('eingabe');
    $('fehler').textContent = text;
    feld.setAttribute('aria-invalid', 'true');
    if (position !== undefined && document.activeElement === feld) {
        zeigeStelle(feld, position);
    }
}

function loescheFehler() {
    $('fehler').textContent = '';
    $('eingabe').removeAttribute('aria-invalid');
}

const WERKZEUGE = ['erklaerung-teil', 'rechenweg-teil', 'kopieren-teil', 'ziffer-teil', 'laden-teil'];
// Counts the changes of what the result parts show: a deferred showing
// that an error or a newer result has overtaken does nothing.
let teileStand = 0;

// The result card at once. The tool cards, closed <details> whose first
// layout as the page completes costs more than the result itself (the
// first result came some 45 ms later with them), follow once the result is
// painted, and `danach` with them.
function ergebnisTeile(sichtbar, danach = () => {}) {
    const stand = ++teileStand;
    zeige($('ergebnis'), sichtbar);
    const werkzeuge = () => {
        if (stand !== teileStand) {
            return;
        }
        for (const id of WERKZEUGE) {
            zeige($(id), sichtbar);
        }
        danach();
    };
    if (sichtbar) {
        nachDemBild(werkzeuge);
    } else {
        zeige($('suche'), false);
        werkzeuge();
    }
}

// The notation as a school book writes it, the period overlined; a long one
// by its start and end.
function zeigeNotation(antwort) {
    const ziel = $('notation');
    const hinweis = $('notation-hinweis');
    ziel.replaceChildren();
    const sichtbar = document.createElement('span');
    sichtbar.setAttribute('aria-hidden', 'true');
    const gesprochen = document.createElement('span');
    gesprochen.className = 'nur-vorlesen';

    const notation = antwort.notation;
    if (notation === null) {
        sichtbar.textContent = antwort.naeherung + '…';
        gesprochen.textContent = `ungefähr ${inWorten(antwort.naeherung)}`;
        hinweis.textContent = `Die Periode hat ${ziffernZahl(antwort.periode)} Ziffern – zu viele, um sie zu zeigen. `
            + 'Hier steht der Anfang; jede Ziffer zeigt „Ziffer an Stelle“, die Datei bis 100.000.000 Ziffern „Herunterladen“.';
    } else {
        const [vor, periode = null] = notation.split('p');
        const lang = notation.length > GANZ_ZEIGEN;
        const schreibe = (text, klasse) => {
            const teil = document.createElement('span');
            if (klasse) {
                teil.className = klasse;
            }
            teil.textContent = text;
            sichtbar.append(teil);
        };
        if (!lang) {
            schreibe(vor);
            if (periode !== null) {
                schreibe(periode, 'periode');
            }
        } else {
            schreibe(notation.slice(0, ANFANG_ZEIGEN));
            schreibe(` … ${ziffernZahl(notation.length - ANFANG_ZEIGEN - ENDE_ZEIGEN)} Zeichen … `, 'auslassung');
            schreibe(notation.slice(-ENDE_ZEIGEN));
        }
        gesprochen.textContent = inWorten(notation);
        hinweis.textContent = lang
            ? `Die Schreibweise hat ${ziffernZahl(notation.length)} Zeichen; hier stehen Anfang und Ende. `
              + 'Ganz gibt es sie unter „Kopieren“ und „Herunterladen“.'
            : `In Quotivas Schreibweise: ${notation}`;
    }
    ziel.append(sichtbar, gesprochen);
    zeige(hinweis, true);
}

function zeigeListe(ziel, zeilen) {
    ziel.replaceChildren(...zeilen.map((zeile) => {
        const li = document.createElement('li');
        const trenner = zeile.indexOf(': ');
        if (trenner > 0) {
            const titel = document.createElement('strong');
            titel.textContent = zeile.slice(0, trenner);
            li.append(titel, ...mitUeberstrich(zeile.slice(trenner)));
        } else {
            li.textContent = zeile;
        }
        return li;
    }));
}

// The explanation: the school's lines, and after the line that heads it
// (the only one without ": ") the number theory in its own closed section.
function zeigeErklaerung(erklaerung) {
    const zeilen = erklaerung.wert ?? [erklaerung.meldung];
    const kopf = erklaerung.wert ? zeilen.findIndex((zeile) => !zeile.includes(': ')) : -1;
    zeigeListe($('erklaerung'), kopf < 0 ? zeilen : zeilen.slice(0, kopf));
    zeige($('fortgeschrittene'), kopf >= 0);
    if (kopf >= 0) {
        $('fortgeschrittene-titel').textContent = zeilen[kopf];
        zeigeListe($('erklaerung-fortgeschritten'), zeilen.slice(kopf + 1));
    }
}

// The simplest fractions behind digits without a period; `ohneGenauenWert`
// when the digits had no exact result, which the card then says first.
function zeigeSuche(suche, ohneGenauenWert = false) {
    const liste = $('suche-liste');
    liste.replaceChildren();
    zeige($('suche-zu-lang'), ohneGenauenWert);
    if (!suche) {
        zeige($('suche'), false);
        return;
    }
    for (const [lesart, teil] of Object.entries(suche)) {
        const li = document.createElement('li');
        const name = document.createElement('strong');
        name.textContent = lesart === 'gerundet' ? 'Gerundet' : 'Abgeschnitten';
        li.append(name, ': ');
        if (teil.meldung) {
            li.append(teil.meldung);
        } else {
            const bruch = bruchText(teil.wert.zaehler, teil.wert.nenner);
            const code = document.createElement('code');
            code.textContent = bruch;
            const knopf = document.createElement('button');
            knopf.type = 'button';
            knopf.textContent = 'Übernehmen';
            knopf.setAttribute('aria-label', `${bruch} übernehmen`);
            knopf.addEventListener('click', () => {
                $('eingabe').value = bruch;
                $('eingabe').focus();
                berechne(bruch);
            });
            const erklaerung = document.createElement('div');
            erklaerung.className = 'hinweis';
            erklaerung.replaceChildren(...mitUeberstrich(teil.wert.erklaerung));
            li.append(code, knopf, erklaerung);
        }
        liste.append(li);
    }
    zeige($('suche'), true);
}

function zeigeErgebnis(antwort) {
    aktuell = { zaehler: antwort.zaehler, nenner: antwort.nenner, periode: antwort.periode };
    zeigeNotation(antwort);
    $('bruch').textContent = bruchText(antwort.zaehler, antwort.nenner);
    $('vorperiode').textContent = antwort.vorperiode === '0'
        ? 'keine'
        : `${ziffernZahl(antwort.vorperiode)} ${antwort.vorperiode === '1' ? 'Ziffer' : 'Ziffern'}`;
    $('periode').textContent = antwort.periode === '0'
        ? 'keine'
        : `${ziffernZahl(antwort.periode)} ${antwort.periode === '1' ? 'Ziffer' : 'Ziffern'}`;
    $('laenge').textContent = `${ziffernZahl(antwort.laenge)} Zeichen`;
    $('naeherung').textContent = antwort.naeherung;

    zeigeErklaerung(antwort.erklaerung);
    const rechenweg = antwort.rechenweg;
    $('rechenweg').textContent = rechenweg.wert
        ? rechenweg.wert.join('\n')
        : `Kein Rechenweg: ${rechenweg.meldung}`;
    zeigeSuche(antwort.suche);
    $('basis-info').textContent = '';
    $('ziffer').textContent = '';
    $('laden-status').textContent = '';

    // Announced once the whole result, tools included, is there.
    const worte = antwort.notation === null ? `ungefähr ${inWorten(antwort.naeherung)}` : inWorten(antwort.notation);
    const bruch = bruchText(antwort.zaehler, antwort.nenner);
    ergebnisTeile(true, () => ansagen(antwort.eingabe.art === 'bruch'
        ? `Ergebnis: ${worte}.`
        : `Ergebnis: der Bruch ${bruch}, ${worte}.`));
}

// Digits too long for an exact fraction in 64 bits: no result card, only
// the fractions behind them, rounded and cut.
function zeigeNurSuche(antwort) {
    aktuell = null;
    ergebnisTeile(false);
    zeigeSuche(antwort.suche, true);
    const gefunden = Object.entries(antwort.suche)
        .filter(([, teil]) => teil.wert)
        .map(([lesart, teil]) => `${lesart}: ${bruchText(teil.wert.zaehler, teil.wert.nenner)}`);
    ansagen(`${$('suche-zu-lang').textContent.replace(/\s+/g, ' ')} ${gefunden.join(', ')}.`);
}

// A short result is computed here at once; a long one in the worker.
async function ergebnis(text) {
    try {
        return await fuehreAus('ergebnis', { text, nurKurz: true });
    } catch (fehler) {
        if (!(fehler instanceof ZuLang)) {
            throw fehler;
        }
        return rechner().auftrag('ergebnis', { text });
    }
}

async function berechne(text, { adresse = true } = {}) {
    const nummer = ++anfrageNummer;
    const wartet = setTimeout(() => zeige($('status'), true), 200);
    try {
        const antwort = await ergebnis(text);
        if (nummer !== anfrageNummer) {
            return;
        }
        loescheFehler();
        if (antwort.eingabe.art === 'ziffern') {
            zeigeNurSuche(antwort);
        } else {
            zeigeErgebnis(antwort);
        }
        nachDemBild(rechner);
        if (adresse && ausAdresse(location.hash) !== text) {
            history.pushState(null, '', text.length <= ADRESSE_HOECHSTENS ? alsAdresse(text) : location.pathname);
        }
    } catch (fehler) {
        if (nummer !== anfrageNummer || fehler instanceof Abgebrochen) {
            return;
        }
        aktuell = null;
        ergebnisTeile(false);
        meldeFehler(fehler.message, fehler.position);
        ansagen(`Fehler: ${fehler.message}`);
    } finally {
        clearTimeout(wartet);
        if (nummer === anfrageNummer) {
            zeige($('status'), false);
        }
    }
}

// The clipboard where the browser allows it, else the old way through a
// selected text.
async function kopiere(text) {
    try {
        await navigator.clipboard.writeText(text);
        return;
    } catch {
        // falls through to the old way
    }
    const feld = document.createElement('textarea');
    feld.value = text;
    feld.setAttribute('readonly', '');
    feld.className = 'nur-vorlesen';
    document.body.append(feld);
    feld.select();
    const gelungen = document.execCommand('copy');
    feld.remove();
    if (!gelungen) {
        throw new Error('Der Browser erlaubt hier kein Kopieren.');
    }
}

async function kopiereMitMeldung(ziel, holen, beschreibung) {
    if (!aktuell) {
        return;
    }
    ziel.textContent = 'Wird geschrieben …';
    try {
        const text = await holen();
        await kopiere(text);
        ziel.textContent = `${beschreibung(text)} in die Zwischenablage kopiert (${ziffernZahl([...text].length)} Zeichen).`;
    } catch (fehler) {
        if (!(fehler instanceof Abgebrochen)) {
            ziel.textContent = `Nicht kopiert: ${fehler.message}`;
        }
    }
}

function fuelleBasen(auswahl, vorgabe) {
    for (let b = MIN_BASIS; b <= MAX_BASIS; ++b) {
        const name = { 2: ' (binär)', 8: ' (oktal)', 10: ' (dezimal)', 16: ' (hexadezimal)' }[b] ?? '';
        auswahl.append(new Option(`${b}${name}`, String(b), b === vorgabe, b === vorgabe));
    }
}

async function ladeHerunter() {
    if (!aktuell) {
        return;
    }
    const { zaehler, nenner } = aktuell;
    const status = $('laden-status');
    const fortschritt = $('laden-fortschritt');
    lader ??= new Rechner();
    zeige($('laden'), false);
    zeige($('laden-abbrechen'), true);
    zeige(fortschritt, true);
    fortschritt.value = 0;
    status.textContent = 'Die Entwicklung wird geschrieben …';
    $('laden-abbrechen').focus();
    try {
        const datei = await lader.auftrag('entwicklung', { zaehler, nenner }, ({ geschrieben, gesamt }) => {
            fortschritt.value = gesamt > 0 ? geschrieben / gesamt : 1;
            status.textContent = `${ziffernZahl(geschrieben)} von ${ziffernZahl(gesamt)} Ziffern geschrieben …`;
        });
        const link = document.createElement('a');
        link.href = URL.createObjectURL(datei);
        link.download = `quotiva-${zaehler}_${nenner}.txt`;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        status.textContent = `Fertig: ${ziffernZahl(datei.size)} Bytes als ${link.download}.`;
    } catch (fehler) {
        status.textContent = fehler instanceof Abgebrochen ? 'Abgebrochen.' : `Nicht geschrieben: ${fehler.message}`;
    } finally {
        zeige($('laden-abbrechen'), false);
        zeige(fortschritt, false);
        zeige($('laden'), true);
        if (document.activeElement === document.body || document.activeElement === null) {
            $('laden').focus();
        }
    }
}

function verbinde() {
    fuelleBasen($('basis'), 2);
    fuelleBasen($('ziffer-basis'), 10);
    ergebnisTeile(false);

    $('formular').addEventListener('submit', (ereignis) => {
        ereignis.preventDefault();
        berechne($('eingabe').value);
    });
    $('eingabe').addEventListener('input', loescheFehler);

    $('form-kopieren').addEventListener('click', () => {
        const form = $('form').value;
        const zeichen = $('zeichen').value;
        kopiereMitMeldung($('basis-info'),
            () => rechner().auftrag('kopie', { ...aktuell, form, zeichen }),
            () => $('form').selectedOptions[0].textContent.replace(/^.*\((.*)\)$/, 'Schreibweise $1:'));
    });
    $('basis-kopieren').addEventListener('click', () => {
        const basis = $('basis').value;
        let laengen = null;
        kopiereMitMeldung($('basis-info'), async () => {
            const antwort = await rechner().auftrag('basis', { ...aktuell, basis });
            laengen = antwort.laengen;
            return antwort.text;
        }, () => `Basis ${basis} (Vorperiode ${ziffernZahl(laengen.vorperiode)}, Periode ${ziffernZahl(laengen.periode)} Ziffern):`);
    });
    $('rechenweg-kopieren').addEventListener('click', async () => {
        try {
            await kopiere($('rechenweg').textContent);
            ansagen('Rechenweg kopiert.');
        } catch (fehler) {
            ansagen(fehler.message);
        }
    });

    $('ziffer-formular').addEventListener('submit', async (ereignis) => {
        ereignis.preventDefault();
        if (!aktuell) {
            return;
        }
        const stelle = $('stelle').value.trim().replace(/[.\s]/g, '');
        const basis = $('ziffer-basis').value;
        try {
            const ziffer = await rechner().auftrag('ziffer', { ...aktuell, stelle, basis });
            $('ziffer').textContent = `Die Ziffer an Stelle ${ziffernZahl(stelle)} nach dem Komma (Basis ${basis}) ist ${ZIFFERZEICHEN[ziffer]}.`;
        } catch (fehler) {
            if (!(fehler instanceof Abgebrochen)) {
                $('ziffer').textContent = fehler.message;
            }
        }
    });

    $('laden').addEventListener('click', ladeHerunter);
    $('laden-abbrechen').addEventListener('click', () => lader?.abbrechen());

    // Back and forward, and a link followed to another result.
    window.addEventListener('popstate', () => {
        const text = ausAdresse(location.hash);
        if (text !== '') {
            $('eingabe').value = text;
            berechne(text, { adresse: false });
        }
    });

    const start = ausAdresse(location.hash);
    if (start !== '') {
        $('eingabe').value = start;
        berechne(start, { adresse: false });
    }
    $('eingabe').focus();

    if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
        nachDemBild(() => navigator.serviceWorker.register('vorrat.js').catch(() => {
            // Without it the page works as well, only not offline.
        }));
    }
}

verbinde();
