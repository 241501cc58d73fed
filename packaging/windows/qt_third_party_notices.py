#!/usr/bin/env python3
"""Prints the notices of the code that Qt's static libraries for Windows may carry: for each
component under qtbase's src/3rdparty (given as the argument), its name, version, copyright
and licence texts, from the component's qt_attribution.json.

Components that a Windows build of QtCore, QtGui and QtWidgets never compiles (those of other
platforms and of the modules left out) are skipped.
"""

import json
import sys
from pathlib import Path

NOT_ON_WINDOWS = {"android", "gradle", "wasm", "xcb", "dbus-ifaces", "forkfd", "libpsl",
                  "VulkanMemoryAllocator"}


def attributions(path):
    # Qt's attribution files hold line breaks inside strings.
    data = json.loads(path.read_text(encoding="utf-8"), strict=False)
    return data if isinstance(data, list) else [data]


def main(third_party):
    root = Path(third_party)
    out = ["Code from other projects inside Qt's libraries",
           "=" * 46, ""]
    for path in sorted(root.rglob("qt_attribution.json")):
        if path.relative_to(root).parts[0] in NOT_ON_WINDOWS:
            continue
        for entry in attributions(path):
            files = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
            title = f"{entry['Name']} {entry.get('Version', '')}".strip()
            out += [title, "-" * len(title), f"License: {entry.get('License', '')}", ""]
            if entry.get("Copyright"):
                out += [entry["Copyright"].strip(), ""]
            for name in filter(None, files):
                out += [(path.parent / name).read_text(encoding="utf-8", errors="replace").rstrip(), ""]
            out.append("")
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: qt_third_party_notices.py QTBASE/src/3rdparty")
    main(sys.argv[1])
