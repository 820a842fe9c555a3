#!/usr/bin/env bash
# The bash completions of tervalo-cli and of the window program tervalo, through bash-completion
# as an interactive shell loads them: what they offer for a table of command lines, and every
# option of every command's help.
#
#   completion_test.sh TERVALO_CLI COMPLETION_SCRIPT WORK_FOLDER [TERVALO WINDOW_SCRIPT]
set -euo pipefail
cli=$(realpath "$1") script=$2 work=$3 window=${4:+$(realpath "$4")} window_script=${5:-}
source "$(dirname "$0")/test_support.sh"
set +eu # as in an interactive shell, which the completion functions are written for
source /usr/share/bash-completion/bash_completion
source "$script"
[[ -z $window ]] || source "$window_script"
compopt() { :; } # only valid while bash itself completes

# The completions offered at the end of LINE, sorted, on one line.
complete_line() {
    local line=$1
    COMP_LINE=$line COMP_POINT=${#line}
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    if [[ ${COMP_WORDS[0]} == tervalo ]]; then _tervalo; else _tervalo_cli; fi
    printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

rm -rf "$work"
mkdir -p "$work/folder"
cd "$work"
touch fuel.cpf table.csv notes.txt picture.png
PATH=$(dirname "$cli"):$PATH
[[ -z $window ]] || PATH=$(dirname "$window"):$PATH

failures=0
while IFS='|' read -r line want; do
    got=$(complete_line "$line")
    if [[ $got != "$want" ]]; then
        echo "'$line': offered '$got', expected '$want'" >&2
        failures=1
    fi
done <<'EOF'
tervalo-cli co|components
tervalo-cli calc --o|--open
tervalo-cli calc --open |folder fuel.cpf
tervalo-cli calc --open=|folder fuel.cpf
tervalo-cli calc --save f|folder fuel.cpf
tervalo-cli calc --export |folder table.csv
tervalo-cli calc --prox |AD: AF: AR: MAF: MF:
tervalo-cli calc --ult A|AD: AF: AR:
tervalo-cli calc --prox AD:0.5,0.3,0.1,0.1 --hv-basis |AD AF AR MAF MF
tervalo-cli gasify --prox=AD:0.5,0.3,0.1,0.1 --hv-basis A|AD AF AR
tervalo-cli calc --ult AD:0.7,0.1,0.05,0.02,0.01,0.12 --hv-basis A|AF AR
tervalo-cli calc --ult MA|MAF:
tervalo-cli calc --type |Coal Oil
tervalo-cli calc --lhv |
tervalo-cli thermo Dew|DewP DewT
tervalo-cli thermo TCompressor --feed-|--feed-p --feed-t
tervalo-cli thermo Kp |
tervalo-cli calc --hv-basis |AF AR MAF MF
tervalo-cli calc --hv-unit |Btu/lb MJ/kg kJ/kg kcal/kg
tervalo-cli gasify --hv-basis M|MAF MF
tervalo-cli gasify --hv-unit k|kJ/kg kcal/kg
tervalo-cli gasify --c|--carbon-conversion --cl
tervalo-cli gasify --hv-u|--hv-unit
tervalo-cli components |
tervalo-cli calc |
tervalo-cli batch |folder table.csv
EOF

# Every command, and every option that its help lists.
for command in $("$cli" --help | help_commands); do
    [[ " $(complete_line "tervalo-cli ") " == *" $command "* ]] ||
        { echo "command $command not offered" >&2; failures=1; }
    offered=" $(complete_line "tervalo-cli $command --") "
    for option in $("$cli" "$command" --help | help_options); do
        [[ $offered == *" $option "* ]] ||
            { echo "$command: option $option not offered" >&2; failures=1; }
    done
done
# The window program: its options, a picture for --screenshot, one fuel property file.
if [[ -n $window ]]; then
    while IFS='|' read -r line want; do
        got=$(complete_line "$line")
        if [[ $got != "$want" ]]; then
            echo "'$line': offered '$got', expected '$want'" >&2
            failures=1
        fi
    done <<'EOF'
tervalo --s|--screenshot
tervalo --screenshot |folder picture.png
tervalo --screenshot=|folder picture.png
tervalo |folder fuel.cpf
tervalo --quit-after-show f|folder fuel.cpf
tervalo --screenshot picture.png |folder fuel.cpf
tervalo fuel.cpf |
tervalo fuel.cpf --q|--quit-after-show
EOF
    offered=" $(complete_line "tervalo --") "
    for option in $(QT_QPA_PLATFORM=offscreen "$window" --help | help_options); do
        [[ $offered == *" $option "* ]] ||
            { echo "tervalo: option $option not offered" >&2; failures=1; }
    done
fi
((failures == 0)) || fail "the completion differs (see above)"
echo "Completion: OK"
