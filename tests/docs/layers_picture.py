#!/usr/bin/env python3
"""Draws the folders of the program and the folders each one links, from the build's link graph.

    layers_picture.py GRAPH SVG           writes the picture
    layers_picture.py --check GRAPH SVG   fails when SVG is not the picture GRAPH gives

GRAPH is the file the build writes (tests/docs/CMakeLists.txt): one line per target, "target:"
and the libraries it links, ";" between them. Each target stands for its folder; an arrow goes
from a folder to each folder it links that it does not already reach through another, so the
picture shows the layers without the links they imply. A folder linking Qt says so.
"""

import sys
from html import escape

FOLDER_OF = {
    "engine_core": "core/",
    "engine_thermo": "thermo/",
    "engine_calc": "calc/",
    "engine_gasify": "gasify/",
    "engine_files": "files/",
    "engine_batch": "batch/",
    "tervalo_platform": "platform/",
    "tervalo_cli_lib": "cli/",
    "tervalo-cli": "cli/",
    "tervalo_app_lib": "app/",
    "tervalo": "app/",
    "tervalo_desktop": "app/desktop/",
    "tervalo_python": "python/",
}
ENGINE = {"core/", "thermo/", "calc/", "gasify/", "files/", "batch/"}
# Names that stand for other targets: the whole engine is its top layer and all below it.
ALIASES = {"tervalo_engine": "engine_batch", "tervalo_core": "engine_batch"}

BOX_WIDTH, BOX_HEIGHT, GAP, ROW_STEP, MARGIN = 150, 40, 30, 80, 20


def read_graph(path):
    links, qt = {}, set()
    for line in open(path, encoding="utf-8").read().splitlines():
        target, _, used = line.partition(":")
        names = [ALIASES.get(name, name) for name in used.split(";") if name]
        folder = FOLDER_OF.get(target)
        if folder is None:
            continue
        links.setdefault(folder, set())
        if any(name.startswith("Qt6::") for name in names):
            qt.add(folder)
        links[folder] |= {FOLDER_OF[n] for n in names if n in FOLDER_OF and FOLDER_OF[n] != folder}
    return links, qt


def reaches(links, start):
    seen, todo = set(), list(links.get(start, ()))
    while todo:
        folder = todo.pop()
        if folder not in seen:
            seen.add(folder)
            todo.extend(links.get(folder, ()))
    return seen


def reduced(links):
    """Each folder's links less those it reaches through another of its links."""
    return {
        folder: {u for u in used if not any(u in reaches(links, other) for other in used - {u})}
        for folder, used in links.items()
    }


def rows(links):
    """The folders by height: a folder stands one row above the highest folder it links; folders
    that link none and that none link stand in the top row."""
    height = {}

    def of(folder):
        if folder not in height:
            height[folder] = 1 + max((of(u) for u in links[folder]), default=-1)
        return height[folder]

    for folder in links:
        of(folder)
    linked = set().union(*links.values())
    top = max(height.values(), default=0)
    for folder in links:
        if not links[folder] and folder not in linked:
            height[folder] = top
    by_row = {}
    for folder in sorted(links):
        by_row.setdefault(height[folder], []).append(folder)
    return [by_row[h] for h in sorted(by_row, reverse=True)]


def svg(links, qt):
    layers = reduced(links)
    ordered = rows(layers)
    widest = max(len(row) for row in ordered)
    width = 2 * MARGIN + widest * BOX_WIDTH + (widest - 1) * GAP
    height = 2 * MARGIN + (len(ordered) - 1) * ROW_STEP + BOX_HEIGHT
    place = {}
    for r, row in enumerate(ordered):
        row_width = len(row) * BOX_WIDTH + (len(row) - 1) * GAP
        left = (width - row_width) // 2
        for i, folder in enumerate(row):
            place[folder] = (left + i * (BOX_WIDTH + GAP), MARGIN + r * ROW_STEP)
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="14">',
        "<title>The folders and the folders each one links</title>",
        '<defs><marker id="arrow" viewBox="0 0 10 10" refX="10" refY="5" markerWidth="8" '
        'markerHeight="8" orient="auto-start-reverse"><path d="M 0 0 L 10 5 L 0 10 z" '
        'fill="#444"/></marker></defs>',
        f'<rect width="{width}" height="{height}" fill="#ffffff"/>',
    ]
    for folder in sorted(layers):
        x, y = place[folder]
        for used in sorted(layers[folder]):
            ux, uy = place[used]
            out.append(
                f'<line x1="{x + BOX_WIDTH // 2}" y1="{y + BOX_HEIGHT}" x2="{ux + BOX_WIDTH // 2}" '
                f'y2="{uy}" stroke="#444" stroke-width="1.5" marker-end="url(#arrow)"/>'
            )
    for folder in sorted(layers):
        x, y = place[folder]
        fill = "#e8f0fe" if folder in ENGINE else "#fef7e0"
        label = escape(folder + (" (Qt)" if folder in qt else ""))
        out.append(
            f'<rect x="{x}" y="{y}" width="{BOX_WIDTH}" height="{BOX_HEIGHT}" rx="6" '
            f'fill="{fill}" stroke="#444"/>'
        )
        out.append(
            f'<text x="{x + BOX_WIDTH // 2}" y="{y + BOX_HEIGHT // 2 + 5}" '
            f'text-anchor="middle">{label}</text>'
        )
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    check = sys.argv[1] == "--check"
    graph, picture = sys.argv[2:4] if check else sys.argv[1:3]
    links, qt = read_graph(graph)
    if len(links) < 2:
        print(f"{graph}: no link graph")
        return 1
    drawn = svg(links, qt)
    if not check:
        open(picture, "w", encoding="utf-8").write(drawn)
        return 0
    try:
        kept = open(picture, encoding="utf-8").read()
    except OSError as error:
        kept = f"({error.strerror})"
    if kept != drawn:
        print(f"{picture} is not the picture of the build's link graph; "
              "cmake --build BUILD --target update_layers_picture draws it again")
        return 1
    print(f"{picture}: the link graph of {len(links)} folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
