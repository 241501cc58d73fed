// Writes one web app manifest per language of the page, manifest.<language>.webmanifest: the
// fields all share (manifest_fields.json) with the name, short name and description from the
// language's table (page_texts.js). One manifest per language rather than one with an English
// name: the name is what the install prompt, the home screen and the app switcher show, and the
// page links the manifest of the language it is shown in.
//   node write_manifests.mjs PAGE_TEXTS_JS MANIFEST_FIELDS_JSON OUTPUT_DIR
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [textsFile, fieldsFile, outputDir] = process.argv.slice(2);
// Imported from its text, so that any Node reads it as the ES module it is.
const { texts } = await import(
    `data:text/javascript,${encodeURIComponent(readFileSync(textsFile, 'utf8'))}`);
const fields = JSON.parse(readFileSync(fieldsFile, 'utf8'));
for (const [language, table] of Object.entries(texts)) {
    const manifest = {
        name: table['manifest.name'],
        short_name: table['manifest.short_name'],
        description: table['manifest.description'],
        lang: language,
        ...fields,
    };
    writeFileSync(join(outputDir, `manifest.${language}.webmanifest`),
        `${JSON.stringify(manifest)}\n`);
}
