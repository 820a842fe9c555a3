#!/usr/bin/env bash
# Writes a manual page from a program's own --help and --version texts (help2man) and a kept text
# with what the help cannot say (exit status, files, examples, ...).
#
#   make-man-page.sh PROGRAM KEPT_TEXT OUTPUT [--commands]
#
# With --commands the program has commands: those listed under "Commands:" (or "Subcommands:")
# in its --help each get a subsection with their own --help text, as the program prints it.
set -euo pipefail
program=$1 kept=$2 output=$3 commands=${4:-}
name=$(basename "$program")
# The window program must not need a display to print its help; sanitizer builds run here too.
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
# Run through PATH, so that the texts show the bare program name.
folder=$(cd "$(dirname "$program")" && pwd)
export PATH="$folder:$PATH"

# The completion's reading of the commands from a help text: one rule for both.
# shellcheck source=../tervalo-cli.bash
source "$(dirname "$0")/../tervalo-cli.bash"

roff_verbatim() { # stdin as literal roff text: escapes, and real minus signs for the options
    sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\([.']\)/\\\\\&\1/"
}

include=$(mktemp)
trap 'rm -f "$include"' EXIT
cat "$kept" >"$include"
if [[ $commands == --commands ]]; then
    names=$("$name" --help | _tervalo_cli_commands)
    if [[ -z $names ]]; then
        echo "make-man-page.sh: no commands found in '$name --help'" >&2
        exit 1
    fi
    echo "[COMMANDS]" >>"$include"
    for command in $names; do
        {
            echo ".SS \"$name $command\""
            echo ".nf"
            "$name" "$command" --help | roff_verbatim
            echo ".fi"
        } >>"$include"
    done
fi
help2man --no-info --section=1 --include="$include" --output="$output" "$name"
