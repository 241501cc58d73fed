"""The page folder's files as the build writes them: every script, style sheet and markup file
without comments or indentation, so that the first visit fetches none (esbuild and
strip_markup.mjs leave none; a file copied or left as it was has both), with the texts in
UTF-8 rather than escapes."""

import pathlib
import re
import unittest

import page_test

# A line that starts with spaces or tabs before code; a comment of a script or style sheet, or
# of markup.
INDENTED = re.compile(r"^[ \t]+\S", re.MULTILINE)
COMMENT = {".js": re.compile(r"(^|\s)//\s|/\*"), ".css": re.compile(r"/\*"),
           ".html": re.compile("<!--"), ".svg": re.compile("<!--")}


class PageFiles(unittest.TestCase):
    def test_text_files_have_no_comments_or_indentation(self):
        folder = pathlib.Path(page_test.PAGE_DIR)
        names = sorted(p.name for p in folder.iterdir() if p.suffix in COMMENT)
        for name in ["page_calculation.js", "service-worker.js", "index.html", "icon.svg"]:
            self.assertIn(name, names)
        for name in names:
            with self.subTest(name=name):
                text = (folder / name).read_text(encoding="utf-8")
                self.assertEqual(INDENTED.findall(text)[:3], [])
                self.assertEqual(COMMENT[pathlib.Path(name).suffix].findall(text)[:3], [])

    def test_texts_stay_utf8(self):
        texts = (pathlib.Path(page_test.PAGE_DIR) / "page_texts.js").read_text(encoding="utf-8")
        self.assertTrue("Рассчитать" in texts, "the Russian texts are written as escapes")
