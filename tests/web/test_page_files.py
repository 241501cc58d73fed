"""The page folder's files as the build writes them: every script, style sheet and markup file
without comments or indentation, so that the first visit fetches none (esbuild and
strip_markup.mjs leave none; a file copied or left as it was has both), with the texts in
UTF-8 rather than escapes."""

import gzip
import pathlib
import re
import unittest
import urllib.error
import urllib.request

import page_test
from chromium import page_server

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


class ServedCompressed(unittest.TestCase):
    """The local server sends text and the module gzip-compressed to a browser that accepts it,
    as hosts do (the page's weight is counted so), and everything else as it is."""

    def fetch(self, address, name, **headers):
        request = urllib.request.Request(address + name, headers=headers)
        try:
            with urllib.request.urlopen(request) as response:
                return response.status, response.headers, response.read()
        except urllib.error.HTTPError as error:  # 304 comes as one
            return error.code, error.headers, b""

    def test_compressed_where_accepted_and_unchanged_when_unpacked(self):
        folder = pathlib.Path(page_test.PAGE_DIR)
        with page_server(folder) as (address, _):
            for name, compressed in [("index.html", True), ("page_calculation.wasm", True),
                                     ("page.js", True), ("manifest.en.webmanifest", True),
                                     ("icon-128.png", False)]:
                with self.subTest(name=name):
                    status, headers, body = self.fetch(address, name,
                                                       **{"Accept-Encoding": "br, gzip;q=0.8"})
                    self.assertEqual(status, 200)
                    self.assertEqual(headers.get("Content-Encoding") == "gzip", compressed)
                    self.assertEqual(int(headers["Content-Length"]), len(body))
                    unpacked = gzip.decompress(body) if compressed else body
                    self.assertEqual(unpacked, (folder / name).read_bytes())
            # The folder's address is its index.html, compressed too; a browser that takes no
            # gzip gets the file as it is; an unchanged file is not sent again.
            status, headers, body = self.fetch(address, "?lang=en", **{"Accept-Encoding": "gzip"})
            self.assertEqual(gzip.decompress(body), (folder / "index.html").read_bytes())
            status, headers, body = self.fetch(address, "page.js", **{"Accept-Encoding": "identity"})
            self.assertIsNone(headers.get("Content-Encoding"))
            self.assertEqual(body, (folder / "page.js").read_bytes())
            status, _, body = self.fetch(address, "page.js", **{
                "Accept-Encoding": "gzip", "If-Modified-Since": headers["Last-Modified"]})
            self.assertEqual((status, body), (304, b""))
