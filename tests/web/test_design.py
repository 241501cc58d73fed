"""The design on the page: the wires of the chosen material that carry a load and melt at a
fault within a time, and the other materials that would serve, in both languages, against
fuse-wire --design; and the inputs in the address."""

import urllib.parse

from page_test import PageSession, native

MATERIALS = ["copper", "aluminium", "iron", "tin", "nickelin"]
WORDS = {
    "en": {"range": "{} to {}\u00a0mm; SWG {}; AWG {}; at the load {} to {}\u00a0°C",
           "too-slow": "none: the thinnest wire that carries the load, {}\u00a0mm, takes about "
                       "{}\u00a0s",
           "others": "Other materials that would serve: {}.",
           "names": {"copper": "copper", "aluminium": "aluminium", "iron": "iron", "tin": "tin",
                     "nickelin": "nickelin (copper-nickel alloy)"}},
    "ru": {"range": "от {} до {}\u00a0мм; SWG {}; AWG {}; при рабочем токе от {} до {}\u00a0°C",
           "too-slow": "нет: самая тонкая вставка, выдерживающая рабочий ток ({}\u00a0мм), "
                       "плавится около {}\u00a0с",
           "others": "Подойдут и другие материалы: {}.",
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
        return words["range"].format(fields[0], fields[1], ", ".join(fields[4:awg]),
                                     ", ".join(fields[awg + 1:end]), *fields[end + 1:end + 3])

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
