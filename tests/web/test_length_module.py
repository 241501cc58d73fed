"""The calculation for a wire with a length is a module of its own: a visit that enters no
length never downloads it, neither the page nor its service worker; the first length loads it,
the worker keeps it, and it then answers offline. Offline before it was ever used, the length's
field says so and every answer is a long wire's."""

import unittest
import urllib.parse

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import page_test
from chromium import chromium, page_server, requested_urls, wait_until_ready

LENGTH_FILES = {"page_calculation_length.js", "page_calculation_length.wasm", "wire_profile.js"}

# The names of the files in the worker's caches.
CACHED = """
const done = arguments[0];
caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name)
    .then((cache) => cache.keys()))))
    .then((lists) => done(lists.flat().map((r) => new URL(r.url).pathname.split('/').pop())));
"""

NOT_BUSY = "return document.querySelector('[aria-busy=\"true\"]') === null;"


class LengthModule(unittest.TestCase):
    def setUp(self):
        self.address, self.server = self.enterContext(page_server(page_test.PAGE_DIR))
        self.driver = self.enterContext(chromium())
        self.driver.get(self.address + "?lang=en&current=10&fault=30")
        wait_until_ready(self.driver)
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script("return navigator.serviceWorker.controller !== null"))

    def fetched(self):
        """The page's files that the page asked for since the last call."""
        origin = urllib.parse.urlsplit(self.address)[:2]
        return {urllib.parse.urlsplit(u).path.rsplit("/", 1)[-1]
                for u in requested_urls(self.driver) if urllib.parse.urlsplit(u)[:2] == origin}

    def cached(self):
        return set(self.driver.execute_async_script(CACHED))

    def enter_length(self, text):
        field = self.driver.find_element(By.ID, "length")
        field.clear()
        field.send_keys(text, Keys.ENTER)
        WebDriverWait(self.driver, 60).until(lambda d: d.execute_script(NOT_BUSY))

    def text(self, element_id):
        return self.driver.find_element(By.ID, element_id).text

    def go_offline(self):
        self.server.terminate()
        self.server.wait()

    def test_only_a_length_loads_its_module_which_then_answers_offline(self):
        self.assertEqual(self.fetched() & LENGTH_FILES, set())
        self.assertIn("page_calculation.wasm", self.cached())
        self.assertEqual(self.cached() & LENGTH_FILES, set())

        self.enter_length("50")
        estimate = page_test.native("-f", "10", "--length=50", "30").split(" ")[0]
        online = self.text("melting-time")
        self.assertIn(f"about {estimate} s,", online)
        self.assertEqual(self.text("ends-fault"), "")
        self.assertEqual(self.fetched() & LENGTH_FILES, LENGTH_FILES)
        self.assertEqual(self.cached() & LENGTH_FILES, LENGTH_FILES)

        self.go_offline()
        self.driver.get(self.address + "?lang=en&current=10&fault=30&length=50")
        wait_until_ready(self.driver)
        self.assertEqual(self.text("melting-time"), online)
        self.assertEqual(self.text("ends-fault"), "")

    def test_offline_before_any_length_the_field_says_so_and_the_wire_is_long(self):
        long_wire = self.text("melting-time")
        self.go_offline()
        self.enter_length("50")
        self.assertEqual(self.text("ends-fault"),
                         "Wire length (mm): the calculation for a wire of a length could not be "
                         "loaded: connect to the network and reload the page (until then, the "
                         "wire is a long one).")
        self.assertEqual(self.driver.find_element(By.ID, "length").get_attribute("aria-invalid"),
                         "true")
        self.assertEqual(self.text("melting-time"), long_wire)
        self.assertFalse(self.driver.find_element(By.ID, "profile-figure").is_displayed())


if __name__ == "__main__":
    unittest.main()
