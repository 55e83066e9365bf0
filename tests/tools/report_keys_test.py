#!/usr/bin/env python3
"""Every key of the JSON report is named, with its unit, on docs/report.md.

The keys are read from the stored reports (tests/app/reports/*.json, which the
stored_reports test holds to the program's own output): a key a report gains
without a line on the units page fails here, named with its place in the
report.
"""
import glob
import json
import os
import re
import sys

root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
with open(os.path.join(root, "docs", "report.md"), encoding="utf-8") as page:
    named = set(re.findall(r"`([A-Za-z0-9]+)`", page.read()))


def keys(value, place, found):
    if isinstance(value, dict):
        for key, inner in value.items():
            found.setdefault(key, place + "." + key)
            keys(inner, place + "." + key, found)
    elif isinstance(value, list):
        for inner in value:
            keys(inner, place + "[]", found)


found = {}
reports = sorted(glob.glob(os.path.join(root, "tests", "app", "reports", "*.json")))
for path in reports:
    with open(path, encoding="utf-8") as stored:
        text = stored.read()
    # A stored report ends with the program's exit status on a line of its own.
    keys(json.loads(text[: text.rindex("exit ")]), os.path.basename(path) + ":", found)

missing = sorted(place for key, place in found.items() if key not in named)
for place in missing:
    print("not on docs/report.md:", place)
print(f"report keys: {len(found)} in {len(reports)} reports, {len(missing)} not named on docs/report.md")
sys.exit(1 if missing or not reports else 0)
