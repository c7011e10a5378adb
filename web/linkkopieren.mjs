// "Link kopieren": the page's address, which carries the input after the
// `#`, into the clipboard, so that a teacher can send the result as it is.

// How long the confirmation stays beside the button.
const MELDUNG_MS = 4000;

// `kopiere(text)` writes to the clipboard (the page's own way, with its
// fallback) and throws with a German message when the browser refuses.
export function verbindeLinkKopieren(knopf, meldung, kopiere) {
    let wegnehmen = 0;
    knopf.addEventListener('click', async () => {
        clearTimeout(wegnehmen);
        try {
            // The page leaves an input too long for an address out of it.
            if (location.hash === '') {
                throw new Error('Die Eingabe ist zu lang für einen Link.');
            }
            await kopiere(location.href);
            meldung.textContent = 'Link kopiert.';
        } catch (fehler) {
            meldung.textContent = `Link nicht kopiert: ${fehler.message}`;
        }
        wegnehmen = setTimeout(() => {
            meldung.textContent = '';
        }, MELDUNG_MS);
    });
}
