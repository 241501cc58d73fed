"""How fast the wire melts, on the page: the time to melt at a fault current in words, the
wire's time-current curve and its description, in both languages, against fuse-wire's wire
options (--fuse-for, --within)."""

import csv
import io
import math
import urllib.parse

from selenium.webdriver.common.by import By

from page_test import PageSession, native

# Each language's words around fuse-wire's numbers, as the page's text holds them: a number and
# its unit joined by a no-break space, so that no line breaks between them.
WORDS = {
    "en": {"time": "about {}\u00a0s, at least {}\u00a0s", "does not melt": "does not melt",
           "load melts": "the load itself melts the wire",
           "temperature": "{}\u00a0°C", "melts": "it melts",
           # a least time beyond the law's range: below 1 ms, or above 10 s
           "beyond-range": ["(beyond the law's range, which starts at 1\u00a0ms)",
                            "(beyond the law's range, which ends at 10\u00a0s)"],
           "caption": "{material} wire, {diameter}\u00a0mm, in air at 20\u00a0°C{load}. It does "
                      "not melt at {preece}\u00a0A or below, however long the current flows. "
                      "The solid line is the heat balance's estimate of the time to melt: it "
                      "rises steeply towards that current and falls to {shortest}\u00a0s at "
                      "{fastest}\u00a0A. The dotted line is the least time, heating without any "
                      "loss (the adiabatic law): no wire melts sooner.",
           "load": ", after a load of {}\u00a0A",
           "fault": " At the fault current of {fault}\u00a0A: {time}.",
           "below": " That is shorter than 1\u00a0ms, the shortest time drawn: an arrow at "
                    "the drawing's lower edge stands for the point.",
           "above": " That is longer than 100\u00a0s, the longest time drawn: an arrow at "
                    "the drawing's upper edge stands for the point.",
           "preece line": "does not melt at {}\u00a0A or below",
           "ticks": ["1 ms", "10 ms", "100 ms", "1 s", "10 s", "100 s"]},
    "ru": {"time": "около {}\u00a0с, не менее {}\u00a0с", "does not melt": "не плавится",
           "load melts": "вставка плавится уже от рабочего тока",
           "temperature": "{}\u00a0°C", "melts": "плавится",
           "beyond-range": ["(за пределами применимости формулы: она верна от 1\u00a0мс)",
                            "(за пределами применимости формулы: она верна до 10\u00a0с)"],
           "caption": "Материал провода: {material}; диаметр {diameter}\u00a0мм; воздух "
                      "20\u00a0°C{load}. При токе {preece}\u00a0А и ниже вставка не плавится, "
                      "сколько бы он ни шел. Сплошная линия — оценка времени плавления по "
                      "тепловому балансу: она круто уходит вверх к этому току и опускается до "
                      "{shortest}\u00a0с при {fastest}\u00a0А. Пунктир — наименьшее время, при "
                      "нагреве без отдачи тепла (адиабатический закон): быстрее вставка не "
                      "плавится.",
           "load": "; до КЗ рабочий ток {}\u00a0А",
           "fault": " При токе КЗ {fault}\u00a0А: {time}.",
           "below": " Это меньше 1\u00a0мс, наименьшего времени на графике: точку заменяет "
                    "стрелка у нижнего края графика.",
           "above": " Это больше 100\u00a0с, наибольшего времени на графике: точку заменяет "
                    "стрелка у верхнего края графика.",
           "preece line": "не плавится при {}\u00a0А и ниже",
           "ticks": ["1 мс", "10 мс", "100 мс", "1 с", "10 с", "100 с"]},
}
MATERIALS = {
    "en": {"copper": "Copper", "iron": "Iron", "nickelin": "Nickelin (copper-nickel alloy)"},
    "ru": {"copper": "Медь", "iron": "Железо", "nickelin": "Никелин"},
}

# The fault's point and the curve's lines, as drawn.
DRAWING = """
const curve = document.getElementById('curve-estimate');
const least = document.getElementById('curve-adiabatic');
const preece = document.getElementById('curve-preece');
const fault = document.getElementById('curve-fault');
const beyond = document.getElementById('curve-fault-beyond');
const frame = document.querySelector('#curve .frame').getBBox();
const box = (b) => [b.x, b.y, b.x + b.width, b.y + b.height];
return {
    points: curve.getAttribute('points').split(' ').map((p) => p.split(',').map(Number)),
    least: least.getAttribute('points').split(' ').map((p) => p.split(',').map(Number)),
    preece: ['x1', 'x2', 'y1', 'y2'].map((a) => Number(preece.getAttribute(a))),
    fault: fault && ['cx', 'cy'].map((a) => Number(fault.getAttribute(a))),
    // A label of several lines (tspans) as its lines with a space between them.
    labels: [...document.querySelectorAll('#curve text')]
        .map((t) => [...t.childNodes].map((line) => line.textContent).join(' ')),
    beyond: beyond && box(beyond.getBBox()),
    frame: box(frame),
};
"""

# Draws the curve of each wire (a material and the current it is sized for) in turn, through the
# diameter's form, and finds the labels that stick out of the drawing, that overlap another, or
# (the axes' ticks) that are not a number and a unit.
LABELS_OF_WIRES = """
const [wires, done] = arguments;
const image = document.getElementById('curve');
const view = image.viewBox.baseVal;
const faults = [];
(async () => {
for (const [material, current] of wires) {
    document.querySelector(`input[name="material"][value="${material}"]`).click();
    document.getElementById('current').value = current;
    image.replaceChildren();
    document.getElementById('diameter-form').requestSubmit();
    await new Promise((resolve) => setTimeout(resolve));
    const labels = [...image.querySelectorAll('text')];
    if (labels.length === 0) faults.push([material, current, 'not drawn']);
    const boxes = labels.map((label) => label.getBBox());
    labels.forEach((label, i) => {
        const b = boxes[i];
        const text = label.textContent;
        if (b.x < view.x || b.y < view.y || b.x + b.width > view.x + view.width
            || b.y + b.height > view.y + view.height) {
            faults.push([material, current, text, 'outside', [b.x, b.y, b.width, b.height]]);
        }
        for (const [j, other] of boxes.entries()) {
            if (j > i && b.x < other.x + other.width && other.x < b.x + b.width
                && b.y < other.y + other.height && other.y < b.y + b.height) {
                faults.push([material, current, text, 'overlaps', labels[j].textContent]);
            }
        }
        const tick = !label.matches('.axis-name, .preece-label');
        if (tick && !/^(\\d+|10[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+) \\S+$/u.test(text)) {
            faults.push([material, current, text, 'not a number and a unit']);
        }
    });
}
done(faults);
})();
"""


class MeltingSpeedSession(PageSession):
    page_language = "en"
    separator = "."

    def native(self, *args):
        return native("--separator", self.separator, *args)

    def time_in_words(self, answer):
        """fuse-wire's answer ("0.0831 s estimate 0.081 s at-least beyond-range") in the page's
        words."""
        words = WORDS[self.page_language]
        if answer in ("does not melt", "load melts", "---"):
            return words.get(answer, answer)
        estimate, unit, _, least, _, _, *marks = answer.split(" ")
        self.assertEqual(unit, "s")
        below, above = words["beyond-range"]
        end = below if float(least.replace(",", ".")) < 0.001 else above
        return " ".join([words["time"].format(estimate, least)] + [end] * ("beyond-range" in marks))

    def text_content(self, element_id):
        """The element's text as the page wrote it, its no-break spaces kept."""
        return self.element(element_id).get_attribute("textContent")

    def wire(self, material, sized_for, fault, load=None):
        self.open(f"lang={self.page_language}")
        self.choose(material)
        self.enter("current", sized_for)
        if load is not None:
            self.enter("load", load)
        if fault is not None:
            self.enter("fault", fault)

    def test_time_to_melt_and_description_as_fuse_wire_gives_them(self):
        # material, the current the wire is sized for, the load before the fault, the fault
        # current, fuse-wire's words
        for material, sized_for, load, fault, marks in [
                ("copper", "10", None, "50", "estimate at-least"),
                ("iron", "100", None, "142", "estimate at-least beyond-range"),
                ("copper", "10", "5", "11", "estimate at-least"),
                ("copper", "10", None, "10", "does not melt"),
                ("copper", "10", "11", "50", "load melts"),
                ("copper", "10", None, "abc", "---"),
                # times beyond the drawing's, below 1 ms and above 100 s
                ("copper", "10", None, "5000", "estimate at-least beyond-range"),
                ("nickelin", "1", None, "1000", "estimate at-least beyond-range"),
                ("copper", "10000", None, "10500", "estimate at-least beyond-range")]:
            with self.subTest(material=material, load=load, fault=fault):
                self.wire(material, sized_for, fault, load)
                wire = ["-m", material, "-f", sized_for, "-l", load or "0"]
                answer = self.native(*wire, "--", fault)
                self.assertEqual(" ".join(w for w in answer.split(" ")
                                          if not w[0].isdigit() and w != "s"), marks)
                time = self.time_in_words(answer)
                self.assertEqual(self.text_content("melting-time"), time)
                temperature = self.native(*wire[:4], "-T", load or "0").split(" ")[0]
                words = WORDS[self.page_language]
                self.assertEqual(self.text_content("temperature"),
                                 words["melts"] if temperature == "melts"
                                 else words["temperature"].format(temperature))
                if answer == "load melts":
                    self.assertFalse(self.element("curve").is_displayed())
                    continue
                # The curve ends at the current whose estimate is 1 ms, and the time there is
                # that of the current as written (18100 A of iron: 0.000997 s).
                fastest = native(*wire, "-W", "0.001").split(" ")[0]
                caption = words["caption"].format(
                    material=MATERIALS[self.page_language][material],
                    diameter=self.native("-m", material, sized_for),
                    load=words["load"].format(load) if load else "",
                    # the steady melting current: the least current within any time
                    preece=self.native(*wire, "-W", "1e300").split(" ")[0],
                    fastest=self.native(*wire, "-W", "0.001").split(" ")[0],
                    shortest=self.native(*wire, fastest).split(" ")[0])
                if answer != "---":
                    caption += words["fault"].format(fault=fault, time=time)
                if marks.startswith("estimate"):
                    seconds = float(native(*wire, fault).split(" ")[0])
                    caption += (words["below"] if seconds < 0.001
                                else words["above"] if seconds > 100 else "")
                self.assertEqual(self.text_content("curve-caption"), caption)

    def test_the_curve_has_its_law_its_limit_and_the_fault(self):
        self.wire("copper", "10", "50")
        drawn = self.driver.execute_script(DRAWING)
        points = drawn["points"]
        self.assertGreaterEqual(len(points), 150)
        # Left to right, the time falls (SVG's y grows downwards).
        self.assertEqual(points, sorted(points))
        x1, x2, y1, y2 = drawn["preece"]
        self.assertEqual(x1, x2)
        self.assertLess(y1, y2)
        # 0.25 mm of copper: both lines start right of the steady melting current of 10 A, the
        # estimate above the least time there, and both end at 450 A in 1 ms.
        least = drawn["least"]
        self.assertGreaterEqual(len(least), 150)
        self.assertEqual(least, sorted(least))
        self.assertTrue(x1 < points[0][0] and x1 < least[0][0], (x1, points[0], least[0]))
        self.assertLess(points[0][1], least[0][1])
        self.assertEqual(points[-1], least[-1])
        words = WORDS[self.page_language]
        preece = self.native("-f", "10", "-W", "1000").split(" ")[0]
        self.assertIn(words["preece line"].format(preece), drawn["labels"])
        for tick in words["ticks"]:
            self.assertIn(tick, drawn["labels"])
        # The fault's point lies on the curve, between the points either side of it.
        cx, cy = drawn["fault"]
        before = max(p for p in points if p[0] <= cx)
        after = min(p for p in points if p[0] >= cx)
        self.assertTrue(before[1] <= cy <= after[1], (before, (cx, cy), after))
        image = self.element("curve")
        self.assertEqual(image.get_attribute("role"), "img")
        self.assertEqual(image.get_attribute("aria-describedby"), "curve-caption")
        self.assertIsNone(drawn["beyond"])
        # A current at which the wire does not melt has no point.
        self.enter("fault", "10")
        drawn = self.driver.execute_script(DRAWING)
        self.assertEqual((drawn["fault"], drawn["beyond"]), (None, None))
        # A time beyond the drawing's has an arrow at the edge it lies beyond: below 1 ms at
        # the lower edge, above 100 s at the upper; also a time too short for a double
        # (5.18E-604 s).
        for sized_for, fault, edge in [("10", "5000", 3), ("10000", "10500", 1),
                                       ("0.1", "1e300", 3)]:
            with self.subTest(fault=fault):
                self.wire("copper", sized_for, fault)
                drawn = self.driver.execute_script(DRAWING)
                self.assertIsNone(drawn["fault"])
                left, top, right, bottom = drawn["beyond"]
                frame = drawn["frame"]
                self.assertTrue(frame[0] <= left < right <= frame[2], (drawn["beyond"], frame))
                self.assertTrue(frame[1] <= top < bottom <= frame[3], (drawn["beyond"], frame))
                self.assertAlmostEqual(drawn["beyond"][edge], frame[edge], delta=0.5)

    def test_every_label_lies_inside_the_drawing_apart_and_with_its_unit(self):
        # The wires of the common ratings of every material, and the largest wires the page
        # takes, whose axis runs to 10^36 A.
        table = list(csv.DictReader(io.StringIO(native("--table", "--csv"))))
        wires = [(material, row["current (A)"]) for row in table
                 for material in row if material != "current (A)"]
        self.assertEqual(len(wires), 90)
        wires += [("copper", "1e26"), ("nickelin", "3e25"), ("tin", "0.1")]
        self.open(f"lang={self.page_language}&fault=1e30")
        self.assertEqual(self.driver.execute_async_script(LABELS_OF_WIRES, wires), [])

    def test_no_wire_no_section_and_the_language_switch_keeps_it(self):
        self.assertFalse(self.element("speed").is_displayed())
        self.wire("copper", "10", "50")
        self.assertTrue(self.element("speed").is_displayed())
        other = "ru" if self.page_language == "en" else "en"
        self.driver.find_element(By.CSS_SELECTOR, f'#languages button[lang="{other}"]').click()
        self.assertEqual(self.text_content("melting-time"),
                         WORDS[other]["time"].format(f"0{self.separator}0831",
                                                     f"0{self.separator}081"))
        self.enter("current", "abc")
        self.assertFalse(self.element("speed").is_displayed())


class MeltingSpeedInEnglish(MeltingSpeedSession):
    def test_the_fault_current_is_in_the_address_and_stays_text(self):
        self.wire("copper", "10", "50")
        query = dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(self.driver.current_url).query))
        self.assertEqual(query, {"lang": "en", "material": "copper", "current": "10",
                                 "fault": "50"})
        self.open("material=iron&current=100&fault=142")
        self.assertEqual(self.element("fault").get_attribute("value"), "142")
        self.assertEqual(self.text_content("melting-time"),
                         self.time_in_words(native("-m", "iron", "-f", "100", "142")))
        markup = '<img src="x" id="injected" onerror="document.title=1">'
        for fault in [markup, "1" * 300]:
            with self.subTest(fault=fault[:20]):
                self.open(urllib.parse.urlencode({"current": "10", "fault": fault}))
                self.assertEqual(self.element("fault").get_attribute("value"), fault)
                self.assertEqual(self.element("melting-time").text, native("-f", "10", "--",
                                                                            fault))
                self.assertEqual(self.driver.find_elements(By.ID, "injected"), [])


    def test_the_steady_line_stands_clear_and_the_estimate_rises_towards_it(self):
        # The wire; the time the estimate's line rises to, at least: 100 s, or for a thin wire as
        # far as a double's currents come to the steady melting current (0.08 mm of nickelin
        # melts in 2.11 s at 0.924 A and never at 0.923 A, and in 11.6 s at 0.923198613517157 A).
        for material, sized_for, seconds in [("copper", "10", 99), ("copper", "1000", 90),
                                             ("nickelin", "1", 10)]:
            with self.subTest(material=material, sized_for=sized_for):
                self.wire(material, sized_for, None)
                drawn = self.driver.execute_script(DRAWING)
                left, top, _, bottom = drawn["frame"]
                self.assertGreaterEqual(drawn["preece"][0] - left, 5)
                # The time axis runs from 1 ms at the bottom to 100 s at the top.
                highest = min(y for _, y in drawn["points"])
                self.assertLessEqual(highest, bottom - (math.log10(seconds) + 3) / 5
                                     * (bottom - top))


class MeltingSpeedInRussian(MeltingSpeedSession):
    language = "ru-RU"
    page_language = "ru"
    separator = ","
