// The input field stays light. A text field that holds megabytes blocks the
// page for seconds whenever it is laid out (on every change of its style, its
// caret or its selection); so a text that would make it longer than
// FELD_HOECHSTENS characters, pasted or typed at once, is kept here, and the
// field shows only its start. The worker reads the whole text.

import { ziffernZahl } from './sprechen.mjs';

export const FELD_HOECHSTENS = 1000;
// What the field shows of a longer text.
const ANFANG = 100;

export class Eingabefeld {
    // `hinweis` says that the field shows only a start; `geaendert` is
    // called on every change of the text.
    constructor(feld, hinweis, geaendert) {
        this.feld = feld;
        this.hinweis = hinweis;
        this.geaendert = geaendert;
        this.lang = null;
        // A paste is taken before the browser makes it a fragment of the
        // document (a second for 5 MB); typed text, dropped text and the
        // like before they are put in.
        feld.addEventListener('paste', (ereignis) => this.nimmAuf(ereignis, ereignis.clipboardData?.getData('text/plain')));
        feld.addEventListener('beforeinput', (ereignis) => {
            this.nimmAuf(ereignis, ereignis.data ?? ereignis.dataTransfer?.getData('text/plain'));
        });
        feld.addEventListener('input', () => {
            // Edited by hand: what the field shows is the text now.
            if (this.feld.value.length > FELD_HOECHSTENS) {
                this.text = this.feld.value;
            } else {
                this.setzeLang(null);
            }
            this.geaendert();
        });
    }

    get text() {
        return this.lang ?? this.feld.value;
    }

    set text(wert) {
        if (wert.length > FELD_HOECHSTENS) {
            this.setzeLang(wert);
            this.feld.value = wert.slice(0, ANFANG);
        } else {
            this.setzeLang(null);
            this.feld.value = wert;
        }
    }

    setzeLang(wert) {
        this.lang = wert;
        this.hinweis.hidden = wert === null;
        this.hinweis.textContent = wert === null
            ? ''
            : `Der Text hat ${ziffernZahl(wert.length)} Zeichen; das Feld zeigt die ersten ${ANFANG}. `
              + 'Gerechnet wird mit dem ganzen Text; eine Änderung im Feld ersetzt ihn.';
    }

    // A text put in at once that would make the field long goes here
    // instead: the browser never lays it out.
    nimmAuf(ereignis, neu) {
        const { value: wert, selectionStart: anfang, selectionEnd: ende } = this.feld;
        if (!neu || wert.length - (ende - anfang) + neu.length <= FELD_HOECHSTENS) {
            return;
        }
        ereignis.preventDefault();
        // Line breaks left out, as the field itself does.
        const zeilen = neu.includes('\n') || neu.includes('\r') ? neu.replace(/[\r\n]/g, '') : neu;
        this.text = wert.slice(0, anfang) + zeilen + wert.slice(ende);
        this.feld.setSelectionRange(this.feld.value.length, this.feld.value.length);
        this.geaendert();
    }
}
