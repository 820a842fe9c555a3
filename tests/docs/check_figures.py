#!/usr/bin/env python3
"""Fails where a page of docs/ gives a figure that the build gives otherwise.

    check_figures.py SOURCE_FOLDER BUILD_FOLDER

The figures a page types that the program can give are checked against it:
- counts: the result columns of a batch, the slots that `components` lists;
- every table of batch results (its first column `name`, the others batch columns, a unit in
  brackets allowed) against the batch command the page gives last before it, each number to the
  digits the page shows;
- the fit errors of the simulator's gas species against the notes of the file it writes.
"""

import csv
import io
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

NUMBER = re.compile(r"^[−-]?\d+(\.\d+)?$")


class Build:
    def __init__(self, source, build):
        self.source, self.cli = source, str((build / "cli" / "tervalo-cli").resolve())

    def run(self, *arguments, folder=None):
        result = subprocess.run([self.cli, *arguments], cwd=folder or self.source,
                                capture_output=True, text=True, timeout=120)
        if result.returncode not in (0, 1):
            raise RuntimeError(f"tervalo-cli {' '.join(arguments)}: {result.stderr}")
        return result.stdout

    def batch_rows(self, arguments):
        """The result rows of `batch ARGUMENTS`, by name; the output goes to standard output."""
        kept, skip = [], False
        for argument in arguments:
            if skip:
                skip = False
            elif argument in ("--output", "-o"):
                skip = True
            else:
                kept.append(argument)
        table = list(csv.DictReader(io.StringIO(self.run("batch", *kept))))
        return table, {row["name"]: row for row in table}


def page_text(source, name):
    return (source / "docs" / name).read_text(encoding="utf-8")


def counted(source, build, page, pattern, measured, what):
    match = re.search(pattern, page_text(source, page))
    if not match:
        return [f"{page}: no figure /{pattern}/ for {what}"]
    typed = int(match.group(1))
    return [] if typed == measured else [f"{page}: {what} is {typed} there, {measured} built"]


def count_checks(source, build):
    header, _ = build.batch_rows(["examples/fuel-sheet.csv"])
    columns = len(header[0]) if header else 0
    slots = [line for line in build.run("components").splitlines()
             if line.strip() and not line.startswith("#")]
    return (counted(source, build, "batch.md", r"a few of its (\d+) columns", columns,
                    "the number of batch result columns")
            + counted(source, build, "command-line.md", r"slots 1\.\.(\d+) as the component",
                      len(slots), "the number of slots `components` lists"))


def tables(text):
    """(line number, header cells, rows of cells) of each markdown table."""
    found, lines = [], text.split("\n")
    i = 0
    while i < len(lines):
        if lines[i].startswith("|") and i + 1 < len(lines) and re.match(r"^\|[-:| ]+\|$", lines[i + 1]):
            cells = lambda line: [c.strip() for c in line.strip().strip("|").split("|")]
            header, rows, j = cells(lines[i]), [], i + 2
            while j < len(lines) and lines[j].startswith("|"):
                rows.append(cells(lines[j]))
                j += 1
            found.append((i + 1, header, rows))
            i = j
        else:
            i += 1
    return found


def decimals(number):
    return len(number.split(".")[1]) if "." in number else 0


def agrees(shown, value):
    """Whether the number a page shows is the value to the digits it shows: the very text where
    it shows all of them, else the value rounded."""
    shown, value = shown.replace("−", "-"), str(value)
    if shown == value or float(shown) == float(value):
        return True
    if decimals(shown) >= decimals(value) and "e" not in value:
        return False
    return abs(float(shown) - float(value)) <= 0.5 * 10 ** -decimals(shown) * (1 + 1e-9)


def batch_table_checks(source, build):
    problems = []
    for page in sorted((source / "docs").glob("*.md")):
        text = page.read_text(encoding="utf-8")
        for line, header, rows in tables(text):
            columns = [re.sub(r"\s*\[.*\]$", "", h).strip("`") for h in header]
            if columns[0] != "name" or len(columns) < 2:
                continue
            before = text.split("\n")[:line]
            commands = [l for l in before if "tervalo-cli batch" in l and "examples/" in l]
            if not commands:
                problems.append(f"{page.name}:{line}: a table of results without its batch command")
                continue
            arguments = shlex.split(commands[-1].split("tervalo-cli batch", 1)[1].split("#")[0])
            arguments = [a for a in arguments if a not in (">", "|") and not a.startswith(">")]
            table, by_name = build.batch_rows(arguments)
            for row in rows:
                name = row[0].replace('\\"', '"')
                built = by_name.get(name)
                if built is None:
                    problems.append(f"{page.name}:{line}: no row {name!r} in the batch's output")
                    continue
                for column, shown in zip(columns[1:], row[1:]):
                    if column not in built:
                        problems.append(f"{page.name}:{line}: no column {column} in the output")
                    elif NUMBER.match(shown.replace(",", "")) if shown else False:
                        if not built[column] or not agrees(shown.replace(",", ""), built[column]):
                            problems.append(f"{page.name}:{line}: {name}, {column}: {shown} there, "
                                            f"{built[column] or 'empty'} built")
                    elif shown != built[column]:
                        problems.append(f"{page.name}:{line}: {name}, {column}: {shown!r} there, "
                                        f"{built[column]!r} built")
    return problems


def simulator_checks(source, build):
    with tempfile.TemporaryDirectory() as folder:
        build.run("calc", "--prox", "AR:0.48,0.32,0.10,0.10", "--ult",
                  "MF:0.72,0.09,0.045,0.027,0.018,0.10", "--cantera", "coal.yaml", folder=folder)
        written = (pathlib.Path(folder) / "coal.yaml").read_text(encoding="utf-8")
    fits = {}
    for species in written.split("\n- name: ")[1:]:
        name = species.split("\n", 1)[0].strip('"')
        ranges = re.search(r"temperature-ranges: \[([^\]]*)\]", species)
        fit = re.search(r"largest fit error: Cp (\S+) %, h (\S+) kJ/kmol", species)
        if ranges and fit:
            fits[name] = ([round(float(t)) for t in ranges.group(1).split(",")],
                          float(fit.group(1)), float(fit.group(2)))
    text, problems = page_text(source, "simulator.md"), []
    checked = 0
    for line, header, rows in tables(text):
        if header[:2] != ["Species", "Ranges [K]"]:
            continue
        for species, ranges, cp, h in rows:
            if species not in fits:
                problems.append(f"simulator.md:{line}: {species} is not in the file")
                continue
            built_ranges, built_cp, built_h = fits[species]
            if [int(t) for t in ranges.split("–")] != built_ranges:
                problems.append(f"simulator.md:{line}: {species} ranges {ranges}, built {built_ranges}")
            exact = cp == "exact" and built_cp < 1e-6 and built_h < 1e-6
            if not exact and not (agrees(cp.rstrip(" %"), built_cp) and agrees(h, built_h)):
                problems.append(f"simulator.md:{line}: {species} Cp {cp}, h {h}; "
                                f"built Cp {built_cp} %, h {built_h}")
            checked += 1
    if checked != len(fits):
        problems.append(f"simulator.md: {checked} species in the table of fit errors, "
                        f"{len(fits)} in the file")
    entropy = re.search(r"largest entropy deviation is ([\d.]+) kJ", text)
    built_s = re.search(r"Largest fit error: .* s ([\d.]+) kJ/\(kmol K\)", written)
    if not entropy or not built_s or not agrees(entropy.group(1), built_s.group(1)):
        problems.append("simulator.md: the largest entropy deviation differs from the file's")
    return problems


def main():
    source, build = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    tools = Build(source, build)
    problems = count_checks(source, tools) + batch_table_checks(source, tools)
    problems += simulator_checks(source, tools)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} figures differ from the build")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
