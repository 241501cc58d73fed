"""The design on the page: the wires of the chosen material that carry a load and melt at a
fault within a time, and the other materials that would serve, in both languages, against
fuse-wire --design; and the inputs in the address."""

import urllib.parse

from selenium.webdriver.common.by import By

from chromium import wait_until_ready
from page_test import PageSession, native

MATERIALS = ["copper", "aluminium", "iron", "tin", "nickelin"]
WORDS = {
    "en": {"range": "{} to {}\u00a0mm; SWG {}; AWG {}; at the load {} to {}\u00a0°C",
           "too-slow": "none: the thinnest wire that carries the load, {}\u00a0mm, takes about "
                       "{}\u00a0s",
           "others": "Other materials that would serve: {}.",
           "none": "none", "factor": "Fusing factor:",
           "names": {"copper": "copper", "aluminium": "aluminium", "iron": "iron", "tin": "tin",
                     "nickelin": "nickelin (copper-nickel alloy)"}},
    "ru": {"range": "от {} до {}\u00a0мм; SWG {}; AWG {}; при рабочем токе от {} до {}\u00a0°C",
           "too-slow": "нет: самая тонкая вставка, выдерживающая рабочий ток ({}\u00a0мм), "
                       "плавится около {}\u00a0с",
           "others": "Подойдут и другие материалы: {}.",
           "none": "нет", "factor": "Коэф. плавления:",
           "names": {"copper": "медь", "aluminium": "алюминий", "iron": "железо", "tin": "олово",
                     "nickelin": "никелин"}},
}


class DesignSession(PageSession):
    page_language = "en"
    separator = "."

    def text_content(self, element_id):
        return self.element(element_id).get_attribute("textContent")

    def in_words(self, line):
        """fuse-wire --design's line in the page's words."""
        words = WORDS[self.page_language]
        fields = line.split(" ")
        if fields[:2] == ["none", "too-slow"]:
            return words["too-slow"].format(fields[2], fields[4])
        awg, end = fields.index("AWG"), fields.index("load-temperature")

        def gauges(names):
            return words["none"] if names == ["none"] else ", ".join(names)

        return words["range"].format(fields[0], fields[1], gauges(fields[4:awg]),
                                     gauges(fields[awg + 1:end]), *fields[end + 1:end + 3])

    def test_the_wires_and_the_other_materials_as_fuse_wire_gives_them(self):
        # load, fault, time: copper, aluminium and nickelin serve, iron and tin are too slow
        load, fault, time = "5", "50", "0.1"
        lines = {m: native("--separator", self.separator, "-m", m, "-l", load, "-D", fault, time)
                 for m in MATERIALS}
        serve = [m for m in MATERIALS if not lines[m].startswith("none")]
        self.assertEqual(serve, ["copper", "aluminium", "nickelin"])
        self.open(f"lang={self.page_language}")
        self.enter("design-load", load)
        self.enter("design-fault", fault)
        self.enter("design-time", time)
        names = WORDS[self.page_language]["names"]
        for material in ["copper", "tin", "nickelin"]:
            with self.subTest(material=material):
                self.choose(material)
                self.assertEqual(self.text_content("design-wires"), self.in_words(lines[material]))
                others = ", ".join(names[m] for m in serve if m != material)
                self.assertEqual(self.text_content("design-others"),
                                 WORDS[self.page_language]["others"].format(others))


    def query(self):
        return dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(self.driver.current_url).query))

    def test_the_fusing_factor_as_fuse_wire_takes_it(self):
        self.open(f"lang={self.page_language}")
        self.assertEqual(self.element("design-factor").get_attribute("value"), "2")
        self.assertEqual(self.element("design-factor").accessible_name,
                         WORDS[self.page_language]["factor"])
        for field, text in [("design-load", "5"), ("design-fault", "50"), ("design-time", "1")]:
            self.element(field).send_keys(text)
        # 3: tin's range has no SWG gauge
        for factor in ["1", "1.5", "3"]:
            self.enter("design-factor", factor)
            self.assertEqual(self.query()["design-factor"], factor)
            for material in ["copper", "tin"]:
                with self.subTest(factor=factor, material=material):
                    self.choose(material)
                    self.assertEqual(self.text_content("design-wires"), self.in_words(native(
                        "--separator", self.separator, "-m", material, "-l", "5", "-F", factor,
                        "-D", "50", "1")))
        # Through the address; an address without the factor has its default.
        for query, factor in [("&design-factor=3", "3"), ("", "2")]:
            with self.subTest(query=query):
                self.open(f"lang={self.page_language}&material=tin&design-load=5"
                          f"&design-fault=50&design-time=1{query}")
                self.assertEqual(self.element("design-factor").get_attribute("value"), factor)
                self.assertEqual(self.text_content("design-wires"), self.in_words(native(
                    "--separator", self.separator, "-m", "tin", "-l", "5", "-F", factor, "-D",
                    "50", "1")))

    def test_the_address_follows_the_material(self):
        self.open(f"lang={self.page_language}&material=copper&current=10&design-load=5"
                  "&design-fault=50&design-time=0.1")
        self.choose("tin")
        self.assertEqual(self.query()["material"], "tin")
        other = "ru" if self.page_language == "en" else "en"
        self.driver.find_element(By.CSS_SELECTOR, f'#languages button[lang="{other}"]').click()
        self.assertEqual(self.query()["material"], "tin")
        self.driver.refresh()
        wait_until_ready(self.driver)
        self.assertEqual(self.text_content("design-wires"), WORDS[other]["too-slow"].format(
            *native("--separator", self.separator, "-m", "tin", "-l", "5", "-D", "50", "0.1")
            .split(" ")[2:5:2]))


class DesignInEnglish(DesignSession):
    def test_the_inputs_are_in_the_address(self):
        self.open("material=aluminium&current=10&load=5&fault=11&design-load=5"
                  "&design-fault=50&design-time=0.1")
        self.assertEqual(self.text_content("temperature"),
                         native("-m", "aluminium", "-f", "10", "-T", "5").split(" ")[0]
                         + "\u00a0°C")
        self.assertEqual(self.text_content("design-wires"), self.in_words(
            native("-m", "aluminium", "-l", "5", "-D", "50", "0.1")))
        query = dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(self.driver.current_url).query))
        self.assertEqual(query, {"lang": "en", "material": "aluminium", "current": "10",
                                 "load": "5", "fault": "11", "design-load": "5",
                                 "design-fault": "50", "design-time": "0.1",
                                 "design-factor": "2"})


class DesignInRussian(DesignSession):
    language = "ru-RU"
    page_language = "ru"
    separator = ","
