#!/usr/bin/python3
"""Measures the web page in headless Chromium (a benchmark, not a test: it prints figures).

    bench/web/bench_page.py [PAGE_DIR] [--runs N] [--phone-runs N]
                                                     (PAGE_DIR: build/web by default)

1. The first visit's weight: gzip -9 sizes of every file fetched, by the page itself and by its
   service worker as it installs (which keeps the page folder for offline use, but for the
   module for a wire's length, fetched only when a length is first entered: "on demand").
2. Time from navigation until the page can answer (page.js marks "calculation-ready"), against
   the same HTML without its script (until its load event), in the same browser: the two
   pages alternate, each with the HTTP cache off and the service worker bypassed, so that
   every run is a first visit; medians. Then the same as on a phone: Chromium's processor
   slowed 4 times and DevTools' "Slow 4G" network profile.
3. One calculation in the page: the form submitted and the result shown, and the module's
   entry point alone; medians over many.
4. The wire's time-current curve of 200 points, computed and drawn: the form submitted with a
   fault current (the diameter, the curve, the time to melt, the drawing built) and the
   drawing laid out, each run timed alone; and the curve's entry point alone; medians.
5. The same with a length of 50 mm between terminals (both curves, the wire's and the long
   wire's, and the temperature along the wire, computed and drawn), and the entry points of
   the curve and of the temperature along the wire alone; medians.
"""

import argparse
import gzip
import pathlib
import shutil
import statistics
import sys
import tempfile
import urllib.parse

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "web"))
from chromium import chromium, page_server, requested_urls, wait_until_ready  # noqa: E402

READY_TIME = "return performance.getEntriesByName('calculation-ready')[0]?.startTime ?? null;"
LOAD_TIME = ("const n = performance.getEntriesByType('navigation')[0];"
             "return n && n.loadEventEnd > 0 ? n.loadEventEnd : null;")

# Submits the form in batches of `size`, alternating two currents, and returns each batch's time
# per submission: the handlers' continuations and the result shown all happen in the batch's
# microtasks, before the await at its end. One timer reading per batch, since the page's timer
# counts in steps of 100 us. Also returns the result shown last, to check that all ran.
SUBMIT_TIMES = """
const [batches, size, done] = arguments;
const form = document.getElementById('diameter-form');
const field = document.getElementById('current');
const times = [];
(async () => {
    for (let b = 0; b < batches; ++b) {
        const start = performance.now();
        for (let i = 0; i < size; ++i) {
            field.value = i % 2 ? '10' : '1000';
            form.requestSubmit();
        }
        await null;
        times.push((performance.now() - start) / size);
    }
    done([times, document.getElementById('diameter').textContent]);
})();
"""

# One of the module's entry points alone, in batches of calls on the same input: the input
# written, the answer computed and written. Returns each batch's time per call in ms.
ENTRY_TIMES = """
const [entry, text, args, batch, count, file, done] = arguments;
import(`./${file}`).then((m) => m.default()).then((module) => {
    const input = new TextEncoder().encode(text);
    const answer = module[entry].bind(null, ...args);
    const times = [];
    for (let i = 0; i < count; ++i) {
        const start = performance.now();
        for (let j = 0; j < batch; ++j) {
            const at = module._page_input(input.length);
            module.HEAPU8.set(input, at);
            answer();
        }
        times.push((performance.now() - start) / batch);
    }
    done(times);
});
"""


# DevTools' "Slow 4G" profile (once called "Fast 3G"): 562.5 ms of latency, 1.44 Mbit/s down,
# 675 kbit/s up.
SLOW_NETWORK = {"offline": False, "latency": 562.5,
                "downloadThroughput": 1.6 * 1024 * 1024 / 8 * 0.9,
                "uploadThroughput": 750 * 1024 / 8 * 0.9}


# One submission of the diameter form with a fault current in its field, timed until the
# curve's drawing is laid out (getBoundingClientRect makes the browser lay it out then).
CURVE_TIMES = """
const [count, done] = arguments;
const form = document.getElementById('diameter-form');
const field = document.getElementById('current');
document.getElementById('fault').value = '50';
const times = [];
(async () => {
    for (let i = 0; i < count; ++i) {
        field.value = i % 2 ? '10' : '1000';
        const start = performance.now();
        const diameter = document.getElementById('diameter').textContent;
        form.requestSubmit();
        // The submission's handler waits for its module, a few microtasks, and then shows
        // the new diameter, the curve and all.
        while (document.getElementById('diameter').textContent === diameter) await null;
        document.getElementById('curve').getBoundingClientRect();
        times.push(performance.now() - start);
    }
    done([times, document.querySelectorAll('#curve polyline')[0]
        .getAttribute('points').split(' ').length]);
})();
"""

# The names of the files in the service worker's caches.
CACHED = """
const done = arguments[0];
caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name)
    .then((cache) => cache.keys()))))
    .then((lists) => done(lists.flat().map((r) => new URL(r.url).pathname.split('/').pop())));
"""


def entry_times(driver, entry, text, args, batch, count, module="page_calculation.js"):
    """`count` batches of `batch` calls of the entry point of `module` on `text` (material
    copper)."""
    return driver.execute_async_script(ENTRY_TIMES, entry, text, args, batch, count, module)


def wait_for(driver, script, timeout=30):
    from selenium.webdriver.support.ui import WebDriverWait
    return WebDriverWait(driver, timeout).until(lambda d: d.execute_script(script))


def ready_times(driver, address, runs):
    """Prints the medians of the page's time until it answers and the bare page's load time,
    over `runs` alternating first visits."""
    ready, bare = [], []
    for _ in range(runs):
        driver.get(address)
        ready.append(wait_for(driver, READY_TIME, timeout=120))
        driver.get(address + "bare.html")
        bare.append(wait_for(driver, LOAD_TIME, timeout=120))
    page_ms, bare_ms = statistics.median(ready), statistics.median(bare)
    print(f"   page ready {page_ms:.1f} ms, bare page loaded {bare_ms:.1f} ms, "
          f"ratio {page_ms / bare_ms:.2f}")
    ratios = [r / b for r, b in zip(ready, bare)]
    print(f"   paired ratios: median {statistics.median(ratios):.2f}, "
          f"min {min(ratios):.2f}, max {max(ratios):.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page_dir", nargs="?", default=str(ROOT / "build" / "web"))
    parser.add_argument("--runs", type=int, default=40)
    parser.add_argument("--phone-runs", type=int, default=15)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="fuse-page-bench.") as scratch:
        pages = pathlib.Path(scratch) / "page"
        shutil.copytree(args.page_dir, pages)
        html = (pages / "index.html").read_text(encoding="utf-8")
        script_tag = '<script type="module" src="page.js"></script>\n'
        assert script_tag in html
        (pages / "bare.html").write_text(html.replace(script_tag, ""), encoding="utf-8")

        with page_server(pages) as (address, _), chromium() as driver:
            requested_urls(driver)
            driver.get(address)
            wait_until_ready(driver)
            wait_for(driver, "return navigator.serviceWorker.controller !== null")
            origin = urllib.parse.urlsplit(address)[:2]
            fetched = sorted({urllib.parse.urlsplit(u).path.lstrip("/") or "index.html"
                              for u in requested_urls(driver)
                              if urllib.parse.urlsplit(u)[:2] == origin})
            cached = set(driver.execute_async_script(CACHED))
            print("1. first visit: gzip -9 bytes of each file fetched (page: by the page itself)")
            first = page_total = later = 0
            for path in sorted(pages.iterdir()):
                if path.name == "bare.html":
                    continue
                size = len(gzip.compress(path.read_bytes(), 9))
                by_page = path.name in fetched
                # The browser fetches the worker's own script as it registers it.
                by = "page" if by_page else "service worker" \
                    if path.name in cached or path.name == "service-worker.js" else "on demand"
                page_total += size if by_page else 0
                first += size if by != "on demand" else 0
                later += size if by == "on demand" else 0
                print(f"   {path.name:28} {size:7}  {by}")
            print(f"   {'by the page':28} {page_total:7}  ({page_total / 1024:.1f} KiB)")
            print(f"   {'first visit':28} {first:7}  ({first / 1024:.1f} KiB)")
            print(f"   {'on demand':28} {later:7}  ({later / 1024:.1f} KiB)")

            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
            print(f"2. navigation to answer, median of {args.runs} alternating first visits:")
            ready_times(driver, address, args.runs)
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", SLOW_NETWORK)
            print(f"   as a phone (processor 4 times slower, Slow 4G network), "
                  f"{args.phone_runs} each:")
            ready_times(driver, address, args.phone_runs)
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1,
                "uploadThroughput": -1})

            driver.get(address)
            wait_until_ready(driver)
            driver.set_script_timeout(300)
            submits, last_shown = driver.execute_async_script(SUBMIT_TIMES, 40, 100)
            calls = entry_times(driver, "_page_diameter", "1000", [0, 0x2E], 1000, 200)
            print("3. one calculation in the page (copper, 10 A and 1000 A):")
            print(f"   form submitted and result shown (last: {last_shown}): median"
                  f" {statistics.median(submits) * 1000:.0f} us (batches of 100, {len(submits)}"
                  f" batches; fastest {min(submits) * 1000:.0f} us, slowest"
                  f" {max(submits) * 1000:.0f} us)")
            print(f"   entry point alone: median {statistics.median(calls) * 1000:.2f} us"
                  f" (batches of 1000, {len(calls)} batches)")

            curves, points = driver.execute_async_script(CURVE_TIMES, 200)
            # 200 points of the wire sized for 10 A, written with ".".
            curve_calls = entry_times(driver, "_page_melting_curve", "10\n", [0, 200, 0x2E], 20,
                                      100)
            print("4. the wire's curve of 200 points (copper, 10 A and 1000 A, fault 50 A):")
            print(f"   computed and drawn ({points} points drawn last): median"
                  f" {statistics.median(curves):.2f} ms ({len(curves)} runs; fastest"
                  f" {min(curves):.2f} ms, slowest {max(curves):.2f} ms)")
            print(f"   curve's entry point alone: median {statistics.median(curve_calls):.3f} ms"
                  f" (batches of 20, {len(curve_calls)} batches)")

            driver.get(address + "?length=50")
            wait_until_ready(driver)
            curves, points = driver.execute_async_script(CURVE_TIMES, 200)
            module = "page_calculation_length.js"
            curve_calls = entry_times(driver, "_page_melting_curve", "10\n\n\n\n50",
                                      [0, 200, 0x2E], 10, 50, module)
            profile_calls = entry_times(driver, "_page_profile", "10\n\n\n50\n50",
                                        [0, 101, 0x2E], 20, 100, module)
            print("5. the same with a length of 50 mm (both curves and the temperature along the"
                  " wire):")
            print(f"   computed and drawn ({points} points drawn last): median"
                  f" {statistics.median(curves):.2f} ms ({len(curves)} runs; fastest"
                  f" {min(curves):.2f} ms, slowest {max(curves):.2f} ms)")
            print(f"   curve's entry point alone: median {statistics.median(curve_calls):.3f} ms"
                  f" (batches of 10, {len(curve_calls)} batches)")
            print(f"   profile's entry point alone (101 places, fault 50 A): median"
                  f" {statistics.median(profile_calls):.3f} ms (batches of 20,"
                  f" {len(profile_calls)} batches)")


if __name__ == "__main__":
    main()
