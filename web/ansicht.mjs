// The page's other views, each behind an address fragment of its own:
// "#ueben" the practice, "#blatt=ART,STUFE,ANZAHL,SAAT" a worksheet. Every
// other fragment stays an input of the main field. A view's module and
// style sheet are loaded when it is first opened, so the main field's
// first result never waits for them.

const UEBEN = '#ueben';
const BLATT = '#blatt=';

// Whether the fragment `hash` (as location.hash) names a view.
export function istAnsicht(hash) {
    return hash === UEBEN || hash.startsWith(BLATT);
}

// The worksheet's address: kind, level and count as they are, the seed
// encoded so that any text comes back unchanged (its commas kept readable).
export function blattAdresse(art, stufe, anzahl, saat) {
    return `${BLATT}${art},${stufe},${anzahl},${encodeURIComponent(saat).replace(/%2C/g, ',')}`;
}

function blattAngabe(hash) {
    const roh = hash.slice(BLATT.length);
    try {
        return decodeURIComponent(roh);
    } catch {
        return roh;
    }
}

// The page's own title, the views' from it: a printed worksheet and a
// saved one are named after the sheet.
const TITEL = document.title;

export function setzeTitel(name) {
    document.title = `${name} – Quotiva`;
}

let stil = null;

function ladeStil() {
    stil ??= new Promise((fertig) => {
        const link = document.createElement('link');
        link.rel = 'stylesheet';
        link.href = 'ueben.css';
        link.addEventListener('load', fertig);
        link.addEventListener('error', fertig);
        document.head.append(link);
    });
    return stil;
}

function behaelter() {
    let ort = document.getElementById('ansicht');
    if (!ort) {
        ort = document.createElement('div');
        ort.id = 'ansicht';
        document.querySelector('main').prepend(ort);
    }
    return ort;
}

// Only the latest view asked for is shown.
let stand = 0;

// Shows the view `hash` names in place of the main field and its results.
export async function zeigeAnsicht(hash) {
    const nummer = ++stand;
    const [modul] = await Promise.all([
        hash === UEBEN ? import('./ueben.mjs') : import('./blatt.mjs'),
        ladeStil(),
    ]);
    if (nummer !== stand) {
        return;
    }
    const ort = behaelter();
    document.body.dataset.ansicht = hash === UEBEN ? 'ueben' : 'blatt';
    if (hash === UEBEN) {
        setzeTitel('Üben');
        await modul.zeigeUeben(ort);
    } else {
        await modul.zeigeBlatt(ort, blattAngabe(hash));
    }
}

// Back to the main field.
export function verlasseAnsicht() {
    ++stand;
    if (document.body.dataset.ansicht === undefined) {
        return;
    }
    delete document.body.dataset.ansicht;
    document.title = TITEL;
    document.getElementById('ansicht')?.replaceChildren();
}
