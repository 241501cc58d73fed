"""No input, of any length, makes the page wider than a phone's screen: every text that can
hold an input, or a number written from one, wraps within it, in either language."""

import urllib.parse

from page_test import PageSession, native
from test_address import PASTE

# The longest numbers the reader takes whole (253 bytes), and text that is no number at all.
LONG_CURRENT = "10." + "0" * 250
LONG_DIAMETER = "0.25" + "0" * 249
LONG_FAULT = "50." + "0" * 250
NO_NUMBER = "1" * 2000

# A phone zooms out to show a page wider than its screen, which widens the window as well.
WIDTHS = "return [document.documentElement.scrollWidth, window.innerWidth];"


class LongInputsOnANarrowPhone(PageSession):
    def assertNotWider(self, width):
        self.assertEqual(self.driver.execute_script(WIDTHS), [width, width])

    def test_no_input_widens_the_page(self):
        self.assertEqual(native("-f", "10", "--", LONG_FAULT), native("-f", "10", "50"))
        for width in [320, 360]:
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": 640, "deviceScaleFactor": 1, "mobile": True})
            for language in ["en", "ru"]:
                for params in [{"current": LONG_CURRENT, "fault": LONG_FAULT,
                                "diameter": LONG_DIAMETER},
                               {"current": "10", "fault": NO_NUMBER},
                               {"current": NO_NUMBER, "diameter": NO_NUMBER}]:
                    with self.subTest(width=width, language=language,
                                      params={k: v[:12] for k, v in params.items()}):
                        self.open(urllib.parse.urlencode({"lang": language, **params}))
                        if params["current"] == LONG_CURRENT:
                            # The caption repeats the fault current as it was given.
                            self.assertIn(LONG_FAULT, self.element("curve-caption")
                                          .get_attribute("textContent"))
                        self.assertNotWider(width)
                # The same texts put into each field, each form submitted.
                self.open(f"lang={language}")
                for field, text in [("current", LONG_CURRENT), ("fault", LONG_FAULT),
                                    ("wire-diameter", LONG_DIAMETER), ("fault", NO_NUMBER),
                                    ("current", NO_NUMBER), ("wire-diameter", NO_NUMBER)]:
                    with self.subTest(width=width, language=language, field=field,
                                      text=text[:12]):
                        self.driver.execute_script(PASTE, field, text, 1)
                        self.assertNotWider(width)
