// Printing: a sheet shows every section of the result open, whatever the
// reader had closed on screen, and afterwards the page is as it was.
// druck.css lays the sheet out; the browser tells us when it prints.

// Opens every <details> for the print, those added later too (a section
// inside a section); `afterprint` closes again only what was closed.
export function verbindeDrucken() {
    let geoeffnet = [];
    window.addEventListener('beforeprint', () => {
        for (const teil of document.querySelectorAll('details:not([open])')) {
            teil.open = true;
            geoeffnet.push(teil);
        }
    });
    window.addEventListener('afterprint', () => {
        for (const teil of geoeffnet) {
            teil.open = false;
        }
        geoeffnet = [];
    });
}
