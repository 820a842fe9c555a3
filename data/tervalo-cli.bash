# bash completion for tervalo-cli                                     -*- shell-script -*-
#
# The commands, options and operations are read from the program's own help texts when completing,
# so they always match the program being completed (the one typed, or the one on PATH).

# The names listed under a "Commands:" or "Subcommands:" heading of the help text on stdin.
_tervalo_cli_commands() {
    local line listing=0
    while IFS= read -r line; do
        if [[ $line =~ ^[A-Za-z\ ]*[Cc]ommands:$ ]]; then
            listing=1
        elif [[ -z $line ]]; then
            listing=0
        elif ((listing)) && [[ $line =~ ^\ {1,4}([a-z][a-z0-9-]*) ]]; then
            printf '%s\n' "${BASH_REMATCH[1]}"
        fi
    done
}

# The operation names listed under an "Operations:" heading of the help text on stdin: the first
# word of every column that starts with a capital letter.
_tervalo_cli_operations() {
    local line listing=0 column
    while IFS= read -r line; do
        if [[ $line == Operations: ]]; then
            listing=1
        elif [[ -z $line ]]; then
            listing=0
        elif ((listing)); then
            while [[ $line =~ ^\ *([^ ]+( [^ ]+)*)(.*)$ ]]; do
                column=${BASH_REMATCH[1]}
                line=${BASH_REMATCH[3]}
                [[ $column =~ ^([A-Z][A-Za-z0-9]*)( |$) ]] && printf '%s\n' "${BASH_REMATCH[1]}"
            done
        fi
    done
}

# "OPTION PLACEHOLDER" for every option that starts a line of the help text on stdin; the
# placeholder is empty for an option without a value.
_tervalo_cli_options() {
    local line
    while IFS= read -r line; do
        [[ $line =~ ^\ +(-[A-Za-z0-9],\ ?)?(--[A-Za-z0-9][A-Za-z0-9-]*)(\ ([^ ]+))? ]] &&
            printf '%s %s\n' "${BASH_REMATCH[2]}" "${BASH_REMATCH[4]}"
    done
}

# Completes the value of OPTION, whose help shows PLACEHOLDER.
_tervalo_cli_value() {
    local option=$1 placeholder=$2
    case $option in
    --open | --save) _filedir cpf ;;
    --export) _filedir csv ;;
    *)
        case $placeholder in
        *BASIS*)
            COMPREPLY=($(compgen -W "MAF: AF: MF: AR:" -- "$cur"))
            compopt -o nospace
            __ltrim_colon_completions "$cur"
            ;;
        *FILE* | *PATH*) _filedir '@(cpf|csv)' ;;
        *\|*) COMPREPLY=($(compgen -W "${placeholder//|/ }" -- "$cur")) ;;
        esac
        ;;
    esac
}

_tervalo_cli() {
    local cur prev words cword split
    _init_completion -s -n : || return

    local program=${words[0]/#\~/$HOME}
    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "$("$program" --help 2>/dev/null | _tervalo_cli_commands)
                                 --help --version" -- "$cur"))
        return
    fi

    local command=${words[1]} help name placeholder
    help=$("$program" "$command" --help 2>/dev/null) || return
    local -A placeholders=()
    while read -r name placeholder; do
        placeholders[$name]=$placeholder
    done < <(_tervalo_cli_options <<<"$help")

    if [[ -n ${placeholders[$prev]-} ]]; then
        _tervalo_cli_value "$prev" "${placeholders[$prev]}"
        return
    fi
    $split && return
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "${!placeholders[*]} --help" -- "$cur"))
        return
    fi
    local operations
    operations=$(_tervalo_cli_operations <<<"$help")
    if ((cword == 2)); then
        COMPREPLY=($(compgen -W "$(_tervalo_cli_commands <<<"$help") $operations" -- "$cur"))
    fi
    # The arguments after an operation are numbers; any other argument may be a file.
    [[ ${#COMPREPLY[@]} -eq 0 && -z $operations ]] && _filedir '@(cpf|csv)'
} &&
    complete -F _tervalo_cli tervalo-cli

# ex: filetype=sh
