# bash completion for morvid-cli                          -*- shell-script -*-
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The commands, options and choices come from the program's own --help, and
# the units of the converters from `morvid-cli convert --list`, so this file
# never falls behind the program.  It works alike with and without the
# bash-completion package: the words are read off the command line itself, so
# a value holding ':' or '=' (soft:300, --load=pump.lod) and a name holding
# blanks (my motor.mot, "16 mm") come whole.

_morvid_cli_help() {
    "$1" "${@:2}" --help 2>/dev/null
}

# The commands a --help on standard input lists, one per line.
_morvid_cli_commands() {
    sed -n '/^Subcommands:/,/^$/{s/^  \([a-z-]*\) .*/\1/p}'
}

# The words of `line` as the shell reads them: split at blanks outside
# quotes, each kept as typed (quotes and backslashes in).  The last is the
# word at the cursor, empty after a blank.  Sets words and cword.
_morvid_cli_split() {
    local line=$1 word='' quote='' c i
    local -i begun=0
    words=()
    for ((i = 0; i < ${#line}; i++)); do
        c=${line:i:1}
        if [[ -n $quote ]]; then
            word+=$c
            [[ $c == "$quote" ]] && quote=
        elif [[ $c == "\\" ]]; then
            word+=$c${line:i+1:1}
            ((i++, begun = 1))
        elif [[ $c == [\"\'] ]]; then
            quote=$c word+=$c begun=1
        elif [[ $c == [[:blank:]] ]]; then
            ((begun)) && words+=("$word")
            word='' begun=0
        else
            word+=$c begun=1
        fi
    done
    words+=("$word")
    cword=$((${#words[@]} - 1))
}

# The text a word as typed stands for, in REPLY: quotes taken away,
# backslash escapes undone.
_morvid_cli_dequote() {
    local raw=$1 c i quote=
    REPLY=
    for ((i = 0; i < ${#raw}; i++)); do
        c=${raw:i:1}
        if [[ $quote == "'" ]]; then
            [[ $c == "'" ]] && quote= || REPLY+=$c
        elif [[ $c == "\\" && ( -z $quote || ${raw:i+1:1} == [\"\\\$\`] ) ]]; then
            REPLY+=${raw:i+1:1}
            ((i++))
        elif [[ $c == "$quote" ]]; then
            quote=
        elif [[ -z $quote && $c == [\"\'] ]]; then
            quote=$c
        else
            REPLY+=$c
        fi
    done
}

# The choices of a list as --help writes them: "a, b or c", with remarks in
# parentheses left out, and "soft:200 to soft:600 (..., steps of 50)" spelt
# out.  One per line.
_morvid_cli_list() {
    local text=$1 from to step prefix
    while [[ $text =~ ([a-z-]+:)([0-9]+)\ to\ ([a-z-]+:)([0-9]+)\ \(([^\)]*steps\ of\ ([0-9]+)[^\)]*)\) ]]; do
        prefix=${BASH_REMATCH[1]} from=${BASH_REMATCH[2]} to=${BASH_REMATCH[4]} step=${BASH_REMATCH[6]}
        local spelt='' n
        for ((n = from; n <= to; n += step)); do
            spelt+="${spelt:+, }$prefix$n"
        done
        text=${text/"${BASH_REMATCH[0]}"/$spelt}
    done
    while [[ $text =~ \ ?\([^\)]*\) ]]; do
        text=${text/"${BASH_REMATCH[0]}"/}
    done
    text=${text//, /$'\n'}
    text=${text// or /$'\n'}
    printf '%s\n' "$text"
}

# The units of the converters, one per line: every unit's name and short
# names, or only those of the converter of `unit` when it is one of them.
_morvid_cli_units() {
    local program=$1 unit=${2-} list
    list=$("$program" convert --list 2>/dev/null | tail -n +2 |
        sed -E 's/^([^ ]+) {2,}(.*[^ ]) {2,}(.*)$/\1\t\2, \3/; s/^([^ ]+) {2,}(.*[^ ])$/\1\t\2/')
    local converter='' line name
    local -a lines
    mapfile -t lines <<<"$list"
    if [[ -n $unit ]]; then
        for line in "${lines[@]}"; do
            local names=", ${line#*$'\t'}, "
            [[ $names == *", $unit, "* ]] && converter=${line%%$'\t'*} && break
        done
    fi
    for line in "${lines[@]}"; do
        [[ -z $converter || ${line%%$'\t'*} == "$converter" ]] || continue
        name=${line#*$'\t'}
        printf '%s\n' "${name//, /$'\n'}"
    done
}

# Files whose name ends in .`ext` (in any case; any file when ext is
# empty), and folders to go on into.  The word is taken as the shell reads
# it (bash-completion's _filedir, given the word as typed, finds nothing for
# a name with a blank outside an interactive shell).
_morvid_cli_files() {
    local raw=$1 ext=$2
    local REPLY f
    local -a names
    _morvid_cli_dequote "$raw"
    mapfile -t names < <(compgen -f -- "$REPLY")
    for f in "${names[@]}"; do
        if [[ -d $f || -z $ext || ${f,,} == *."${ext,,}" ]]; then
            COMPREPLY+=("$f")
        fi
    done
    # The shell quotes the names as file names and adds / to a folder.
    compopt -o filenames 2>/dev/null
}

# The choices (one per line) that complete the word `raw` as typed.  The
# shell replaces only what follows the word's last ':' or '=', so that much
# is left out of each; a choice holding a blank is quoted unless the word
# opened a quote itself.
_morvid_cli_choose() {
    local raw=$1 choices=$2 REPLY c
    _morvid_cli_dequote "$raw"
    local value=$REPLY lead=
    if [[ $raw != [\"\']* && $value == *[:=]* ]]; then
        lead=${value%"${value##*[:=]}"}
    fi
    local -a list
    mapfile -t list <<<"$choices"
    for c in "${list[@]}"; do
        [[ -n $c && $c == "$value"* ]] || continue
        c=${c#"$lead"}
        if [[ $raw != [\"\']* && $c == *[[:blank:]]* ]]; then
            printf -v c '%q' "$c"
        fi
        COMPREPLY+=("$c")
    done
}

_morvid_cli() {
    local -a words
    local cword
    _morvid_cli_split "${COMP_LINE:0:COMP_POINT}"
    local raw=${words[cword]} program=${words[0]}
    COMPREPLY=()

    # The command words given so far: each a command of the one before.
    local -a path=()
    local i help
    help=$(_morvid_cli_help "$program") || return
    for ((i = 1; i < cword; i++)); do
        _morvid_cli_commands <<<"$help" | grep -qxF -- "${words[i]}" || break
        path+=("${words[i]}")
        help=$(_morvid_cli_help "$program" "${path[@]}") || return
    done

    # The value of an option, given after it or after its '='.
    local option='' value=$raw
    if [[ $raw == --*=* ]]; then
        option=${raw%%=*}
        value=${raw#*=}
    elif ((cword > 1)) && [[ ${words[cword - 1]} == --* ]]; then
        option=${words[cword - 1]}
    fi
    if [[ -n $option ]]; then
        # The option's entry: its line and the lines under it.
        local entry
        entry=$(awk -v option="$option" '
            found && /^      / { print; next }
            found { exit }
            { name = $1; sub(/^-[A-Za-z],/, "", name) }
            name == option { found = 1; print }' <<<"$help")
        # Only an option that takes a value has a type after its name.
        if [[ $entry =~ ^\ \ (-[A-Za-z],)?--[a-z-]+\ [A-Z\[] ]]; then
            # The kind of file a default names (the pattern is kept in a
            # variable: written in the test itself, bash reads its \. as
            # any character).
            local ext='' default_kind='\[default: [^]]*\.([A-Za-z0-9]+)\]'
            if [[ $entry =~ :\{([^}]*)\} ]]; then
                _morvid_cli_choose "$value" "${BASH_REMATCH[1]//,/$'\n'}"
            elif [[ $entry =~ \[limits:\ ([^]]*[A-Za-z][^]]*)\] && $entry != *NUMBER* ]]; then
                _morvid_cli_choose "$value" "$(_morvid_cli_list "${BASH_REMATCH[1]}")"
            elif [[ $entry =~ ^\ \ --table\ NAME\ +[^:]*:\ (.*)$ ]]; then
                _morvid_cli_choose "$value" "$(_morvid_cli_list "${BASH_REMATCH[1]}")"
            elif [[ $entry =~ ^\ \ --starter\ [A-Z]+(=[^ ]*)?\ +(.*)$ ]]; then
                _morvid_cli_choose "$value" "$(_morvid_cli_list "${BASH_REMATCH[2]}")"
            elif [[ $entry =~ \(\.([A-Za-z0-9]+)\) ]]; then
                _morvid_cli_files "$value" "${BASH_REMATCH[1]}"
            elif [[ $entry =~ $default_kind ]]; then
                _morvid_cli_files "$value" "${BASH_REMATCH[1]}"
            elif [[ $entry == *FILE* ]]; then
                [[ $entry == *CSV* ]] && ext=csv
                _morvid_cli_files "$value" "$ext"
            fi
            return # else a number or a name: nothing to offer
        fi
    fi

    if [[ $raw == -* ]]; then
        _morvid_cli_choose "$raw" "$(grep -oE -- '^  (-[A-Za-z],)?--[a-z-]+' <<<"$help" | sed -E 's/^  (-[A-Za-z],)?//')"
        return
    fi
    if grep -q '^Subcommands:' <<<"$help"; then
        _morvid_cli_choose "$raw" "$(_morvid_cli_commands <<<"$help")"
        return
    fi
    # The positional arguments so far, options and their values passed over.
    local -a given=()
    for ((i = ${#path[@]} + 1; i < cword; i++)); do
        if [[ ${words[i]} == -* ]]; then
            [[ ${words[i]} != *=* ]] &&
                grep -qE -- "^  (-[A-Za-z],)?${words[i]} [A-Z\[]" <<<"$help" && ((i++))
            continue
        fi
        given+=("${words[i]}")
    done
    # convert VALUE FROM TO: the units, those of FROM's converter for TO.
    if [[ ${path[*]} == convert ]]; then
        local REPLY=
        case ${#given[@]} in
            1) _morvid_cli_choose "$raw" "$(_morvid_cli_units "$program")" ;;
            2)
                _morvid_cli_dequote "${given[1]}"
                _morvid_cli_choose "$raw" "$(_morvid_cli_units "$program" "$REPLY")"
                ;;
        esac
        return
    fi
    # A command that takes a data file as its argument: of the kind the
    # command's first line names.
    if grep -q ' FILE REQUIRED\| FILE ' <<<"$(sed -n '/^Positionals:/,/^$/p' <<<"$help")"; then
        local ext=
        [[ $(head -n 1 <<<"$help") =~ \(\.([A-Za-z0-9]+)\) ]] && ext=${BASH_REMATCH[1]}
        _morvid_cli_files "$raw" "$ext"
    fi
} &&
    complete -F _morvid_cli morvid-cli
