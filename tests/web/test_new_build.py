"""A returning visitor and a new build: one build is served by a plain static host (no
Cache-Control, old file times, so that the browser's HTTP cache keeps the files "fresh"), the
visitor opens it, another build takes its place, and the visitor reloads twice. The second build
must then be shown whole, online and then offline."""

import hashlib
import os
import pathlib
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

import page_test
from chromium import ROOT, chromium, page_server, wait_until_ready

WORKER = "service-worker.js"
# The files the worker fetches only when the page first asks for them, as the build names them.
LATER_FILES = ["page_calculation_length.js", "page_calculation_length.wasm", "wire_profile.js"]
DAY = 24 * 3600

# Every file of the page as the service worker answers it, with its SHA-256.
WORKER_ANSWERS = """
const [names, done] = arguments;
Promise.all(names.map((name) => fetch(name).then((r) => r.arrayBuffer())
    .then((bytes) => crypto.subtle.digest('SHA-256', bytes))
    .then((hash) => [name, [...new Uint8Array(hash)]
        .map((b) => b.toString(16).padStart(2, '0')).join('')])))
    .then((pairs) => done(Object.fromEntries(pairs)), (e) => done(String(e)));
"""

CACHE_NAMES = "caches.keys().then(arguments[0]);"

# Asks for the worker afresh and returns what became of a new one: "redundant" when its install
# failed, or its state once installed; without a new one, the active worker's state.
UPDATE = """
const done = arguments[0];
navigator.serviceWorker.getRegistration().then((r) => r.update().then(() => {
    const worker = r.installing;
    if (!worker) return done(`no new worker; active: ${r.active.state}`);
    worker.addEventListener('statechange', () => {
        if (worker.state !== 'installing') done(worker.state);
    });
}));
"""


def make_second_build(first, second):
    """Copies the build in `first` to `second` with a visible paragraph added to the page and
    every script and style sheet changed, and its service worker stamped again for it."""
    shutil.copytree(first, second)
    html = second / "index.html"
    html.write_text(html.read_text(encoding="utf-8").replace(
        "<main>", '<main>\n<p id="build-mark">second build</p>', 1), encoding="utf-8")
    for path in second.iterdir():
        if path.suffix in (".js", ".css") and path.name != WORKER:
            with path.open("a", encoding="utf-8") as f:
                f.write("\n/* second build */\n")
    files = sorted(p.name for p in second.iterdir()
                   if p.name != WORKER and not p.name.endswith(".webmanifest"))
    subprocess.run(["cmake", f"-DPAGE_DIR={second}",
                    f"-DTEMPLATE={ROOT / 'web' / 'service-worker.js.in'}",
                    f"-DFILES={'|'.join(files)}", f"-DLATER_FILES={'|'.join(LATER_FILES)}",
                    "-P", str(ROOT / "web" / "stamp_service_worker.cmake")], check=True)


def put_in_place(build, site, days_old):
    """Replaces the site's files with the build's, all dated `days_old` back: old enough that
    a tenth of the age (the browser's heuristic freshness) outlasts the test many times."""
    for path in build.iterdir():
        shutil.copyfile(path, site / path.name)
    dated = time.time() - days_old * DAY
    for path in site.iterdir():
        os.utime(path, (dated, dated))


def sha256s(folder):
    return {p.name: hashlib.sha256(p.read_bytes()).hexdigest()
            for p in folder.iterdir() if p.name != WORKER}


class NewBuild(unittest.TestCase):
    def setUp(self):
        scratch = pathlib.Path(self.enterContext(
            tempfile.TemporaryDirectory(prefix="fuse-page-builds.")))
        self.first, self.second, self.site = scratch / "first", scratch / "second", scratch / "site"
        shutil.copytree(page_test.PAGE_DIR, self.first)
        make_second_build(self.first, self.second)
        self.site.mkdir()
        put_in_place(self.first, self.site, days_old=30)
        self.address, self.server = self.enterContext(page_server(self.site, plain=True))
        self.driver = self.enterContext(chromium())
        self.driver.get(self.address)
        wait_until_ready(self.driver)
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script("return navigator.serviceWorker.controller"))
        self.first_caches = self.driver.execute_async_script(CACHE_NAMES)

    def test_a_returning_visitor_gets_the_new_build_whole_within_two_reloads(self):
        put_in_place(self.second, self.site, days_old=20)
        self.reload_twice()
        self.assert_build(self.second)

        self.server.terminate()
        self.server.wait()
        self.driver.refresh()
        wait_until_ready(self.driver)
        self.assert_build(self.second)

    def test_a_host_caught_halfway_through_an_upload_keeps_the_old_build(self):
        # The new worker is there, the other files are still the old build's.
        shutil.copyfile(self.second / WORKER, self.site / WORKER)
        dated = time.time() - 20 * DAY
        os.utime(self.site / WORKER, (dated, dated))
        self.assertEqual(self.driver.execute_async_script(UPDATE), "redundant")
        self.driver.refresh()
        wait_until_ready(self.driver)
        self.assert_build(self.first)
        # The upload completes.
        put_in_place(self.second, self.site, days_old=20)
        self.reload_twice()
        self.assert_build(self.second)

    def reload_twice(self):
        """Reloads, waits until the new version's worker has taken over and dropped the old
        cache, and reloads again."""
        self.driver.refresh()
        wait_until_ready(self.driver)
        # The new cache alone: while the new worker installs, both caches are there, and only
        # its activation drops the old one.
        WebDriverWait(self.driver, 60).until(lambda d: self.only_new_caches(
            d.execute_async_script(CACHE_NAMES)))
        self.driver.refresh()
        wait_until_ready(self.driver)

    def only_new_caches(self, names):
        return bool(names) and not set(names) & set(self.first_caches)

    def assert_build(self, build):
        """The page shown and every file the worker answers are the build's, and it answers."""
        driver = self.driver
        marks = driver.find_elements(By.ID, "build-mark")
        self.assertEqual([m.text for m in marks],
                         ["second build"] if build == self.second else [])
        expected = sha256s(build)
        self.assertEqual(driver.execute_async_script(WORKER_ANSWERS, sorted(expected)), expected)
        field = driver.find_element(By.ID, "current")
        field.clear()
        field.send_keys("1000\n")
        self.assertEqual(driver.find_element(By.ID, "diameter").text, page_test.native("1000"))
