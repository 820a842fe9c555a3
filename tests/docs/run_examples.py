#!/usr/bin/env python3
"""Runs the examples of the documentation as they stand there.

    run_examples.py readme SOURCE_FOLDER BUILD_FOLDER PYTHON CMAKE
    run_examples.py pages SOURCE_FOLDER BUILD_FOLDER PYTHON CMAKE

readme: the code blocks of the README's section "Examples" run one after the other in a scratch folder that holds
a copy of examples/ and the build folder as build/, the way a user runs them from the source
folder after the quick start: a sh block with bash (it must exit 0), a python block with the
interpreter the module is built for (PYTHONPATH=build/python), a cpp block saved under the name
the text before it gives, for the commands after it to compile against the library installed into
a prefix of the scratch folder. A text block after a sh block is an excerpt of its output: its
lines but "..." must be lines of the output, in that order. The blocks outside "Examples" set up,
test and install (scripts/, sudo) and do not run here; any other command there fails the test, so
that an example is not left out by standing in the wrong section.

pages: of docs/*.md, each sh block that an output block (text, or no language) follows directly
runs, and the output block is its excerpt, so that a worked example's figures are the program's.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

BLOCK = re.compile(r"^```(\w*)\n(.*?)^```\n", re.S | re.M)
SET_UP = re.compile(r"^(bash scripts/|sudo |python3 -c \"import tervalo)")


def sections(readme):
    """(heading, text) of each section of level 2, the text before the first under ""."""
    parts = re.split(r"^## (.*)\n", readme, flags=re.M)
    return [("", parts[0])] + list(zip(parts[1::2], parts[2::2]))


def blocks(text):
    """(language, code, text before the block) of each fenced block."""
    found, start = [], 0
    for match in BLOCK.finditer(text):
        found.append((match.group(1), match.group(2), text[start : match.start()]))
        start = match.end()
    return found


def commands_outside_examples(readme):
    strays = []
    for heading, text in sections(readme):
        if heading == "Examples":
            continue
        for language, code, _ in blocks(text):
            for line in code.splitlines():
                command = line.split("#")[0].strip()
                if language in ("sh", "bash", "") and command and not SET_UP.match(command):
                    strays.append(f"{heading or 'top'}: {command}")
                elif language not in ("sh", "bash", "", "text"):
                    strays.append(f"{heading or 'top'}: a {language} block")
    return strays


def missing_excerpt_lines(excerpt, output):
    """The lines of an excerpt that its output lacks, in order; "..." stands for any lines."""
    lines = [line.rstrip() for line in output.splitlines()]
    position, missing = 0, []
    for wanted in (line.rstrip() for line in excerpt.splitlines()):
        if wanted == "...":
            continue
        try:
            position = lines.index(wanted, position) + 1
        except ValueError:
            missing.append(wanted)
    return missing


class Scratch:
    """The folder the examples run in, and their environment."""

    def __init__(self, folder, source, build, python, cmake):
        folder.mkdir()
        self.folder, self.build, self.cmake = folder, build, cmake
        shutil.copytree(source / "examples", folder / "examples")
        (folder / "build").symlink_to(build.resolve(), target_is_directory=True)
        tools = folder / "tools"
        tools.mkdir()
        (tools / "python3").symlink_to(python)
        self.env = dict(os.environ)
        self.env.update(
            PATH=f"{tools}:{os.environ.get('PATH', '/usr/bin:/bin')}",
            QT_QPA_PLATFORM="offscreen",
            XDG_CONFIG_HOME=str(folder / "config"),
            XDG_RUNTIME_DIR=str(folder / "runtime"),
            LC_ALL="C.UTF-8",
        )
        self.env.pop("PYTHONPATH", None)
        self.library = None

    def install_library(self):
        """The engine's headers and library in a prefix, found by pkg-config and CMake."""
        if self.library is None:
            self.library = self.folder / "prefix"
            subprocess.run(
                [self.cmake, "--install", str(self.build), "--prefix", str(self.library),
                 "--component", "dev"],
                check=True, stdout=subprocess.DEVNULL,
            )
            pc_folders = {str(p.parent) for p in self.library.rglob("tervalo.pc")}
            self.env["PKG_CONFIG_PATH"] = ":".join(sorted(pc_folders))
            self.env["CMAKE_PREFIX_PATH"] = str(self.library)

    def run(self, argv, **extra_env):
        env = dict(self.env, **extra_env)
        return subprocess.run(argv, cwd=self.folder, env=env, capture_output=True, text=True,
                              timeout=240)


def run_block(scratch, language, code, before):
    """Runs one block; the result, or None for a block that only stands there (a program's text)."""
    if language == "cpp":
        names = re.findall(r"`([\w.-]+\.(?:cpp|cc))`", before)
        if not names:
            raise ValueError("a cpp block without its file name (`name.cpp`) before it")
        (scratch.folder / names[-1]).write_text(code)
        scratch.install_library()
        return None
    if language == "python":
        return scratch.run(["python3", "-c", code], PYTHONPATH="build/python")
    if language in ("sh", "bash"):
        return scratch.run(["bash", "-e", "-o", "pipefail", "-c", code])
    return None


def check_block(scratch, found, index, only_with_output):
    """The failures of found[index] and the excerpt after it; None when it did not run."""
    language, code, before = found[index]
    following = found[index + 1] if index + 1 < len(found) else None
    has_excerpt = (language in ("sh", "bash") and following is not None
                   and following[0] in ("text", "") and not following[2].strip())
    if only_with_output and not has_excerpt:
        return None
    try:
        result = run_block(scratch, language, code, before)
    except ValueError as error:
        return [str(error)]
    if result is None:
        return None
    if result.returncode != 0:
        return [f"exit {result.returncode}:\n{code}\n{result.stdout}{result.stderr}"]
    if has_excerpt:
        output = result.stdout + "\n" + result.stderr
        missing = missing_excerpt_lines(following[1], output)
        if missing:
            return [f"the output of\n{code}lacks these lines of the page:\n"
                    + "\n".join(missing) + f"\n--- it printed:\n{output}"]
    return []


def run_blocks(text, scratch, only_with_output=False):
    failures, ran = [], 0
    found = blocks(text)
    for index in range(len(found)):
        outcome = check_block(scratch, found, index, only_with_output)
        if outcome is not None:
            ran += 1
            failures += outcome
    return failures, ran


def main():
    mode, source, build, python, cmake = sys.argv[1:6]
    source, build = pathlib.Path(source), pathlib.Path(build)
    failures, ran = [], 0
    with tempfile.TemporaryDirectory(prefix="examples-") as folder:
        if mode == "readme":
            readme = (source / "README.md").read_text(encoding="utf-8")
            failures = [f"a command outside Examples: {stray}"
                        for stray in commands_outside_examples(readme)]
            examples = dict(sections(readme)).get("Examples")
            if examples is None:
                failures.append('the README has no section "Examples"')
            else:
                scratch = Scratch(pathlib.Path(folder) / "README", source, build, python, cmake)
                more, ran = run_blocks(examples, scratch)
                failures += more
        else:
            for page in sorted((source / "docs").glob("*.md")):
                scratch = Scratch(pathlib.Path(folder) / page.stem, source, build, python, cmake)
                more, count = run_blocks(page.read_text(encoding="utf-8"), scratch,
                                         only_with_output=True)
                failures += [f"{page.name}: {failure}" for failure in more]
                ran += count
    for failure in failures:
        print("FAIL:", failure, "\n")
    print(f"{ran} code blocks run, {len(failures)} failures")
    return 1 if failures or ran == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
