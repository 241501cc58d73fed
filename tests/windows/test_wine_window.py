"""The calculator window of the Windows archive, under Wine, used and read as a Windows user does.

Each test starts fuse-wire-calculator.exe afresh. Input goes through the X server's keyboard
and mouse (xdotool), at places taken from the window's designed layout. Results are read the
way a user can take them away: the result label's text is selected with the mouse and copied
with Ctrl+C, the error report is copied whole with Ctrl+C (as a Windows message box offers),
and the clipboard, which Wine shares with X, is read with xclip. Where a window is, is asked
of Windows by a separate probe (window_probe.c); the title bar's icon is looked for in the
screen's pixels.

run_wine_window_test.sh sets up the X server and the Wine prefix and passes, in the
environment:
  FUSE_WINE_PROGRAM  fuse-wire-calculator.exe in the unpacked archive
  FUSE_WINE_PROBE    the window probe, window_probe.exe
  FUSE_WINE_LOADER   Wine's 64-bit loader
  FUSE_WINE_SERVER   the Wine server of the prefix, which ends a program left running
  FUSE_WINE_ICON     the application's 16x16 icon (PNG), which the title bar must show
  FUSE_WINE_OUTPUT   the directory for the screenshot
"""

import os
import subprocess
import sys
import time
import unittest

PROGRAM = os.environ.get("FUSE_WINE_PROGRAM", "")
PROBE = os.environ.get("FUSE_WINE_PROBE", "")
LOADER = os.environ.get("FUSE_WINE_LOADER", "")
WINESERVER = os.environ.get("FUSE_WINE_SERVER", "")
ICON = os.environ.get("FUSE_WINE_ICON", "")
OUTPUT_DIR = os.environ.get("FUSE_WINE_OUTPUT", "")

CAPTION = "Расчет предохранителя"
# The client area's place on the screen and its size, as the form designs them.
CLIENT = (529, 231, 298, 202)
ERROR_TITLE = "fuse-wire-calculator"
# What Ctrl+C copies from the error report: title, text and buttons between rules, as from
# any Windows message box.
RULE = "---------------------------\n"
OVERFLOW_REPORT = (RULE + ERROR_TITLE + "\n" + RULE
                   + "Floating point overflow.\n\n"
                   "Press OK to ignore and risk data corruption.\n"
                   "Press Cancel to kill the program.\n" + RULE
                   + "OK   Cancel   \n" + RULE)

# Centres of the controls in client coordinates, from the form: the current field (Edit1),
# the calculate button (Button1); the result label (Label3) starts at x 248 on the line at
# y 61..80 and grows to the right with its text: a drag from its left edge to the window's
# right edge selects all of it.
FIELD = (268, 29)
CALCULATE = (212, 117)
RESULT_LINE_Y = 70
RESULT_FROM_X = 249
# The five materials share the group box's client area (y 38..167 in the window) equally;
# their indicators sit at x 22. Row index: 0 copper ... 2 iron.
MATERIAL_X = 22


def material_y(row):
    return 38 + (167 - 38) * (2 * row + 1) // 10


STARTUP_TIMEOUT = 60.0
STEP_TIMEOUT = 10.0


def wait_for(what, probe, timeout=STEP_TIMEOUT, interval=0.1):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def windows(env):
    """The visible top-level windows: caption -> (client rect, outer rect, active), in screen
    pixels; active is whether the window is the foreground one.

    The probe runs in the program's environment: Wine keeps the user's regional settings
    in the prefix's registry and rewrites them whenever a process starts in another locale.
    """
    out = subprocess.run([LOADER, PROBE], env=env, capture_output=True, check=True,
                         timeout=30).stdout
    found = {}
    for line in out.decode("ascii").splitlines():
        caption, client, outer, active = line.split("\t")
        caption = "" if caption == "-" else bytes.fromhex(caption).decode("utf-16-be")
        found[caption] = (tuple(map(int, client.split())), tuple(map(int, outer.split())),
                          active == "1")
    return found


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10)
    return result.stdout.decode("utf-8").replace("\r\n", "\n") if result.returncode == 0 else None


def screen_rgb(x, y, width, height):
    """The screen's pixels in a rectangle, as rows of (R, G, B)."""
    data = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                           "+repage", "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    pixels = [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]
    return [pixels[row * width:(row + 1) * width] for row in range(height)]


def opaque_icon_pixels():
    """The icon file's fully opaque pixels: (column, row) -> (R, G, B)."""
    rgba = subprocess.run(["convert", ICON, "-depth", "8", "rgba:-"], capture_output=True,
                          check=True).stdout
    return {(i // 4 % 16, i // 4 // 16): tuple(rgba[i:i + 3])
            for i in range(0, len(rgba), 4) if rgba[i + 3] == 255}


def icon_offset(area, icon):
    """Where in area the icon's opaque pixels appear exactly, or None."""
    for top in range(len(area) - 15):
        for left in range(len(area[0]) - 15):
            if all(area[top + row][left + column] == rgb for (column, row), rgb in icon.items()):
                return left, top
    return None


def copy_to_clipboard():
    """Presses Ctrl+C and returns what it put in the clipboard.

    A placeholder of our own goes into the clipboard first, so whatever replaces it came from
    this copy and not from an earlier one.
    """
    copy_to_clipboard.count += 1
    placeholder = f"(nothing copied {copy_to_clipboard.count})"
    # xclip keeps serving the placeholder until another owner (Wine) takes the clipboard.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=placeholder.encode(),
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("the placeholder in the clipboard", lambda: clipboard() == placeholder)
    xdotool("key", "ctrl+c")
    return wait_for("a copy in the clipboard",
                    lambda: (lambda text: text if text not in (None, placeholder) else None)(clipboard()))


copy_to_clipboard.count = 0


def report(case):
    print(f"ok   {case}", flush=True)


class Program:
    """One run of fuse-wire-calculator.exe under Wine and its main window's client area."""

    def __init__(self, lang):
        env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
        env["LANG"] = lang
        self.env = env
        self.process = subprocess.Popen([LOADER, PROGRAM], env=env, cwd=os.path.dirname(PROGRAM),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = wait_for(f"the window {CAPTION!r}", self._window, timeout=STARTUP_TIMEOUT)
        self.client = self.window[0]

    def _window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended early with status {self.process.returncode}")
        return self.windows().get(CAPTION)

    def windows(self):
        return windows(self.env)

    def activate(self):
        """Clicks the window's title bar and waits until it is the foreground window."""
        client, outer, _ = self.window
        xdotool("mousemove", "--sync", outer[0] + outer[2] // 2, (outer[1] + client[1]) // 2,
                "click", 1)
        wait_for("the window in the foreground", lambda: self._window()[2])

    def at(self, point):
        return self.client[0] + point[0], self.client[1] + point[1]

    def click(self, point, times=1):
        x, y = self.at(point)
        xdotool("mousemove", "--sync", x, y, "click", "--repeat", times, "--delay", 80, 1)
        time.sleep(0.2)

    def enter_current(self, text):
        """Replaces the field's text by typing."""
        self.click(FIELD)
        xdotool("key", "ctrl+a", "BackSpace")
        if text:
            xdotool("type", "--delay", 60, text)

    def result(self):
        """Selects the result label's text with the mouse and copies it."""
        x, y = self.at((RESULT_FROM_X, RESULT_LINE_Y))
        right, _ = self.at((CLIENT[2] - 1, RESULT_LINE_Y))
        xdotool("mousemove", "--sync", x, y, "mousedown", 1)
        xdotool("mousemove", "--sync", (x + right) // 2, y)
        xdotool("mousemove", "--sync", right, y, "mouseup", 1)
        time.sleep(0.2)
        return copy_to_clipboard()

    def calculate(self, text):
        self.enter_current(text)
        self.click(CALCULATE)
        return self.result()

    def wait_for_exit(self, timeout=STEP_TIMEOUT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program did not end within {timeout:.0f} s") from None

    def stop(self):
        # A program still running is ended with every process of the prefix by the Wine
        # server, rather than by killing the loader and waiting on a window that the
        # Windows process may keep a while longer.
        if self.process.poll() is None:
            subprocess.run([WINESERVER, "-k"], env=self.env, timeout=STEP_TIMEOUT,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            try:
                self.process.wait(timeout=STEP_TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        wait_for("the window to go", lambda: CAPTION not in self.windows())


class WineWindowTest(unittest.TestCase):
    def start(self, lang="en_US.UTF-8"):
        program = Program(lang)
        self.addCleanup(program.stop)
        return program

    def test_window_caption_place_size_and_icon(self):
        program = self.start()
        client, outer, _ = program.window
        self.assertEqual(client, CLIENT)
        # The title bar: the band of the window above its client area.
        title_bar = (outer[0], outer[1], client[0] - outer[0] + 40, client[1] - outer[1])
        self.assertGreaterEqual(title_bar[3], 16, f"no room for a title bar icon: {outer}")
        icon = opaque_icon_pixels()
        self.assertTrue(icon, f"{ICON} has no opaque pixel to look for")
        # The title bar is drawn a moment after the window appears.
        try:
            found = wait_for("the application's icon in the title bar",
                             lambda: icon_offset(screen_rgb(*title_bar), icon))
        except AssertionError:
            self.fail("the title bar does not show the application's icon")
        report(f"window {CAPTION!r}: client at ({client[0]}, {client[1]}), {client[2]}x{client[3]};"
               f" title bar shows {os.path.basename(ICON)} at ({found[0]}, {found[1]}) in the frame")

    def test_results_read_from_the_label(self):
        # (locale Wine runs in, material row, current, text the label shows)
        cases = [
            ("en_US.UTF-8", None, "10", "0.25"),
            ("en_US.UTF-8", 2, "1000", "11.82"),
            ("ru_RU.UTF-8", None, "10", "0,25"),
        ]
        for lang, material, current, expected in cases:
            with self.subTest(lang=lang, material=material, current=current):
                # One window at a time: each case's program ends before the next starts.
                program = Program(lang)
                try:
                    if material is not None:
                        program.click((MATERIAL_X, material_y(material)))
                    self.assertEqual(program.calculate(current), expected)
                finally:
                    program.stop()
                report(f"LANG={lang}, material row {material or 0}, current {current!r} -> {expected!r}")

    def open_overflow_report(self, program):
        self.assertEqual(program.calculate(""), "---")
        program.enter_current("1e400")
        program.click(CALCULATE)
        box = wait_for("the error report", lambda: program.windows().get(ERROR_TITLE))
        client = box[0]
        # Focus on the report (a click on its text), then copy it whole.
        xdotool("mousemove", "--sync", client[0] + client[2] // 2, client[1] + 20, "click", 1)
        self.assertEqual(copy_to_clipboard(), OVERFLOW_REPORT)

    def test_overflow_report_ok_returns_to_a_working_window(self):
        program = self.start()
        self.open_overflow_report(program)
        xdotool("key", "space")  # OK has the focus
        wait_for("the report to close", lambda: ERROR_TITLE not in program.windows())
        self.assertIsNone(program.process.poll())
        # Under Wine with no window manager nothing takes the foreground when the report
        # closes; the user clicks the window's title bar to go on.
        program.activate()
        self.assertEqual(program.result(), "---")
        self.assertEqual(program.calculate("10"), "0.25")
        report("'1e400': report copied exactly; OK keeps '---', then '10' -> '0.25'")

    def test_overflow_report_cancel_ends_the_program(self):
        program = self.start()
        self.open_overflow_report(program)
        xdotool("key", "Tab", "space")  # from OK to Cancel
        self.assertEqual(program.wait_for_exit(), 0)
        report("'1e400': Cancel ends the program with status 0")

    def test_screenshot_after_a_calculation(self):
        program = self.start()
        self.assertEqual(program.calculate("10"), "0.25")
        _, outer, _ = program.window
        path = os.path.join(OUTPUT_DIR, "fuse-wire-calculator-wine.png")
        if os.path.exists(path):
            os.remove(path)
        subprocess.run(["import", "-window", "root", "-crop", "{2}x{3}+{0}+{1}".format(*outer),
                        "+repage", path], check=True, stdout=subprocess.DEVNULL)
        self.assertTrue(os.path.getsize(path) > 0)
        report(f"screenshot saved: {path}")


if __name__ == "__main__":
    if not all((PROGRAM, PROBE, LOADER, ICON, OUTPUT_DIR)):
        sys.exit("test_wine_window.py: run it through run_wine_window_test.sh")
    unittest.main(verbosity=0)
