#!/usr/bin/env bash
# The bash completion of tervalo-cli, through bash-completion as an interactive shell loads it:
# what it offers for a table of command lines, and every option of every command's help.
#
#   completion_test.sh TERVALO_CLI COMPLETION_SCRIPT WORK_FOLDER
set -euo pipefail
cli=$(realpath "$1") script=$2 work=$3
source "$(dirname "$0")/test_support.sh"
set +eu # as in an interactive shell, which the completion functions are written for
source /usr/share/bash-completion/bash_completion
source "$script"
compopt() { :; } # only valid while bash itself completes

# The completions offered at the end of LINE, sorted, on one line.
complete_line() {
    local line=$1
    COMP_LINE=$line COMP_POINT=${#line}
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _tervalo_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

rm -rf "$work"
mkdir -p "$work/folder"
cd "$work"
touch fuel.cpf table.csv notes.txt
PATH=$(dirname "$cli"):$PATH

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
tervalo-cli calc --prox |AF: AR: MAF: MF:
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
((failures == 0)) || fail "the completion differs (see above)"
echo "Completion: OK"
