// Copies an HTML or SVG file without its comments and its lines' indentation, which the
// browser never shows: each line break stays, so that text keeps the spaces it had between
// words and elements (the page has no preformatted text).
//   node strip_markup.mjs INPUT OUTPUT
import { readFileSync, writeFileSync } from 'node:fs';

const [input, output] = process.argv.slice(2);
const markup = readFileSync(input, 'utf8')
    .replace(/^[ \t]+/gm, '')
    // A comment on lines of its own goes with its line break.
    .replace(/^<!--[\s\S]*?-->\n/gm, '')
    .replace(/<!--[\s\S]*?-->/g, '');
writeFileSync(output, markup);
