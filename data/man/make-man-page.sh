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

# A command's help text on stdin as roff, so that the page is filled to any width: an option entry
# ("  --name VALUE   what it does", continued under the description) becomes a tagged paragraph,
# a table (lines with columns two blanks or more apart, or indented further) stays as it is
# printed, other indented lines are an indented paragraph (not hyphenated: lists of names), and
# the rest is text.
help_to_roff() {
    awk '
    function escape(text) {
        gsub(/\\/, "\\e", text); gsub(/-/, "\\-", text)
        if (text ~ /^[.\047]/) text = "\\&" text
        return text
    }
    function indent_of(line) { match(line, /^ */); return RLENGTH }
    function is_option(line) { return line ~ /^  ? ? ? ? ? ? ?-/ }
    function is_table(line) {
        return !is_option(line) && (indent_of(line) > 8 || substr(line, indent_of(line) + 1) ~ /  /)
    }
    function tag(text,   words, n, i, out) { # options bold, their values italic
        n = split(text, words, " ")
        for (i = 1; i <= n; i++)
            out = out (i > 1 ? " " : "") (words[i] ~ /^-/ ? "\\fB" : "\\fI") escape(words[i]) "\\fR"
        return out
    }
    { lines[NR] = $0 }
    END {
        mode = ""
        for (i = 1; i <= NR; i++) {
            line = lines[i]
            if (line ~ /^ *$/) {
                if (mode == "table") print ".fi"
                if (mode == "indented") print ".RE\n.hy"
                mode = ""
                print ".PP"
                continue
            }
            if (is_table(line)) {
                if (mode == "indented") print ".RE\n.hy"
                if (mode != "table") print ".nf"
                mode = "table"
                print escape(line)
                continue
            }
            if (mode == "table") print ".fi"
            if (mode == "indented" && (is_option(line) || indent_of(line) == 0)) print ".RE\n.hy"
            if (mode == "table" || (mode == "indented" && (is_option(line) || indent_of(line) == 0)))
                mode = ""
            if (is_option(line)) {
                # The description starts after the first gap of two blanks, else at the column
                # of the line that continues it.
                next_indent = (i < NR && lines[i + 1] !~ /^ *$/ && !is_option(lines[i + 1])) ? indent_of(lines[i + 1]) : 0
                indent = indent_of(line)
                gap = match(substr(line, indent + 1), /  +/)
                gap_length = RLENGTH
                if (gap) {
                    head = substr(line, 1, indent + gap - 1)
                    text = substr(line, indent + gap + gap_length)
                } else if (next_indent > indent_of(line)) {
                    head = substr(line, 1, next_indent); text = substr(line, next_indent + 1)
                    while (head !~ / $/ && text != "") { head = head substr(text, 1, 1); text = substr(text, 2) }
                } else {
                    head = line; text = ""
                }
                sub(/^ +/, "", head); sub(/ +$/, "", head)
                print ".TP"
                print tag(head)
                if (text != "") print escape(text)
                while (i < NR && lines[i + 1] !~ /^ *$/ && !is_option(lines[i + 1]) &&
                       indent_of(lines[i + 1]) > indent_of(line) && indent_of(lines[i + 1]) <= 40 &&
                       substr(lines[i + 1], indent_of(lines[i + 1]) + 1) !~ /  /) {
                    i++
                    text = lines[i]; sub(/^ +/, "", text)
                    print escape(text)
                }
                mode = "option"
                continue
            }
            if (indent_of(line) > 0 && mode != "indented") {
                print ".RS " indent_of(line) "\n.nh" # names of columns and such stay whole
                mode = "indented"
            } else if (indent_of(line) == 0 && mode == "option") {
                print ".PP"
                mode = ""
            }
            text = line; sub(/^ +/, "", text)
            print escape(text)
            # A heading ends its line; a sentence that goes on in the next line is not broken.
            if (text ~ /:$/ && indent_of(line) == 0 && !(i < NR && lines[i + 1] ~ /^[^ ]/))
                print ".br"
        }
        if (mode == "table") print ".fi"
        if (mode == "indented") print ".RE\n.hy"
    }'
}

# The usage lines of the help text on stdin (the "Usage:" line and the forms aligned under it) as
# the SYNOPSIS: the program's name and options bold, the placeholders italic.
usage_to_roff() {
    awk '
    function escape(text) { gsub(/\\/, "\\e", text); gsub(/-/, "\\-", text); return text }
    NR == 1 && !/^Usage: / { exit }
    NR > 1 && !/^ +[^ ]/ { exit }
    {
        sub(/^(Usage:)? +/, "")
        n = split($0, words, " ")
        if (NR > 1) print ".br"
        print ".B " escape(words[1])
        out = ""
        for (i = 2; i <= n; i++) {
            word = words[i]
            match(word, /^[][|]*/); before = substr(word, 1, RLENGTH); word = substr(word, RLENGTH + 1)
            match(word, /[][|.]*$/); after = substr(word, RSTART); word = substr(word, 1, RSTART - 1)
            style = word ~ /^-/ ? "\\fB" : "\\fI"
            out = out (i > 2 ? " " : "") before (word == "" ? "" : style escape(word) "\\fR") after
        }
        if (out != "") print out
    }'
}

# The commands listed under the "Commands:" heading of the help text on stdin, as tagged
# paragraphs: the name, then what it does.
commands_to_roff() {
    awk '
    /^[A-Za-z ]*[Cc]ommands:$/ { listing = 1; next }
    /^ *$/ { listing = 0 }
    listing && match($0, /^ +[a-z]/) && RLENGTH <= 5 {
        name = $1; sub(/^ +[^ ]+ +/, "")
        gsub(/-/, "\\-", name); gsub(/-/, "\\-")
        print ".TP\n.B " name "\n" $0
    }'
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
include=$work/include
help=$("$name" --help)
{
    echo "[SYNOPSIS]"
    usage_to_roff <<<"$help"
    cat "$kept"
} >"$include"
if [[ $commands == --commands ]]; then
    names=$(_tervalo_cli_commands <<<"$help")
    if [[ -z $names ]]; then
        echo "make-man-page.sh: no commands found in '$name --help'" >&2
        exit 1
    fi
    {
        echo "[COMMANDS]"
        commands_to_roff <<<"$help"
        for command in $names; do
            echo ".SS \"$name $command\""
            "$name" "$command" --help | help_to_roff
        done
    } >>"$include"
fi
# help2man takes the options from the help, from its "Options:" heading on: the usage lines are
# the SYNOPSIS above, the commands have their section, and what the help says of the program
# in a line is said in full by the kept text's DESCRIPTION.
mkdir "$work/bin"
cat >"$work/bin/$name" <<EOF
#!/bin/sh
if [ "\$1" = --help ]; then
    "$folder/$name" --help | sed -n '/^Options:\$/,\$p' | grep . || echo
else
    exec "$folder/$name" "\$@"
fi
EOF
chmod +x "$work/bin/$name"
PATH="$work/bin:$PATH" help2man --no-info --section=1 --include="$include" --output="$output" "$name"
