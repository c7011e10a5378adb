// ESLint for the web edition's JavaScript: the recommended rules. The page
// and its worker run in the browser; the tests, benchmarks and scripts run
// in node and hand functions to the browser (puppeteer's evaluate), so they
// see both sets of globals.
import js from '@eslint/js';
import globals from 'globals';

export default [
    js.configs.recommended,
    {
        files: ['web/**/*.mjs'],
        languageOptions: { globals: { ...globals.browser, ...globals.worker } },
    },
    {
        files: ['tests/web/**/*.mjs', 'bench/web/**/*.mjs', 'scripts/**/*.mjs'],
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
    },
];
