#!/usr/bin/env python3
"""Runs the examples of the README as they stand there.

    run_readme.py README BUILD_FOLDER PYTHON CMAKE

The code blocks of the section "Examples" run one after the other in a scratch folder that holds
a copy of examples/ and the build folder as build/, the way a user runs them from the source
folder after the quick start: a sh block with bash (it must exit 0), a python block with the
interpreter the module is built for (PYTHONPATH=build/python), a cpp block saved under the name
the text before it gives, for the commands after it to compile against the library installed into
a prefix of the scratch folder. A text block after a sh block is an excerpt of its output: its
lines but "..." must be lines of the output, in that order. The blocks outside "Examples" set up,
test and install (scripts/, sudo) and do not run here; any other command there fails the test, so
that an example is not left out by standing in the wrong section.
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


def run_examples(readme, scratch):
    examples = dict(sections(readme)).get("Examples")
    if examples is None:
        return ['the README has no section "Examples"'], 0
    failures, ran = [], 0
    found = blocks(examples)
    for index, (language, code, before) in enumerate(found):
        if language == "cpp":
            names = re.findall(r"`([\w.-]+\.(?:cpp|cc))`", before)
            if not names:
                failures.append("a cpp block without its file name (`name.cpp`) before it")
                continue
            (scratch.folder / names[-1]).write_text(code)
            scratch.install_library()
            continue
        if language == "python":
            result = scratch.run(["python3", "-c", code], PYTHONPATH="build/python")
        elif language in ("sh", "bash"):
            result = scratch.run(["bash", "-e", "-o", "pipefail", "-c", code])
        else:
            continue
        ran += 1
        if result.returncode != 0:
            failures.append(f"exit {result.returncode}:\n{code}\n{result.stdout}{result.stderr}")
            continue
        following = found[index + 1] if index + 1 < len(found) else None
        if language != "python" and following and following[0] == "text":
            if following[2].strip():  # an excerpt follows its command directly
                continue
            missing = missing_excerpt_lines(following[1], result.stdout)
            if missing:
                failures.append(f"the output of\n{code}lacks these lines of the README:\n"
                                + "\n".join(missing) + f"\n--- it printed:\n{result.stdout}")
    return failures, ran


def main():
    readme_path, build, python, cmake = sys.argv[1:5]
    readme = pathlib.Path(readme_path).read_text(encoding="utf-8")
    failures = [f"a command outside Examples: {stray}"
                for stray in commands_outside_examples(readme)]
    with tempfile.TemporaryDirectory(prefix="readme-") as folder:
        scratch = Scratch(pathlib.Path(folder), pathlib.Path(readme_path).parent,
                          pathlib.Path(build), python, cmake)
        more, ran = run_examples(readme, scratch)
        failures += more
    for failure in failures:
        print("FAIL:", failure, "\n")
    print(f"{ran} code blocks of the README run, {len(failures)} failures")
    return 1 if failures or ran == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
