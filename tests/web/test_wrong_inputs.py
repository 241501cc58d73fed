"""What the fields take, and what the page does with anything else, in both languages: a number
beyond the double range (an arithmetic fault: the window's message, in the page's words) and
text that is no value the field takes (empty, 0, negative, letters), typed or in the address.
A message under the form names the field, which is marked invalid until it is edited; no
answer stays that no longer holds; the page keeps working."""

import urllib.parse

from selenium.webdriver.common.by import By

from page_test import PageSession, native, native_fault

WORDS = {
    "en": {"overflow": "Floating point overflow.",
           "positive": "type a number above 0, such as 2.5.",
           "zero or more": "type a number, 0 or more, such as 2.5 (or nothing for no load).",
           "factor": "type a number, 1 or more, such as 2.",
           "labels": {"load": "Load current (A):", "fault": "Fault current (A):",
                      "design-load": "Load current (A):", "design-fault": "Fault current (A):",
                      "design-time": "Melts within (s):", "design-factor": "Fusing factor:"},
           "time": "about {}\u00a0s, at least {}\u00a0s",
           "temperature": "{}\u00a0°C",
           "wire": "Copper wire, {}\u00a0mm, in air at 20\u00a0°C. ",
           "ratings": "Iron",
           "fault sentence": "At the fault current"},
    "ru": {"overflow": "Переполнение при вычислении с плавающей точкой.",
           "positive": "введите число больше 0, например 2.5.",
           "zero or more": "введите число, 0 или больше, например 2.5 (или ничего, если "
                           "рабочего тока нет).",
           "factor": "введите число, 1 или больше, например 2.",
           "labels": {"load": "Рабочий ток (А):", "fault": "Ток КЗ (А):",
                      "design-load": "Рабочий ток (А):", "design-fault": "Ток КЗ (А):",
                      "design-time": "Сгорает за (с):", "design-factor": "Коэф. плавления:"},
           "time": "около {}\u00a0с, не менее {}\u00a0с",
           "temperature": "{}\u00a0°C",
           "wire": "Материал провода: Медь; диаметр {}\u00a0мм; воздух 20\u00a0°C. ",
           "ratings": "Железо",
           "fault sentence": "При токе КЗ"},
}
# Where each field's message stands.
MESSAGE = {"load": "load-fault", "fault": "fault-fault", "design-load": "wires-fault",
           "design-fault": "wires-fault", "design-time": "wires-fault",
           "design-factor": "wires-fault"}
DESIGN = "design-load=5&design-fault=50&design-time=1"


class WrongInputsSession(PageSession):
    page_language = "en"
    separator = "."

    def words(self, key):
        return WORDS[self.page_language][key]

    def text_content(self, element_id):
        return self.element(element_id).get_attribute("textContent")

    def query(self):
        return dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(self.driver.current_url).query))

    def invalid(self, field):
        return self.element(field).get_attribute("aria-invalid")

    def time_in_words(self, *args):
        """fuse-wire's time to melt (one that melts within the law's range) in words."""
        estimate, _, _, least, *_ = native("--separator", self.separator, *args).split(" ")
        return self.words("time").format(estimate, least)

    def assertSaysAndGoes(self, field, message):
        """The field's message says `message` and the field is marked invalid, until the field
        is edited."""
        self.assertEqual(self.text_content(MESSAGE[field]), message)
        self.assertEqual(self.invalid(field), "true")
        self.element(field).send_keys("1")
        self.assertEqual(self.text_content(MESSAGE[field]), "")
        self.assertIsNone(self.invalid(field))

    def test_a_design_input_beyond_the_double_range(self):
        # The previous answer stays, as after every fault; the address has what was calculated.
        for material in ["copper", "tin"]:
            for field in ["design-load", "design-fault", "design-time", "design-factor"]:
                with self.subTest(material=material, field=field):
                    self.open(f"lang={self.page_language}&material={material}&{DESIGN}")
                    answer = [self.text_content(e) for e in ["design-wires", "design-others"]]
                    self.assertNotIn(answer[0], ["?", "---"])
                    self.enter(field, "1e400")
                    self.assertEqual(
                        [self.text_content(e) for e in ["design-wires", "design-others"]], answer)
                    self.assertEqual(self.query()[field], "1e400")
                    self.assertSaysAndGoes(
                        field, f"{self.words('labels')[field]} {self.words('overflow')}")

    def test_an_address_beyond_the_double_range_opens_the_whole_page(self):
        # A design input: the rest is answered, drawn and listed for the chosen material.
        self.open(f"lang={self.page_language}&material=iron&current=10&fault=50"
                  "&design-load=1e400&design-fault=50&design-time=1")
        self.assertEqual(self.text_content("wires-fault"),
                         f"{self.words('labels')['design-load']} {self.words('overflow')}")
        self.assertEqual(self.text_content("melting-time"),
                         self.time_in_words("-m", "iron", "-f", "10", "50"))
        self.assertTrue(self.element("curve-estimate").is_displayed())
        self.assertEqual(self.element("ratings-material").text, self.words("ratings"))
        # fuse-wire's table: the current, then a column per material, iron the fourth
        table = [line.split() for line in
                 native("--separator", self.separator, "--table").splitlines()[1:]]
        rows = self.driver.find_elements(By.CSS_SELECTOR, "#ratings tbody tr")
        self.assertEqual([[c.text for c in r.find_elements(By.TAG_NAME, "td")] for r in rows],
                         [[line[0], line[3]] for line in table])
        # The load and the fault current: the wire from the air's temperature, with its curve,
        # and each field's message; a load typed next is answered.
        self.open(f"lang={self.page_language}&current=10&load=1e400&fault=1e400")
        self.assertTrue(self.element("speed").is_displayed())
        self.assertTrue(self.element("curve-estimate").is_displayed())
        self.assertEqual(self.text_content("temperature"), "?")
        diameter = native("--separator", self.separator, "10")
        self.assertTrue(self.text_content("curve-caption").startswith(
            self.words("wire").format(diameter)))
        for message in ["load-fault", "fault-fault"]:
            self.assertEqual(self.text_content(message), self.words("overflow"))
        self.enter("load", "5")
        self.assertEqual(self.text_content("load-fault"), "")
        self.assertEqual(self.text_content("temperature"), self.words("temperature").format(
            native("--separator", self.separator, "-f", "10", "-T", "5").split(" ")[0]))

    def test_a_load_beyond_the_double_range(self):
        self.open(f"lang={self.page_language}")
        for field, text in [("current", "10"), ("load", "5"), ("fault", "50")]:
            self.enter(field, text)
        answers = [self.text_content(e) for e in ["temperature", "melting-time", "curve-caption"]]
        # The answers of the load before stay, as after every fault.
        self.enter("load", "1e400")
        self.assertEqual(self.text_content("load-fault"), self.words("overflow"))
        self.assertEqual(
            [self.text_content(e) for e in ["temperature", "melting-time", "curve-caption"]],
            answers)
        self.assertEqual(self.query()["load"], "1e400")
        # Calculating the wire again: the section stays, the wire carries no load.
        self.enter("current", "10")
        self.assertTrue(self.element("speed").is_displayed())
        self.assertEqual(self.text_content("temperature"), "?")
        self.assertEqual(self.text_content("melting-time"),
                         self.time_in_words("-f", "10", "50"))
        self.assertSaysAndGoes("load", self.words("overflow"))

    def test_a_value_a_field_does_not_take(self):
        diameter = native("--separator", self.separator, "10")
        no_load_time = self.time_in_words("-f", "10", "50")
        # field, text, what the field takes
        for field, text, takes in [
                ("load", "abc", "zero or more"), ("load", "-1", "zero or more"),
                ("fault", "", "positive"), ("fault", "0", "positive"),
                ("fault", "-1", "positive"), ("fault", "abc", "positive"),
                ("design-load", "0", "positive"), ("design-load", "", "positive"),
                ("design-fault", "-1", "positive"), ("design-time", "abc", "positive"),
                ("design-factor", "0.5", "factor"), ("design-factor", "", "factor")]:
            with self.subTest(field=field, text=text):
                self.open(f"lang={self.page_language}&current=10&load=5&fault=50&{DESIGN}")
                self.enter(field, text)
                caption = self.text_content("curve-caption")
                if field == "load":
                    # The wire carries no load: its time and curve are those from the air's
                    # temperature, and the caption says so.
                    self.assertEqual(self.text_content("temperature"), "---")
                    self.assertTrue(caption.startswith(self.words("wire").format(diameter)))
                    self.assertEqual(self.text_content("melting-time"), no_load_time)
                elif field == "fault":
                    self.assertEqual(self.text_content("melting-time"), "---")
                    self.assertNotIn(self.words("fault sentence"), caption)
                    self.assertEqual(self.driver.find_elements(By.ID, "curve-fault"), [])
                else:
                    self.assertEqual(self.text_content("design-wires"), "---")
                    self.assertEqual(self.text_content("design-others"), "")
                self.assertSaysAndGoes(field, f"{self.words('labels')[field]} {self.words(takes)}")

    def test_the_windows_faults_in_the_pages_language(self):
        # field, its message
        for field, message in [("current", "diameter-fault"), ("wire-diameter", "current-fault"),
                               ("fault", "fault-fault")]:
            with self.subTest(field=field):
                self.open(f"lang={self.page_language}&current=10")
                self.enter(field, "1e400")
                self.assertEqual(self.text_content(message), self.words("overflow"))
        if self.page_language == "en":
            self.assertEqual(self.words("overflow"), native_fault("1e400"))


class WrongInputsInEnglish(WrongInputsSession):
    pass


class WrongInputsInRussian(WrongInputsSession):
    language = "ru-RU"
    page_language = "ru"
    separator = ","
