#!/usr/bin/env python3
"""Fails on a link of the documentation that leads nowhere.

    check_links.py SOURCE_FOLDER

Reads README.md, CONTRIBUTING.md and every docs/*.md. A link or picture to a file of the
repository must name one that exists; a link to a heading (#anchor, also after a file name) must
name a heading of that page, as the page's renderer makes its anchors; and every page must be
reached from the README by its links. Addresses of other sites are not fetched. Links inside
code are text, not links.
"""

import pathlib
import re
import sys

LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(([^()\s]+)(?:\s+\"[^\"]*\")?\)")
FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"(`+).*?\1")


def pages(root):
    named = [root / "README.md", root / "CONTRIBUTING.md"]
    return [p for p in named if p.exists()] + sorted((root / "docs").glob("*.md"))


def prose(text):
    """The text with its fenced code and code spans blanked, lines kept where they were."""
    lines, in_fence = [], False
    for line in text.split("\n"):
        if FENCE.match(line):
            in_fence = not in_fence
            lines.append("")
        else:
            lines.append("" if in_fence else line)
    return CODE_SPAN.sub(lambda span: " " * len(span.group(0)), "\n".join(lines))


def slug(heading):
    """The anchor a heading gets: lower case, no punctuation but '-' and '_', blanks as '-'."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading.strip()).lower()
    text = "".join(ch for ch in text if ch.isalnum() or ch in " -_")
    return text.replace(" ", "-")


def anchors(path):
    found, seen, in_fence = set(), {}, False
    for line in path.read_text(encoding="utf-8").split("\n"):
        if FENCE.match(line):
            in_fence = not in_fence
        match = None if in_fence else re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not match:
            continue
        base = slug(match.group(1))
        count = seen.get(base, 0)
        seen[base] = count + 1
        found.add(base if count == 0 else f"{base}-{count}")
    return found


def linked_pages(page, root):
    """The pages of the repository that a page links to."""
    found = set()
    for link in LINK.finditer(prose(page.read_text(encoding="utf-8"))):
        file_part = link.group(1).partition("#")[0]
        if file_part and not re.match(r"^[a-z][a-z0-9+.-]*:", file_part):
            target = (page.parent / file_part).resolve()
            if target.suffix == ".md" and target.exists():
                found.add(target)
    return found


def unreachable_pages(root):
    """The pages that no chain of links from the README reaches."""
    start = (root / "README.md").resolve()
    seen, todo = {start}, [start]
    while todo:
        for target in linked_pages(todo.pop(), root) - seen:
            seen.add(target)
            todo.append(target)
    return [p for p in pages(root) if p.resolve() not in seen]


def broken_links(root):
    problems = [f"{page.relative_to(root)}: no link from the README leads here"
                for page in unreachable_pages(root)]
    for page in pages(root):
        text = prose(page.read_text(encoding="utf-8"))
        for link in LINK.finditer(text):
            target, number = link.group(1), text.count("\n", 0, link.start()) + 1
            if re.match(r"^[a-z][a-z0-9+.-]*:", target):  # https:, mailto:
                continue
            where = f"{page.relative_to(root)}:{number}: {target}"
            file_part, _, anchor = target.partition("#")
            linked = (page.parent / file_part).resolve() if file_part else page
            if not linked.exists():
                problems.append(f"{where}: no such file")
            elif root.resolve() not in linked.parents and linked != root.resolve():
                problems.append(f"{where}: outside the repository")
            elif anchor and (linked.suffix != ".md" or anchor not in anchors(linked)):
                problems.append(f"{where}: no heading with this anchor")
    return problems


def main():
    root = pathlib.Path(sys.argv[1])
    problems = broken_links(root)
    for problem in problems:
        print(problem)
    checked = len(pages(root))
    print(f"{checked} pages, {len(problems)} broken links")
    return 1 if problems or checked < 2 else 0


if __name__ == "__main__":
    sys.exit(main())
