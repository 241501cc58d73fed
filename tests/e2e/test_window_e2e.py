"""End-to-end tests of the calculator window, driven the way assistive technology drives it.

Each test starts the built program afresh, finds its window in the accessibility tree (AT-SPI),
acts through accessible actions and reads the result label's accessible name. The X server is
asked directly for what only it knows: the window's place and size, the close request a
title bar sends, and the pixels of the error icon.

run_e2e.sh sets up the private X server and buses and passes, in the environment:
  FUSE_E2E_PROGRAM  the program to test
  FUSE_E2E_OUTPUT   the directory for the screenshot
"""

import os
import struct
import subprocess
import sys
import time
import unittest
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from Xlib import X, Xatom, display  # noqa: E402
from Xlib.protocol import event as xevent  # noqa: E402

PROGRAM = os.environ.get("FUSE_E2E_PROGRAM", "")
OUTPUT_DIR = os.environ.get("FUSE_E2E_OUTPUT", "")

CAPTION = "Расчет предохранителя"
FIELD = "Ток пред. (А):"
CALCULATE = "Расчитать"
CLOSE = "Закрыть"
MATERIALS = ["Медь", "Алюминий", "Железо", "Олово", "Никелин"]
ERROR_TITLE = "fuse-wire-calculator"
OVERFLOW_TEXT = ("Floating point overflow.\n\n"
                 "Press OK to ignore and risk data corruption.\n"
                 "Press Cancel to kill the program.")

STARTUP_TIMEOUT = 20.0
STEP_TIMEOUT = 5.0


def wait_for(what, probe, timeout=STEP_TIMEOUT, interval=0.05):
    """Polls probe() until it returns something true; fails the test with `what` otherwise."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except GLib.Error as error:  # the tree changing under a query
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(interval)


def children(accessible):
    # A child that goes away between the count and the fetch comes back as None.
    found = (accessible.get_child_at_index(i) for i in range(accessible.get_child_count()))
    return [child for child in found if child is not None]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    """The descendants of root with the role name and, if given, the accessible name."""
    return [a for a in descendants(root)
            if a.get_role_name() == role and (name is None or a.get_name() == name)]


def find_one(root, role, name):
    found = find(root, role, name)
    if len(found) != 1:
        raise AssertionError(f"expected one {role} named {name!r}, found {len(found)}")
    return found[0]


def do_action(accessible, *names):
    """Runs the first of the accessible's actions whose name is among names (any case)."""
    wanted = [n.lower() for n in names]
    with warnings.catch_warnings():
        # at-spi2-core 2.46 has no other way to the untranslated action names.
        warnings.simplefilter("ignore", DeprecationWarning)
        available = [accessible.get_action_name(i) for i in range(accessible.get_n_actions())]
    for i, action in enumerate(available):
        if action.lower() in wanted:
            if not accessible.do_action(i):
                raise AssertionError(f"action {action!r} on {accessible.get_name()!r} refused")
            return
    raise AssertionError(f"{accessible.get_name()!r} has none of the actions {names}; it has {available}")


def is_checked(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.CHECKED)


def program_environment(lang):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
    env["LANG"] = lang
    return env


class Program:
    """One run of the calculator: its process, its accessible application and main window."""

    def __init__(self, lang="C.UTF-8"):
        self.process = subprocess.Popen([PROGRAM], env=program_environment(lang),
                                        stdout=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        self.app = wait_for("the program in the accessibility tree", self._application,
                            timeout=STARTUP_TIMEOUT)
        # Every read asks the program, so no stale caption or state is ever compared.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.window = wait_for(f"the window {CAPTION!r}", self._main_window, timeout=STARTUP_TIMEOUT)
        self.field = find_one(self.window, "text", FIELD)
        self.calculate = find_one(self.window, "push button", CALCULATE)
        self.close = find_one(self.window, "push button", CLOSE)
        self.materials = [find_one(self.window, "radio button", m) for m in MATERIALS]
        self.result = self._result_label()

    def _application(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended early with status {self.process.returncode}")
        desktop = Atspi.get_desktop(0)
        desktop.clear_cache()
        for app in children(desktop):
            if app.get_process_id() == self.process.pid:
                return app
        return None

    def _main_window(self):
        for child in children(self.app):
            if child.get_name() == CAPTION and child.get_state_set().contains(Atspi.StateType.SHOWING):
                return child
        return None

    def _result_label(self):
        # The result label is the only label that is not a fixed caption; at start it shows "?".
        fixed = {FIELD, "Диаметр (мм):", "Формула Приса, 2026"}
        labels = [a for a in find(self.window, "label") if a.get_name() not in fixed]
        if len(labels) != 1:
            raise AssertionError(f"expected one result label, found {[a.get_name() for a in labels]}")
        return labels[0]

    def result_text(self):
        return self.result.get_name()

    def wait_for_result(self, expected):
        try:
            wait_for(f"the result {expected!r}", lambda: self.result_text() == expected)
        except AssertionError:
            raise AssertionError(f"result label shows {self.result_text()!r}, expected {expected!r}") from None

    def set_current(self, text):
        if not self.field.set_text_contents(text):
            raise AssertionError(f"the field refused the text {text!r}")
        wait_for(f"the field to hold {text!r}",
                 lambda: self.field.get_text(0, self.field.get_character_count()) == text)

    def calculate_with(self, text, expected):
        self.set_current(text)
        do_action(self.calculate, "Press", "Click")
        self.wait_for_result(expected)

    def alerts(self):
        return [c for c in children(self.app)
                if c.get_role_name() in ("alert", "dialog")
                and c.get_state_set().contains(Atspi.StateType.SHOWING)]

    def wait_for_exit(self, timeout=STEP_TIMEOUT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program did not end within {timeout:.0f} s") from None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class XWindow:
    """The program's top-level X window, found by its process id and caption."""

    def __init__(self, pid):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.pid = pid
        self.window = wait_for(f"the X window {CAPTION!r}", self._find)

    def _property(self, window, name, kind):
        prop = window.get_full_property(self.display.intern_atom(name), kind)
        return prop.value if prop else None

    def _find(self):
        for window in self.root.query_tree().children:
            pid = self._property(window, "_NET_WM_PID", Xatom.CARDINAL)
            if not pid or pid[0] != self.pid:
                continue
            name = self._property(window, "_NET_WM_NAME", self.display.intern_atom("UTF8_STRING"))
            name = name.decode("utf-8") if isinstance(name, bytes) else name
            if name == CAPTION and window.get_attributes().map_state == X.IsViewable:
                return window
        return None

    def geometry(self):
        """The client area's screen position and size."""
        geometry = self.window.get_geometry()
        origin = self.window.translate_coords(self.root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def request_close(self):
        """Sends WM_DELETE_WINDOW, as a window manager does when the title bar's close is used."""
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        offered = self._property(self.window, "WM_PROTOCOLS", Xatom.ATOM) or []
        if delete not in offered:
            raise AssertionError("the window does not take WM_DELETE_WINDOW")
        message = xevent.ClientMessage(window=self.window, client_type=protocols,
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(message, event_mask=X.NoEventMask)
        self.display.flush()

    def pixels(self, x, y, width, height):
        """RGB triples of a screen rectangle."""
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        step = len(data) // (width * height)  # 4 bytes per pixel at depth 24: B, G, R, pad
        return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), step)]

    def close_connection(self):
        self.display.close()


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG file")
    return struct.unpack(">II", header[16:24])


def report(case):
    print(f"ok   {case}", flush=True)


class WindowTest(unittest.TestCase):
    def start(self, lang="C.UTF-8"):
        program = Program(lang)
        self.addCleanup(program.stop)
        return program

    def x_window(self, program):
        window = XWindow(program.process.pid)
        self.addCleanup(window.close_connection)
        return window

    def test_window_caption_place_and_initial_state(self):
        program = self.start()
        self.assertEqual(self.x_window(program).geometry(), (529, 231, 298, 202))
        self.assertEqual(program.result_text(), "?")
        self.assertEqual([is_checked(m) for m in program.materials], [True, False, False, False, False])
        report("window 'Расчет предохранителя' at (529, 231), client 298x202, result '?', copper chosen")

    def test_results_shown_in_the_label(self):
        cases = [
            ("C.UTF-8", "10", "0.25"),
            ("C.UTF-8", "", "---"),
            ("ru_RU.UTF-8", "10", "0,25"),
        ]
        for lang, current, expected in cases:
            with self.subTest(lang=lang, current=current):
                program = self.start(lang)
                program.calculate_with(current, expected)
                program.stop()
                report(f"LANG={lang}, current {current!r} -> {expected!r}")

    def test_material_takes_effect_at_the_next_calculation(self):
        def by_accessible_action(program, radio):
            do_action(radio, "Toggle", "Press", "Click")

        def by_mouse(program, radio):
            box = radio.get_extents(Atspi.CoordType.SCREEN)
            subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + 8), str(box.y + box.height // 2),
                            "click", "1"], check=True)

        for how, pick in [("accessible action", by_accessible_action), ("mouse click", by_mouse)]:
            with self.subTest(how=how):
                program = self.start()
                program.calculate_with("10", "0.25")
                iron = program.materials[MATERIALS.index("Железо")]
                pick(program, iron)
                wait_for("Железо to be chosen", lambda: is_checked(iron))
                self.assertFalse(is_checked(program.materials[0]))
                # The label changes only when the calculation runs again. The choice is already
                # seen, so its handler has run; the pause only leaves room for a late update.
                time.sleep(0.2)
                self.assertEqual(program.result_text(), "0.25")
                do_action(program.calculate, "Press", "Click")
                program.wait_for_result("0.55")
                program.stop()
                report(f"Железо chosen by {how}: '0.25' kept, then '0.55' on calculate")

    def open_overflow_report(self, program):
        program.calculate_with("", "---")
        program.set_current("1e400")
        do_action(program.calculate, "Press", "Click")
        box = wait_for("the error report", lambda: program.alerts())
        self.assertEqual(len(box), 1, "more than one report is open")
        box = box[0]
        self.assertEqual(box.get_name(), ERROR_TITLE)
        texts = [a.get_name() for a in find(box, "label")]
        self.assertEqual(texts, [OVERFLOW_TEXT])
        buttons = sorted(a.get_name() for a in find(box, "push button"))
        self.assertEqual(buttons, ["Cancel", "OK"])
        return box

    def assert_critical_icon(self, program, box):
        """The report's icon is the red error sign, not the yellow warning or blue information."""
        icons = find(box, "image")
        self.assertEqual(len(icons), 1)
        extents = icons[0].get_extents(Atspi.CoordType.SCREEN)
        self.assertGreater(extents.width * extents.height, 0)
        pixels = self.x_window(program).pixels(extents.x, extents.y, extents.width, extents.height)
        red = sum(1 for r, g, b in pixels if r > 150 and g < 100 and b < 100)
        self.assertGreater(red, len(pixels) // 5, "the icon is not mostly red")

    def test_overflow_report_ok_returns_to_a_working_window(self):
        program = self.start()
        box = self.open_overflow_report(program)
        self.assert_critical_icon(program, box)
        do_action(find_one(box, "push button", "OK"), "Press", "Click")
        wait_for("the report to close", lambda: not program.alerts())
        self.assertIsNone(program.process.poll())
        self.assertEqual(program.result_text(), "---")
        program.calculate_with("10", "0.25")
        report("'1e400': critical report with title and text; OK keeps '---', then '10' -> '0.25'")

    def test_overflow_report_cancel_ends_the_program(self):
        program = self.start()
        box = self.open_overflow_report(program)
        do_action(find_one(box, "push button", "Cancel"), "Press", "Click")

        further = []

        def ended():
            if program.process.poll() is not None:
                return True
            try:
                open_now = program.alerts()
            except GLib.Error:
                return False  # the program is going away
            further.extend(a for a in open_now if a is not box)
            return False

        wait_for("the program to end after Cancel", ended)
        self.assertEqual(program.process.returncode, 0)
        self.assertEqual(further, [], "another dialog opened after Cancel")
        report("'1e400': Cancel ends the program with status 0 and no further dialog")

    def test_closing_the_window_ends_the_program(self):
        def by_close_button(program, x_window):
            do_action(program.close, "Press", "Click")

        def by_title_bar_request(program, x_window):
            x_window.request_close()

        for how, close in [("the 'Закрыть' button", by_close_button),
                           ("WM_DELETE_WINDOW", by_title_bar_request)]:
            with self.subTest(how=how):
                program = self.start()
                close(program, self.x_window(program))
                self.assertEqual(program.wait_for_exit(), 0)
                report(f"closed by {how}: status 0")

    def test_screenshot_after_a_calculation(self):
        program = self.start()
        program.calculate_with("10", "0.25")
        path = os.path.join(OUTPUT_DIR, "fuse-wire-calculator.png")
        if os.path.exists(path):
            os.remove(path)
        window_id = self.x_window(program).window.id
        subprocess.run(["import", "-window", str(window_id), path], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.assertEqual(png_size(path), (298, 202))
        report(f"screenshot saved: {path}")


if __name__ == "__main__":
    if not PROGRAM or not OUTPUT_DIR:
        sys.exit("test_window_e2e.py: run it through run_e2e.sh (FUSE_E2E_PROGRAM, FUSE_E2E_OUTPUT unset)")
    unittest.main(verbosity=0)
