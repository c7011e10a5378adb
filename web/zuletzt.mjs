// "Zuletzt": the latest inputs that gave an answer, kept only in this
// browser (localStorage), the newest first, each taken again by a tap.
// Where the browser keeps nothing (a private window, storage switched off
// or full) the list is simply not shown.

const SCHLUESSEL = 'quotiva-zuletzt';
const HOECHSTENS = 10;
// A longer input (a pasted expansion) is not kept: it would fill the
// storage and make an unreadable button.
const LAENGSTE_EINGABE = 500;

function speicher() {
    try {
        return window.localStorage;
    } catch {
        return null;
    }
}

// The kept list, or null when there is no storage to keep one in.
function liesListe() {
    const ablage = speicher();
    if (!ablage) {
        return null;
    }
    try {
        const liste = JSON.parse(ablage.getItem(SCHLUESSEL) ?? '[]');
        return Array.isArray(liste) ? liste.filter((e) => typeof e === 'string').slice(0, HOECHSTENS) : [];
    } catch (fehler) {
        // Unreadable contents are started afresh; no storage at all is none.
        return fehler instanceof SyntaxError ? [] : null;
    }
}

// Writes the list; false when the browser refuses.
function schreibeListe(liste) {
    const ablage = speicher();
    try {
        if (liste.length === 0) {
            ablage.removeItem(SCHLUESSEL);
        } else {
            ablage.setItem(SCHLUESSEL, JSON.stringify(liste));
        }
        return true;
    } catch {
        return false;
    }
}

// The list after `eingabe` was taken: it first, no second copy, at most
// HOECHSTENS. Blanks around an input do not make it another.
export function mitEingabe(liste, eingabe) {
    if (eingabe.length > LAENGSTE_EINGABE) {
        return liste;
    }
    const text = eingabe.trim();
    if (text === '') {
        return liste;
    }
    return [text, ...liste.filter((e) => e !== text)].slice(0, HOECHSTENS);
}

// Shows the list in `teil` (a section holding the list `liste` and the
// button `loeschen`, after which the focus goes to `feld`); a tap on an
// entry calls `nehmen(text)`. Returns the function that records an input
// once it gave an answer.
export function verbindeZuletzt({ teil, liste, loeschen, feld, nehmen }) {
    const zeige = (eintraege) => {
        liste.replaceChildren(...(eintraege ?? []).map((text) => {
            const li = document.createElement('li');
            const knopf = document.createElement('button');
            knopf.type = 'button';
            knopf.textContent = text;
            knopf.title = text;
            knopf.addEventListener('click', () => nehmen(text));
            li.append(knopf);
            return li;
        }));
        teil.hidden = !eintraege || eintraege.length === 0;
    };

    loeschen.addEventListener('click', () => {
        zeige(schreibeListe([]) ? [] : null);
        feld.focus();
    });
    // Another tab of the page changed the list.
    window.addEventListener('storage', (ereignis) => {
        if (ereignis.key === SCHLUESSEL || ereignis.key === null) {
            zeige(liesListe());
        }
    });
    zeige(liesListe());

    return (eingabe) => {
        const vorher = liesListe();
        if (!vorher) {
            return;
        }
        const nachher = mitEingabe(vorher, eingabe);
        if (nachher !== vorher) {
            zeige(schreibeListe(nachher) ? nachher : null);
        }
    };
}
