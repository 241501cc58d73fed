#!/usr/bin/python3
"""The web page in a real browser (headless Chromium through WebDriver), against the texts the
native fuse-wire gives for the same inputs.

    test_web_page.py PAGE_DIR FUSE_WIRE [unittest options]
"""

import csv
import io
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_test
from chromium import wait_until_ready
from page_test import PageSession, native, native_fault
# Run with these tests:
from test_accessibility import Accessibility  # noqa: F401
from test_address import Address, InputOfAnyLength  # noqa: F401
from test_design import DesignInEnglish, DesignInRussian  # noqa: F401
from test_fault_messages import FaultMessages  # noqa: F401
from test_languages import BrowserKeepingNoSiteData, EnglishBrowser, RussianBrowser  # noqa: F401
from test_melting_speed import MeltingSpeedInEnglish, MeltingSpeedInRussian  # noqa: F401
from test_narrow_screen import LongInputsOnANarrowPhone, NumbersAndFieldsOnAPhone  # noqa: F401
from test_length_module import LengthModule  # noqa: F401
from test_new_build import NewBuild  # noqa: F401
from test_page_files import PageFiles, ServedCompressed  # noqa: F401
from test_wire_length import WireLengthInEnglish, WireLengthInRussian  # noqa: F401
from test_wrong_inputs import WrongInputsInEnglish, WrongInputsInRussian  # noqa: F401

class WindowBehaviour(PageSession):
    def test_worked_results_match_the_native_tool(self):
        for material, text in [("copper", "10"), ("iron", "1000"), ("copper", "abc"),
                               ("copper", "1e26"), ("tin", "  +.5e1")]:
            with self.subTest(material=material, text=text):
                self.assertEqual(self.diameter_for(material, text),
                                 native("--material", material, "--", text))

    def test_a_fault_is_announced_and_the_previous_result_stays(self):
        self.assertEqual(self.diameter_for("copper", "10"), native("10"))
        for material, text in [("copper", "1e400"), ("copper", "1e28")]:
            with self.subTest(text=text):
                self.assertEqual(self.diameter_for(material, text), native("10"))
                self.assertEqual(self.element("diameter-fault").text,
                                 native_fault("--material", material, text))
        self.assertEqual(self.diameter_for("iron", "1000"), native("-m", "iron", "1000"))
        self.assertEqual(self.element("diameter-fault").text, "")

    def test_roles_for_screen_readers(self):
        self.assertEqual(self.element("diameter").tag_name, "output")
        self.assertEqual(self.element("diameter").accessible_name, "Diameter (mm):")
        self.assertEqual(self.element("diameter-fault").get_attribute("role"), "alert")

    def test_keyboard_alone(self):
        # The field has the focus at start; Shift+Tab goes back to the materials, the arrows
        # pick one, Tab returns to the field and Enter calculates.
        self.assertEqual(self.driver.switch_to.active_element, self.element("current"))
        ActionChains(self.driver).send_keys("1000").key_down(Keys.SHIFT).send_keys(Keys.TAB) \
            .key_up(Keys.SHIFT).send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.TAB, Keys.ENTER) \
            .perform()
        self.assertEqual(self.element("diameter").text, native("-m", "iron", "1000"))

    def test_melting_current_of_a_diameter(self):
        for material, text in [("copper", "0.25"), ("iron", "11.82"), ("tin", "x")]:
            with self.subTest(material=material, text=text):
                self.choose(material)
                self.enter("wire-diameter", text)
                self.assertEqual(self.element("melting-current").text,
                                 native("--material", material, "--diameter", "--", text))

    def test_nearest_gauges_not_thicker_than_the_diameter(self):
        def shown(name, diameter):
            return "none" if name == "none" else f"{name} ({diameter} mm)"

        for material, text in [("copper", "10"), ("iron", "0.1"), ("copper", "0.01")]:
            with self.subTest(material=material, text=text):
                self.diameter_for(material, text)
                # "0.25 SWG 34 0.234 AWG 31 0.226", with "none -" for a system without one
                fields = native("--gauges", "--material", material, text).split(" ")
                self.assertEqual((fields[1], fields[4]), ("SWG", "AWG"))
                self.assertTrue(self.element("gauges").is_displayed())
                self.assertEqual(self.element("swg").text, shown(*fields[2:4]))
                self.assertEqual(self.element("awg").text, shown(*fields[5:7]))
        self.diameter_for("copper", "abc")
        self.assertFalse(self.element("gauges").is_displayed())

    def test_ratings_table_of_the_chosen_material(self):
        for material in ["copper", "tin"]:
            with self.subTest(material=material):
                self.choose(material)
                shown = [[cell.text for cell in row.find_elements(By.TAG_NAME, "td")]
                         for row in self.driver.find_elements(By.CSS_SELECTOR, "#ratings tbody tr")]
                table = list(csv.DictReader(io.StringIO(native("--table", "--csv"))))
                self.assertEqual(shown, [[row["current (A)"], row[material]] for row in table])

    def test_no_sideways_scrolling_on_a_narrow_phone(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 320, "height": 640, "deviceScaleFactor": 1, "mobile": True})
        self.diameter_for("copper", "1e26")
        overflow = self.driver.execute_script(
            "const e = document.documentElement; return e.scrollWidth - e.clientWidth;")
        self.assertEqual(overflow, 0)

    def test_the_time_to_melt_breaks_between_words_on_a_narrow_phone(self):
        # The longest answer, in Russian, whose words are the longest.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 320, "height": 640, "deviceScaleFactor": 1, "mobile": True})
        self.open("lang=ru&material=copper&current=10&fault=1000")
        self.assertIn("применимости", self.element("melting-time").text)
        broken = self.driver.execute_script("""
            const text = document.getElementById('melting-time').firstChild;
            const broken = [];
            for (const match of text.data.matchAll(/\\S+/g)) {
                const range = document.createRange();
                range.setStart(text, match.index);
                range.setEnd(text, match.index + match[0].length);
                const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
                if (lines.size > 1) broken.push(match[0]);
            }
            return broken;""")
        self.assertEqual(broken, [])


class Offline(PageSession):
    def test_a_reload_answers_after_the_server_stops(self):
        self.driver.execute_async_script(
            "const done = arguments[0];"
            "navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller ? done()"
            " : navigator.serviceWorker.addEventListener('controllerchange', () => done()));")
        self.server.terminate()
        self.server.wait()
        self.driver.refresh()
        wait_until_ready(self.driver)
        self.assertEqual(self.diameter_for("iron", "1000"), native("-m", "iron", "1000"))
        # An address with its state, never opened before, is answered too.
        self.open("lang=ru&material=tin&current=10")
        self.assertEqual(self.driver.find_element(By.TAG_NAME, "h1").text,
                         "Расчет предохранителя")
        self.assertEqual(self.element("diameter").text, native("-m", "tin", "10"))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    page_test.PAGE_DIR, page_test.FUSE_WIRE = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
