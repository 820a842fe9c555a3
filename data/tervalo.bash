# bash completion for tervalo, the window program                   -*- shell-script -*-
#
# The options are read from the program's own help text when completing, so they always match
# the program being completed (the one typed, or the one on PATH); the help needs no display.

# "OPTION PLACEHOLDER" for every long option of the help text on stdin ("  -h, --help",
# "  --screenshot <PNG>  ..."); the placeholder is empty for an option without a value.
_tervalo_options() {
    local line item
    while IFS= read -r line; do
        [[ $line =~ ^\ {1,8}- ]] || continue
        line=${line#"${line%%[! ]*}"} # the leading blanks
        line=${line%%  *}             # the description after two blanks
        for item in ${line//,/ }; do
            [[ $item == --* ]] && printf '%s ' "$item"
            [[ $item == \<*\> ]] && printf '%s' "$item"
        done
        echo
    done | while read -r item placeholder; do
        [[ -n $item ]] && printf '%s %s\n' "$item" "$placeholder"
    done
}

_tervalo() {
    local cur prev words cword split
    _init_completion -s || return

    local program=${words[0]/#\~/$HOME} help name placeholder
    help=$("$program" --help 2>/dev/null) || return
    local -A placeholders=()
    while read -r name placeholder; do
        placeholders[$name]=$placeholder
    done < <(_tervalo_options <<<"$help")

    if [[ -n ${placeholders[$prev]-} ]]; then
        case ${placeholders[$prev]} in
        \<PNG\>) _filedir png ;;
        esac
        return
    fi
    $split && return
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "${!placeholders[*]}" -- "$cur"))
        return
    fi
    # One fuel property file at most.
    local i
    for ((i = 1; i < cword; i++)); do
        [[ ${words[i]} != -* && -z ${placeholders[${words[i - 1]:-none}]-} ]] && return
    done
    _filedir cpf
} &&
    complete -F _tervalo tervalo

# ex: filetype=sh
