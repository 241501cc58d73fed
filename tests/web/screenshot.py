#!/usr/bin/env python3
"""Takes a screenshot of the whole web page after one calculation (copper, 10 A), as a phone
(--mobile) or a desktop browser of the given width shows it; docs/web-page-phone.png is one.

    screenshot.py PAGE_DIR OUTPUT.png [--width PX] [--mobile] [--language ru-RU]
"""

import argparse

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from chromium import chromium, page_server, wait_until_ready


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page_dir")
    parser.add_argument("output")
    parser.add_argument("--width", type=int, default=360)
    parser.add_argument("--mobile", action="store_true")
    parser.add_argument("--language", default="ru-RU")
    args = parser.parse_args()
    with page_server(args.page_dir) as (address, _), \
            chromium(args.language, args.width, 800, args.mobile) as driver:
        driver.get(address)
        wait_until_ready(driver)
        driver.find_element(By.ID, "current").send_keys("10", Keys.ENTER)
        height = driver.execute_script("return document.documentElement.scrollHeight")
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": args.width, "height": height, "deviceScaleFactor": 1,
            "mobile": args.mobile})
        driver.find_element(By.TAG_NAME, "body").screenshot(args.output)


if __name__ == "__main__":
    main()
