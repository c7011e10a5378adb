// The page: one field, Enter, and everything Quotiva knows about its value.
// A short result is computed here (rechnen.mjs); long work runs in workers
// (rechner.mjs), so the page never waits for it.

import { Abgebrochen, Rechner } from './auftraege.mjs';
import { istAnsicht, verlasseAnsicht, zeigeAnsicht } from './ansicht.mjs';
import { Eingabefeld } from './eingabefeld.mjs';
import { fuehreAus, ZuLang } from './rechnen.mjs';
import { MAX_BASIS, MIN_BASIS } from './quotiva.mjs';
import { zeigeRechnung } from './rechnung.mjs';
import { rechenwegKopie, zeigeRechenweg } from './rechenwegtafel.mjs';
import { inWorten, ziffernZahl } from './sprechen.mjs';
import { verbindeZuletzt } from './zuletzt.mjs';
import { verbindeLinkKopieren } from './linkkopieren.mjs';
import { verbindeDrucken } from './drucken.mjs';
import { mitUeberstrich } from './ueberstrich.mjs';
import { bruchText } from './bruchtext.mjs';

const $ = (id) => document.getElementById(id);

// The field's text, which may be longer than what the field shows.
let eingabe = null;

// A period up to this many digits is shown whole, a longer one by this
// many digits at its start and at its end, the whole being offered as copy
// and download. Digits after the comma are grouped by fives once there are
// more than GRUPPIEREN of them.
const PERIODE_GANZ = 40;
const PERIODE_RAND = 20;
const GRUPPE = 5;
const GRUPPIEREN = 12;

// The worker for everything that may take long, started once the first
// result is shown (or when first needed); downloads run in a second one,
// so the page keeps answering.
let rechnerWorker = null;
const rechner = () => {
    rechnerWorker ??= new Rechner();
    return rechnerWorker;
};
let lader = null;
// Records an input that gave an answer in "Zuletzt".
let merkeEingabe = () => {};

// The fraction of the result on display, as decimal strings.
let aktuell = null;
// Only the answer to the latest request is shown.
let anfrageNummer = 0;

const ZIFFERZEICHEN = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ';

// A count of digits in words: "1 Ziffer", "1.000 Ziffern".
const ziffernText = (anzahl) => `${ziffernZahl(anzahl)} ${String(anzahl) === '1' ? 'Ziffer' : 'Ziffern'}`;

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

// The address of what is shown now, the input or a failure alike, so that
// Back returns to the one before.
function merkeAdresse(text) {
    if (ausAdresse(location.hash) !== text) {
        const eigene = text !== '' && text.length <= ADRESSE_HOECHSTENS && !istAnsicht(alsAdresse(text));
        history.pushState(null, '', eigene ? alsAdresse(text) : location.pathname);
    }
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
        zeigeRechnung(null);
        werkzeuge();
    }
}

// Digits in groups of five, parted by thin spaces, at which a line may break.
function inGruppen(ziffern) {
    if (ziffern.length <= GRUPPIEREN) {
        return ziffern;
    }
    const gruppen = [];
    for (let i = 0; i < ziffern.length; i += GRUPPE) {
        gruppen.push(ziffern.slice(i, i + GRUPPE));
    }
    return gruppen.join('\u2009');
}

// The notation as a school book writes it, the period overlined; a long
// period by its start and end.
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
        const [ganz, vorperiode = null] = vor.split(',');
        const lang = periode !== null && periode.length > PERIODE_GANZ;
        const schreibe = (text, klasse, ziel = sichtbar) => {
            const teil = document.createElement('span');
            if (klasse) {
                teil.className = klasse;
            }
            teil.append(text);
            ziel.append(teil);
            return teil;
        };
        schreibe(vorperiode === null ? ganz : `${ganz},${inGruppen(vorperiode)}`);
        if (lang) {
            const ueberstrichen = schreibe(inGruppen(periode.slice(0, PERIODE_RAND)), 'periode');
            const weggelassen = ziffernZahl(periode.length - 2 * PERIODE_RAND);
            schreibe(`… (${weggelassen} Ziffern) …`, 'auslassung', ueberstrichen);
            ueberstrichen.append(inGruppen(periode.slice(-PERIODE_RAND)));
        } else if (periode !== null) {
            schreibe(inGruppen(periode), 'periode');
        }
        gesprochen.textContent = inWorten(notation);
        hinweis.textContent = lang
            ? `Die Schreibweise hat ${ziffernZahl(notation.length)} Zeichen; hier stehen Anfang und Ende der Periode. `
              + 'Ganz gibt es sie unter „Kopieren“ und „Herunterladen“.'
            : `In Quotivas Schreibweise: ${notation}`;
    }
    ziel.append(sichtbar, gesprochen);
    // A wide screen sizes the digits by their count (breit.css).
    ziel.style.setProperty('--zeichen', String(sichtbar.textContent.length));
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

// The simplest fractions found, as the announcement names them.
function sucheInWorten(suche) {
    return Object.entries(suche)
        .filter(([, teil]) => teil.wert)
        .map(([lesart, teil]) => `${lesart}: ${bruchText(teil.wert.zaehler, teil.wert.nenner)}`)
        .join(', ');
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
            knopf.addEventListener('click', () => nimm(bruch));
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
    const bruch = bruchText(antwort.zaehler, antwort.nenner);
    $('bruch').textContent = bruch;
    // An improper fraction with its mixed number beside it: 22/7 = 3 1/7.
    $('gemischt').textContent = ` = ${antwort.gemischt}`;
    zeige($('gemischt'), antwort.gemischt !== bruch);
    $('vorperiode').textContent = antwort.vorperiode === '0' ? 'keine' : ziffernText(antwort.vorperiode);
    $('periode').textContent = antwort.periode === '0' ? 'keine' : ziffernText(antwort.periode);
    $('laenge').textContent = `${ziffernZahl(antwort.laenge)} Zeichen`;
    $('naeherung').textContent = antwort.naeherung;

    zeigeErklaerung(antwort.erklaerung);
    zeigeRechenweg($('rechenweg'), antwort, (bruch) => fuehreAus('rechenwegBilder', bruch));
    zeigeSuche(antwort.suche);
    zeigeRechnung(antwort.rechnung ?? null);
    $('basis-info').textContent = '';
    $('ziffer').textContent = '';
    $('laden-status').textContent = '';

    // Announced once the whole result, tools included, is there.
    const worte = antwort.notation === null ? `ungefähr ${inWorten(antwort.naeherung)}` : inWorten(antwort.notation);
    const gefunden = antwort.suche ? sucheInWorten(antwort.suche) : '';
    // An integer is said once, not as "der Bruch 7".
    ergebnisTeile(true, () => ansagen((antwort.eingabe.art === 'bruch' || !bruch.includes('/')
        ? `Ergebnis: ${worte}.`
        : `Ergebnis: der Bruch ${bruch}, ${worte}.`)
        + (gefunden ? ` Einfachste Brüche hinter den Ziffern, ${gefunden}.` : '')));
}

// Digits too long for an exact fraction in 64 bits: no result card, only
// the fractions behind them, rounded and cut.
function zeigeNurSuche(antwort) {
    aktuell = null;
    ergebnisTeile(false);
    zeigeSuche(antwort.suche, true);
    ansagen(`${$('suche-zu-lang').textContent.replace(/\s+/g, ' ')} ${sucheInWorten(antwort.suche)}.`);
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

// No result and no request on its way.
function leere() {
    aktuell = null;
    ergebnisTeile(false);
    $('ansage').textContent = '';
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
        merkeEingabe(text);
        if (adresse) {
            merkeAdresse(text);
        }
    } catch (fehler) {
        if (nummer !== anfrageNummer || fehler instanceof Abgebrochen) {
            return;
        }
        leere();
        // Read out by #fehler, an alert; the announcement stays silent.
        meldeFehler(fehler.message, fehler.position);
        if (adresse) {
            merkeAdresse(text);
        }
    } finally {
        clearTimeout(wartet);
        if (nummer === anfrageNummer) {
            zeige($('status'), false);
        }
    }
}

// An input offered on the page (a fraction behind digits, a recent one)
// taken into the field and computed.
function nimm(text) {
    eingabe.text = text;
    $('eingabe').focus();
    berechne(text);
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
            status.textContent = `${ziffernZahl(geschrieben)} von ${ziffernText(gesamt)} geschrieben …`;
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

    eingabe = new Eingabefeld($('eingabe'), $('eingabe-lang'), loescheFehler);
    $('formular').addEventListener('submit', (ereignis) => {
        ereignis.preventDefault();
        // Tapped "Rechnen": the field again, where an error's caret shows.
        $('eingabe').focus();
        berechne(eingabe.text);
    });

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
        }, () => `Basis ${basis} (Vorperiode ${ziffernText(laengen.vorperiode)}, Periode ${ziffernText(laengen.periode)}):`);
    });
    $('rechenweg-kopieren').addEventListener('click', async () => {
        try {
            await kopiere(rechenwegKopie());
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
        if (stelle === '') {
            $('ziffer').textContent = 'Bitte eine Stelle nach dem Komma eingeben: 1 für die erste Ziffer, 2 für die zweite, …';
            return;
        }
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

    merkeEingabe = verbindeZuletzt({
        teil: $('zuletzt'),
        liste: $('zuletzt-liste'),
        loeschen: $('zuletzt-loeschen'),
        feld: $('eingabe'),
        nehmen: nimm,
    });
    verbindeLinkKopieren($('link-kopieren'), $('link-meldung'), kopiere);
    verbindeDrucken();

    // Back and forward, and a link followed to another result.
    // Back to the first entry, which had none, empties the page.
    window.addEventListener('popstate', () => {
        if (istAnsicht(location.hash)) {
            zeigeAnsicht(location.hash);
            return;
        }
        verlasseAnsicht();
        const text = ausAdresse(location.hash);
        eingabe.text = text;
        if (text !== '') {
            berechne(text, { adresse: false });
        } else {
            ++anfrageNummer;
            leere();
            loescheFehler();
            zeige($('status'), false);
        }
    });

    const start = ausAdresse(location.hash);
    if (istAnsicht(location.hash)) {
        zeigeAnsicht(location.hash);
    } else if (start !== '') {
        eingabe.text = start;
        berechne(start, { adresse: false });
    }
    if (!istAnsicht(location.hash)) {
        $('eingabe').focus();
    }

    if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
        nachDemBild(() => navigator.serviceWorker.register('vorrat.js').catch(() => {
            // Without it the page works as well, only not offline.
        }));
    }
}

verbinde();
