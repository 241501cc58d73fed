#!/usr/bin/python3
"""Start-up cost of the calculator window against a bare window with the same widgets.

Starts its own Xvfb (on a display number Xvfb picks itself) and, alternating between the two
programs, starts each one afresh N times. For every run it measures the time from just before
the spawn until the program's top-level window is mapped, seen as a MapNotify on the root
window (SubstructureNotifyMask, no polling), and the process's resident memory (VmRSS) at that
moment and again a little later (300 ms by default, once the first paint is done), and the CPU
time its threads have used by the map (schedstat; less disturbed by other load than the wall
time). Then it kills the process. It prints medians, minima and the ratios calculator / bare.

    measure_startup.py CALCULATOR BARE [--runs N] [--json FILE] [--platform NAME] [--env K=V]
                       [--dbus private|inherit]

Needs Xvfb (package xvfb), dbus-daemon and python-xlib (package python3-xlib). The shebang
names Debian's python3 because python3-xlib is installed for it.
"""

import argparse
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import time

try:
    from Xlib import X, display as xdisplay
    from Xlib.error import XError
except ImportError:  # e.g. another python3 first on PATH; Debian's package lives here
    sys.path.append("/usr/lib/python3/dist-packages")
    from Xlib import X, display as xdisplay
    from Xlib.error import XError


def start_xvfb(screen):
    """Starts Xvfb on a free display; returns (process, ':N')."""
    if shutil.which("Xvfb") is None:
        sys.exit("Xvfb not found (apt-get install xvfb)")
    read_end, write_end = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = read_line(read_end, 10.0)
    os.close(read_end)
    if not number:
        stop(proc)
        sys.exit("Xvfb did not start")
    return proc, ":" + number


def start_session_bus():
    """Starts a private D-Bus session bus, as a desktop session has; returns (process, address)."""
    if shutil.which("dbus-daemon") is None:
        sys.exit("dbus-daemon not found (apt-get install dbus-daemon), or use --dbus inherit")
    read_end, write_end = os.pipe()
    proc = subprocess.Popen(
        ["dbus-daemon", "--session", "--nofork", "--nosyslog", f"--print-address={write_end}"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    address = read_line(read_end, 10.0)
    os.close(read_end)
    if not address:
        stop(proc)
        sys.exit("dbus-daemon did not start")
    return proc, address


def read_line(fd, timeout):
    data = b""
    while not data.endswith(b"\n") and select.select([fd], [], [], timeout)[0]:
        chunk = os.read(fd, 256)
        if not chunk:
            break
        data += chunk
    return data.decode().strip()


def stop(proc):
    proc.terminate()
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def vm_rss_kib(pid):
    """VmRSS of a process in KiB, or None if it is gone."""
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except (FileNotFoundError, ProcessLookupError):
        pass
    return None


def cpu_ns(pid):
    """CPU time the process's threads have run so far, in nanoseconds (schedstat), or None."""
    total = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            try:
                with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                    total += int(stat.read().split()[0])
            except (FileNotFoundError, ProcessLookupError):
                pass  # a thread that just ended
    except (FileNotFoundError, ProcessLookupError):
        return None
    return total


class Watcher:
    """Watches the root window of the display for windows being mapped."""

    def __init__(self, name):
        self.display = xdisplay.Display(name)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.net_wm_pid = self.display.intern_atom("_NET_WM_PID")
        self.display.sync()
        self.fd = self.display.fileno()

    def drain(self):
        self.display.sync()
        while self.display.pending_events():
            self.display.next_event()

    def window_pid(self, window):
        try:
            prop = window.get_full_property(self.net_wm_pid, X.AnyPropertyType)
        except XError:
            return None
        return prop.value[0] if prop is not None and len(prop.value) else None

    def wait_for_map(self, proc, timeout):
        """Blocks until a top-level window of proc is mapped; returns the monotonic time in
        nanoseconds at which the MapNotify was read (taken before anything else is asked of
        the server), or raises RuntimeError."""
        deadline = time.monotonic() + timeout
        while True:
            while self.display.pending_events():
                event = self.display.next_event()
                now = time.monotonic_ns()
                if event.type != X.MapNotify or event.override:
                    continue
                pid = self.window_pid(event.window)
                # Without a window manager the program's window is a child of the root; a
                # window without _NET_WM_PID is taken as the program's only if it is still alive.
                if pid == proc.pid or (pid is None and proc.poll() is None):
                    return now
            left = deadline - time.monotonic()
            if left <= 0:
                raise RuntimeError("no window mapped within %.0f s" % timeout)
            if proc.poll() is not None:
                raise RuntimeError("exited with status %d before mapping a window" % proc.returncode)
            # Wakes on the X connection, or now and then to notice an early exit.
            select.select([self.fd], [], [], min(left, 0.5))


def one_run(watcher, program, env, settle, timeout):
    watcher.drain()
    start = time.monotonic_ns()
    proc = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped = watcher.wait_for_map(proc, timeout)
        rss_map = vm_rss_kib(proc.pid)
        cpu_map = cpu_ns(proc.pid)
        time.sleep(settle)
        rss_settled = vm_rss_kib(proc.pid)
    finally:
        proc.send_signal(signal.SIGKILL)
        proc.wait()
    return {"ms": (mapped - start) / 1e6, "cpu_ms": None if cpu_map is None else cpu_map / 1e6,
            "rss_map_kib": rss_map, "rss_settled_kib": rss_settled}


def summary(runs):
    out = {}
    for key in ("ms", "cpu_ms", "rss_map_kib", "rss_settled_kib"):
        values = [r[key] for r in runs if r[key] is not None]
        out[key] = {"median": statistics.median(values), "min": min(values)} if values else None
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("calculator", help="path of fuse-wire-calculator")
    parser.add_argument("bare", help="path of bare_window")
    parser.add_argument("--runs", type=int, default=20, help="measured runs of each program (default 20)")
    parser.add_argument("--warmup", type=int, default=1,
                        help="unmeasured runs of each program first, to fill the page cache (default 1)")
    parser.add_argument("--settle-ms", type=float, default=300.0,
                        help="when to read VmRSS the second time, after the map (default 300)")
    parser.add_argument("--timeout", type=float, default=20.0, help="seconds to wait for a window")
    parser.add_argument("--platform", help="set QT_QPA_PLATFORM to this for both programs "
                                           "(by default it is removed from the environment)")
    parser.add_argument("--dbus", choices=("private", "inherit"), default="private",
                        help="private (default): run a D-Bus session bus of our own for the programs, "
                             "as a desktop has one; inherit: leave DBUS_SESSION_BUS_ADDRESS as it is "
                             "(without one, Qt makes libdbus autolaunch a bus on every start)")
    parser.add_argument("--env", action="append", default=[], metavar="K=V",
                        help="set an environment variable for both programs (repeatable)")
    parser.add_argument("--screen", default="1280x1024x24", help="Xvfb screen (default 1280x1024x24)")
    parser.add_argument("--json", metavar="FILE", help="also write the runs and the summary as JSON")
    args = parser.parse_args()

    programs = {"calculator": os.path.abspath(args.calculator), "bare": os.path.abspath(args.bare)}
    for path in programs.values():
        if not os.access(path, os.X_OK):
            sys.exit(f"not an executable: {path}")

    xvfb, name = start_xvfb(args.screen)
    watcher = None
    bus = None
    try:
        env = dict(os.environ)
        env["DISPLAY"] = name
        if args.dbus == "private":
            bus, env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus()
        env.pop("QT_QPA_PLATFORM", None)
        if args.platform:
            env["QT_QPA_PLATFORM"] = args.platform
        for item in args.env:
            key, _, value = item.partition("=")
            env[key] = value
        watcher = Watcher(name)
        runs = {label: [] for label in programs}
        settle = args.settle_ms / 1000.0
        for i in range(args.warmup + args.runs):
            # Alternate, and swap who goes first every round, so drift hits both alike.
            order = list(programs) if i % 2 == 0 else list(programs)[::-1]
            for label in order:
                result = one_run(watcher, programs[label], env, settle, args.timeout)
                if i >= args.warmup:
                    runs[label].append(result)
    finally:
        if watcher is not None:
            watcher.display.close()
        if bus is not None:
            stop(bus)
        stop(xvfb)

    stats = {label: summary(r) for label, r in runs.items()}
    calc, bare = stats["calculator"], stats["bare"]
    platform = env.get("QT_QPA_PLATFORM", "<unset>")
    extra = " ".join(args.env)
    print(f"Start-up until the window is mapped: Xvfb {name}, {args.runs} runs each, alternating "
          f"({args.warmup} warm-up), D-Bus {args.dbus}, QT_QPA_PLATFORM={platform}" + (f", {extra}" if extra else ""))
    rows = [
        ("time to map, median (ms)", "ms", "median", 1.0),
        ("time to map, min (ms)", "ms", "min", 1.0),
        ("CPU time to map, median (ms)", "cpu_ms", "median", 1.0),
        ("CPU time to map, min (ms)", "cpu_ms", "min", 1.0),
        ("RSS at map, median (MiB)", "rss_map_kib", "median", 1024.0),
        ("RSS at map, min (MiB)", "rss_map_kib", "min", 1024.0),
        (f"RSS +{args.settle_ms:.0f} ms, median (MiB)", "rss_settled_kib", "median", 1024.0),
        (f"RSS +{args.settle_ms:.0f} ms, min (MiB)", "rss_settled_kib", "min", 1024.0),
    ]
    print(f"{'':30} {'calculator':>11} {'bare':>9} {'ratio':>7}")
    ratios = {}
    for title, key, which, scale in rows:
        c = calc[key][which] if calc[key] else None
        b = bare[key][which] if bare[key] else None
        ratio = c / b if c is not None and b else None
        ratios[f"{key}_{which}"] = ratio
        fmt = lambda v: "-" if v is None else f"{v / scale:.2f}" if scale != 1.0 else f"{v:.1f}"
        print(f"{title:30} {fmt(c):>11} {fmt(b):>9} {('-' if ratio is None else f'{ratio:.2f}'):>7}")

    if args.json:
        with open(args.json, "w") as out:
            json.dump({"display": name, "qt_qpa_platform": platform, "dbus": args.dbus, "env": args.env,
                       "runs_each": args.runs, "warmup": args.warmup, "settle_ms": args.settle_ms,
                       "programs": programs, "summary": stats, "ratios_calculator_over_bare": ratios,
                       "runs": runs}, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
