// A fraction as the page shows it: "22/7", and a whole number as itself,
// "3", never "3/1".
export function bruchText(zaehler, nenner) {
    return String(nenner) === '1' ? String(zaehler) : `${zaehler}/${nenner}`;
}
