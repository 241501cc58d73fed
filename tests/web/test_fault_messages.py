"""A fault's message speaks of one input and stands beside one answer: it goes as soon as the
user changes that input (its field, or the material its calculation took) or another answer
takes the place of the one it stood beside, and stays through anything else, in the page's
language."""

import urllib.parse

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_test import PageSession, native, native_fault

MESSAGES = ["diameter-fault", "fault-fault", "current-fault"]
# The window's fault messages (fuse-wire's, as the window's report writes them) on the Russian
# page.
RUSSIAN = {"Floating point overflow.": "Переполнение при вычислении с плавающей точкой."}


class FaultMessages(PageSession):
    def messages(self):
        """Each message's text, shown or not (a hidden section's text counts too)."""
        return {m: self.element(m).get_attribute("textContent") for m in MESSAGES}

    def type_into(self, field_id, keys):
        """Keys typed into a field as a user types them, without submitting its form."""
        self.element(field_id).send_keys(*keys)

    def switch_language(self):
        self.driver.find_element(By.CSS_SELECTOR, '#languages button[lang="ru"]').click()

    def test_a_message_goes_with_its_input_or_its_answer(self):
        every = {"diameter-fault": native_fault("1e400"),
                 "fault-fault": native_fault("-f", "10", "1e400"),
                 "current-fault": native_fault("-d", "1e400")}
        empty_field = [Keys.CONTROL, "a", Keys.CONTROL, Keys.BACKSPACE]
        # what the user does next; the messages that go (the others stay, in the page's language)
        for name, change, gone in [
                ("the current edited", lambda: self.type_into("current", ["0"]),
                 ["diameter-fault"]),
                ("the fault current emptied", lambda: self.type_into("fault", empty_field),
                 ["fault-fault"]),
                ("the diameter edited", lambda: self.type_into("wire-diameter", ["5"]),
                 ["current-fault"]),
                ("another material", lambda: self.choose("iron"),
                 ["diameter-fault", "current-fault"]),
                ("another diameter", lambda: self.enter("current", "20"), ["diameter-fault"]),
                ("no wire", lambda: self.enter("current", "abc"),
                 ["diameter-fault", "fault-fault"]),
                ("another language", self.switch_language, [])]:
            with self.subTest(change=name):
                # A message under each field, each beside the answer before it.
                self.open("lang=en")
                self.enter("current", "10")
                self.enter("fault", "1e400")
                self.enter("wire-diameter", "1e400")
                self.enter("current", "1e400")
                self.assertEqual(self.messages(), every)
                change()
                words = RUSSIAN if change == self.switch_language else {}
                self.assertEqual(self.messages(), {m: "" if m in gone else
                                                   words.get(every[m], every[m])
                                                   for m in MESSAGES})

    def test_a_message_does_not_come_back_with_the_section(self):
        self.enter("current", "10")
        self.enter("fault", "1e400")
        self.type_into("fault", [Keys.CONTROL, "a", Keys.CONTROL, Keys.BACKSPACE])
        for current in ["20", "abc", "10"]:
            self.enter("current", current)
        self.switch_language()
        self.assertEqual(self.messages(), dict.fromkeys(MESSAGES, ""))

    def test_a_new_wire_without_a_fault_current_has_no_time(self):
        self.enter("current", "10")
        self.enter("fault", "50")
        self.assertTrue(self.element("curve-fault").is_displayed())
        self.type_into("fault", [Keys.CONTROL, "a", Keys.CONTROL, Keys.BACKSPACE])
        self.enter("current", "20")
        self.assertEqual(self.element("diameter").text, native("20"))
        # The time of a wire not yet asked about, as the diameter before its first answer.
        self.assertEqual(self.element("melting-time").text, "?")
        self.assertNotIn("fault current", self.element("curve-caption").text)
        self.assertEqual(self.driver.find_elements(By.ID, "curve-fault"), [])
        query = dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(self.driver.current_url).query))
        self.assertEqual(query, {"lang": "en", "material": "copper", "current": "20"})
