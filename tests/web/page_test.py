"""What the browser tests share: the page and the native tool they are given, the native
tool's answers, and a page opened afresh for each test."""

import subprocess
import unittest
import urllib.parse

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from chromium import chromium, page_server, requested_urls, wait_until_ready

# Set by the test program from its arguments.
PAGE_DIR = FUSE_WIRE = None

def native(*args):
    """fuse-wire's answer, one line, for its arguments."""
    run = subprocess.run([FUSE_WIRE, *args], capture_output=True, text=True, check=False)
    if run.returncode not in (0, 1):
        raise RuntimeError(f"fuse-wire {args}: status {run.returncode}: {run.stderr}")
    return run.stdout.rstrip("\n")


def native_fault(*args):
    """The fault fuse-wire reports for its arguments, as the window's report writes it."""
    line = native(*args)
    assert line.startswith("error: "), line
    return line[len("error: "):] + "."


class PageSession(unittest.TestCase):
    """The page, opened afresh for each test in a browser and from a server of the class's
    own, and checked after each test for console errors and for requests to any other
    origin."""

    language = "en-US"
    browser_prefs = {}

    @classmethod
    def setUpClass(cls):
        cls.address, cls.server = cls.enterClassContext(page_server(PAGE_DIR))
        cls.driver = cls.enterClassContext(chromium(cls.language, prefs=cls.browser_prefs))

    def setUp(self):
        requested_urls(self.driver)  # what came before this test (the new tab page's own)
        self.driver.get_log("browser")
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1280, "height": 900, "deviceScaleFactor": 1, "mobile": False})
        # A language chosen in an earlier test is forgotten.
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {
            "origin": self.address.rstrip("/"), "storageTypes": "local_storage"})
        self.open("")

    def open(self, query):
        """Opens the page with `query` (what follows "?" in its address) and waits until it
        can answer."""
        self.driver.get(self.address + (f"?{query}" if query else ""))
        wait_until_ready(self.driver)

    def tearDown(self):
        origin = urllib.parse.urlsplit(self.address)
        foreign = [u for u in requested_urls(self.driver)
                   if urllib.parse.urlsplit(u)[:2] != origin[:2] and not u.startswith("chrome:")]
        self.assertEqual(foreign, [], "requests to another origin")
        errors = [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(errors, [], "console errors")

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def choose(self, material):
        self.driver.find_element(By.CSS_SELECTOR, f'input[name="material"][value="{material}"]') \
            .click()

    def enter(self, field_id, text):
        """Types text into the field and presses Enter, as a user submits the form, and waits
        while the page is busy loading the calculation for a wire's length."""
        field = self.element(field_id)
        field.clear()
        field.send_keys(text, Keys.ENTER)
        WebDriverWait(self.driver, 60).until(lambda d: d.execute_script(
            "return document.querySelector('[aria-busy=\"true\"]') === null;"))

    def diameter_for(self, material, text):
        self.choose(material)
        self.enter("current", text)
        return self.element("diameter").text
