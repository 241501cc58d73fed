"""No input, of any length, makes the page wider than a phone's screen: every text that can
hold an input, or a number written from one, wraps within it, in either language; no line
breaks inside a number or between a number and its unit; the fields of a section line up."""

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

# The numbers of the elements' texts, each with its unit ("1.93E-7 s", "0,226 мм"), that lie
# on more than one line.
BROKEN_NUMBERS = """
const broken = [];
for (const id of arguments[0]) {
    const nodes = [];
    let text = '';
    const walker = document.createTreeWalker(document.getElementById(id), NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        nodes.push([node, text.length]);
        text += node.data;
    }
    const at = (offset) => {
        const [node, start] = nodes.findLast(([, start]) => start <= offset);
        return [node, offset - start];
    };
    const number = /[-+]?\\d[\\d.,]*(?:E[-+]?\\d+)?(?:[ \u00a0](?:m?s|mm|A|°C|м?с|мм|А)(?!\\p{L}))?/gu;
    for (const match of text.matchAll(number)) {
        const range = document.createRange();
        range.setStart(...at(match.index));
        range.setEnd(...at(match.index + match[0].length));
        const lines = new Set([...range.getClientRects()].filter((r) => r.width > 0)
            .map((r) => Math.round(r.bottom)));
        if (lines.size > 1) broken.push([id, match[0]]);
    }
}
return broken;
"""

# Each field's left edge and width.
FIELDS = """
return arguments[0].map((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return [Math.round(box.left), Math.round(box.width)];
});
"""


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


class NumbersAndFieldsOnAPhone(PageSession):
    def phone(self, width):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": 640, "deviceScaleFactor": 1, "mobile": True})

    def test_no_line_breaks_inside_a_number_or_before_its_unit(self):
        # The time answer and the caption of a very short time (1.93E-7 s), the gauges of
        # 0.25 mm (AWG 31, 0.226 mm), the design's range, at every width from a small phone's
        # to a large one's.
        elements = ["melting-time", "curve-caption", "swg", "awg", "temperature",
                    "design-wires"]
        for language in ["en", "ru"]:
            for query in ["material=nickelin&current=1&fault=1000",
                          "material=copper&current=10&load=5&fault=50&design-load=5"
                          "&design-fault=50&design-time=0.1"]:
                self.open(f"lang={language}&{query}")
                for width in range(320, 441, 2):
                    with self.subTest(language=language, query=query[:30], width=width):
                        self.phone(width)
                        self.assertEqual(self.driver.execute_script(BROKEN_NUMBERS, elements),
                                         [])

    def test_the_load_and_fault_fields_line_up(self):
        for language in ["en", "ru"]:
            for width in [320, 360, 1280]:
                with self.subTest(language=language, width=width):
                    self.phone(width)
                    self.open(f"lang={language}&current=10")
                    load, fault = self.driver.execute_script(FIELDS, ["load", "fault"])
                    self.assertEqual(load, fault)
                    self.assertGreaterEqual(load[1], 120)
