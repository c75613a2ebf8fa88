# bash completion for morvid-cli                          -*- shell-script -*-
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The commands, options and choices come from the program's own --help, so
# this file never falls behind the program.

_morvid_cli_help() {
    "$1" "${@:2}" --help 2>/dev/null
}

# File names, through bash-completion's helper where it is loaded.
_morvid_cli_files() {
    if declare -F _filedir >/dev/null; then
        _filedir
    else
        COMPREPLY=($(compgen -f -- "$1"))
    fi
}

_morvid_cli() {
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion -n = || return
    else
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
        cur=${words[cword]}
        prev=${words[cword - 1]}
    fi

    # The command words given so far (at most a group and a command).
    local -a path=()
    local i
    for ((i = 1; i < cword; i++)); do
        [[ ${words[i]} == -* ]] && break
        [[ ${words[i-1]} == --* && ${words[i-1]} != --help ]] && break
        path+=("${words[i]}")
        ((${#path[@]} == 2)) && break
    done

    local help
    help=$(_morvid_cli_help "${words[0]}" "${path[@]}") || return

    # The value of an option: its choices, a file, or nothing to offer.
    local option=$prev value=
    if [[ $cur == --*=* ]]; then
        option=${cur%%=*}
        value=${cur#*=}
    else
        value=$cur
    fi
    if [[ $option == --* ]]; then
        local line
        line=$(grep -E -- "^  (-[A-Za-z],)?${option}[ =]" <<<"$help" | head -n 1)
        if [[ -n $line ]]; then
            if [[ $line =~ :\{([^}]*)\} ]]; then
                COMPREPLY=($(compgen -W "${BASH_REMATCH[1]//,/ }" -- "$value"))
                return
            fi
            if [[ $line =~ FILE|(--(motor|load|fan|heatsink|settings)\ ) ]]; then
                _morvid_cli_files "$value"
                return
            fi
            if [[ $line =~ ^\ \ (-[A-Za-z],)?--[a-z-]+\ [A-Z] ]]; then
                return # a number or a name: nothing to offer
            fi
        fi
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(grep -oE -- '^  (-[A-Za-z],)?--[a-z-]+' <<<"$help" | sed -E 's/^  (-[A-Za-z],)?//')" -- "$cur"))
        return
    fi
    if grep -q '^Subcommands:' <<<"$help"; then
        COMPREPLY=($(compgen -W "$(sed -n '/^Subcommands:/,/^$/{s/^  \([a-z-]*\) .*/\1/p}' <<<"$help")" -- "$cur"))
        return
    fi
    # A command that takes a data file as its argument.
    if grep -q ' FILE REQUIRED\| FILE ' <<<"$(sed -n '/^Positionals:/,/^$/p' <<<"$help")"; then
        _morvid_cli_files "$cur"
    fi
} &&
    complete -F _morvid_cli morvid-cli
