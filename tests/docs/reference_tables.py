#!/usr/bin/env python3
"""The tables of docs/reference.md that the program gives: written from the build, or checked.

    reference_tables.py [--check] REFERENCE BUILD_FOLDER

Each table stands between the lines "<!-- generated: NAME -->" and "<!-- end -->": the result
columns of a batch and of `calc --json` with their units (from the Python module), the gasifier's
columns, and the component table as `tervalo-cli components` lists it. With --check the page
must hold what the build gives; without, the page is written anew.
"""

import pathlib
import re
import subprocess
import sys

MARKED = re.compile(r"(<!-- generated: ([\w-]+) -->\n)(.*?)(<!-- end -->)", re.S)

UNITS_SCRIPT = """
import sys, tervalo
import pandas as pd
fuel = {"name": ["x"], "prox_basis": ["MAF"], "fc": [0.6], "vm": [0.4], "moisture": [0],
        "ash": [0], "ult_basis": ["MAF"], "c": [0.8], "o": [0.1], "h": [0.05], "n": [0.03],
        "s": [0.02], "ult_ash": [0], "oxygen": [0.8]}
frame = tervalo.batch(pd.DataFrame(fuel))
for column in frame.columns:
    print(column, frame.attrs["units"].get(column, ""), sep="\\t")
"""


def result_columns(build, python):
    listed = subprocess.run([python, "-c", UNITS_SCRIPT], capture_output=True, text=True,
                            check=True, env={"PYTHONPATH": str(build / "python")}).stdout
    rows = [line.split("\t") for line in listed.splitlines()]
    fuel = [r for r in rows if not r[0].startswith("gasifier_")]
    gasifier = [r for r in rows if r[0].startswith("gasifier_")]

    def table(rows):
        lines = ["| Column | Unit |", "|---|---|"]
        lines += [f"| `{name}` | {unit or 'text'} |" for name, unit in rows]
        return "\n".join(lines) + "\n"

    return {"result-columns": table(fuel), "gasifier-columns": table(gasifier)}


def components(build):
    listed = subprocess.run([str(build / "cli" / "tervalo-cli"), "components"],
                            capture_output=True, text=True, check=True,
                            env={"LC_ALL": "C", "LANG": "C"}).stdout
    return {"components": "```text\n" + "\n".join(l.rstrip() for l in listed.splitlines()) + "\n```\n"}


def generated(build, python):
    return {**result_columns(build, python), **components(build)}


def main():
    check = sys.argv[1] == "--check"
    page, build, python = map(pathlib.Path, sys.argv[2:5] if check else sys.argv[1:4])
    text = page.read_text(encoding="utf-8")
    tables = generated(build.resolve(), str(python))
    names = [m.group(2) for m in MARKED.finditer(text)]
    if sorted(names) != sorted(tables):
        print(f"{page}: generated tables {names}, expected {sorted(tables)}")
        return 1
    made = MARKED.sub(lambda m: m.group(1) + tables[m.group(2)] + m.group(4), text)
    if not check:
        page.write_text(made, encoding="utf-8")
        return 0
    if made != text:
        print(f"{page}: its generated tables are not the build's; "
              "cmake --build BUILD --target update_reference writes them again")
        return 1
    print(f"{page}: {len(tables)} generated tables as the build gives them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
