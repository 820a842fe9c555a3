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

# "OPTION PLACEHOLDER" for every long option of an option entry of the help text on stdin: a
# line indented by at most eight blanks that starts with "-", whose options are listed apart by
# ", " before the description ("  -h, --help", "  --ult-moisture M, --cl X   ..."). The
# placeholder is empty for an option without a value.
_tervalo_cli_options() {
    local line item rest
    while IFS= read -r line; do
        [[ $line =~ ^\ {1,8}- ]] || continue
        line=${line#"${line%%[! ]*}"} # the leading blanks
        line=${line%%  *}             # the description after two blanks
        while [[ $line == -* ]]; do
            item=${line%%, *}
            [[ $item =~ ^(--[A-Za-z0-9][A-Za-z0-9-]*)(\ ([^ ]+))? ]] &&
                printf '%s %s\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[3]%,}"
            rest=${line#*, }
            [[ $rest == "$line" ]] && break
            line=$rest
        done
    done
}

# The words of the usage line (the first of the help text on stdin) that stand for arguments
# other than options: "INPUT" of batch, "OPERATION ARG..." of thermo; none for calc.
_tervalo_cli_arguments() {
    local usage words word
    IFS= read -r usage
    # Without the groups of options: "[--output FILE]", "[FUEL OPTIONS]".
    while [[ $usage =~ ^(.*)\[(-|[^]]*OPTIONS)[^]]*\](.*)$ ]]; do
        usage=${BASH_REMATCH[1]}${BASH_REMATCH[3]}
    done
    read -ra words <<<"$usage"
    for word in "${words[@]:3}"; do # after "Usage: tervalo-cli COMMAND"
        word=${word//[][]/}
        [[ $word != [A-Z]* || $word == OPTIONS ]] || printf '%s\n' "$word"
    done
}

# "AD" when the command line being completed gives the proximate analysis on AD (air-dried),
# which a heating value on AD needs.
_tervalo_cli_ad_given() {
    local i option
    for ((i = 1; i < ${#words[@]}; i++)); do
        [[ ${words[i]} == --prox=AD:* ]] && echo AD && return
        # "--prox AD:...", or "--prox=AD:..." that bash split at the "="
        option=${words[i - 1]}
        [[ $option == = ]] && ((i > 1)) && option=${words[i - 2]}
        [[ ${words[i]} == AD:* && $option == --prox ]] && echo AD && return
    done
}

# Completes the value of OPTION, whose help shows PLACEHOLDER.
_tervalo_cli_value() {
    local option=$1 placeholder=$2
    case $option in
    --open | --save) _filedir cpf ;;
    --export) _filedir csv ;;
    --hv-basis) COMPREPLY=($(compgen -W "MAF AF MF AR $(_tervalo_cli_ad_given)" -- "$cur")) ;;
    --hv-unit) COMPREPLY=($(compgen -W "kJ/kg MJ/kg Btu/lb kcal/kg" -- "$cur")) ;;
    *)
        case $placeholder in
        *BASIS*)
            COMPREPLY=($(compgen -W "MAF: AF: MF: AR: AD:" -- "$cur"))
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
    # A command without arguments (calc, components) takes nothing else; batch takes a table.
    local arguments
    arguments=$(_tervalo_cli_arguments <<<"$help")
    [[ -n $arguments ]] || return
    [[ $arguments == INPUT ]] && { _filedir csv; return; }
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
