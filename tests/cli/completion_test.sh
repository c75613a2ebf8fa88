#!/bin/bash
# The bash completion of morvid-cli against the built program: commands,
# options, choices, units and file names of the right kind come from its
# --help, whole however they are typed (after '=' or ':', with blanks).
# Run with "bash-completion" it loads the bash-completion package first (as
# a desktop's shell has it), else it runs in a bare bash (bash --norc):
# what either completes must be the same.
# Usage: completion_test.sh COMPLETION_FILE PROGRAM_FOLDER [bash-completion]
set -u
if [ "${3:-}" = bash-completion ]; then
    package=/usr/share/bash-completion/bash_completion
    [ -f "$package" ] || { echo "FAIL: the bash-completion package is missing"; exit 1; }
    # shellcheck disable=SC1090
    source "$package"
    declare -F _filedir >/dev/null || { echo "FAIL: bash-completion did not load"; exit 1; }
elif declare -F _filedir >/dev/null; then
    echo "FAIL: bash-completion is loaded in the bare shell"
    exit 1
fi
# shellcheck disable=SC1090
source "$1"
PATH="$(cd "$2" && pwd):$PATH"
cd "$(mktemp -d)" || exit 1
mkdir data
touch pump.mot "my motor.mot" PUMP2.MOT pump.lod fins.hs schedule.csv MORVID.INI notes.json tool.py || exit 1
status=0

# expect WANTED LINE: completing LINE with the cursor at its end offers
# exactly WANTED, the replies between '|' in any order (as the shell puts
# them in: what follows the last ':' or '=' of the word, quoted where the
# shell does not quote it itself).
expect() {
    local want=$1 line=$2
    COMP_LINE=$line
    COMP_POINT=${#line}
    read -ra COMP_WORDS <<<"$line"
    COMP_CWORD=${#COMP_WORDS[@]}
    [[ $line == *" " ]] || ((COMP_CWORD--))
    COMPREPLY=()
    _morvid_cli
    local got
    got=$( ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd '|')
    want=$(tr '|' '\n' <<<"$want" | LC_ALL=C sort | paste -sd '|')
    if [ "$got" != "$want" ]; then
        echo "FAIL: [$line] completes to [$got], expected [$want]"
        status=1
    fi
}

# Commands, options, choices in braces.
expect "busbar" "morvid-cli bu"
expect "rating|dissipation|voltage-drop" "morvid-cli busbar "
expect "--units" "morvid-cli busbar rating --u"
expect "metric|imperial" "morvid-cli busbar rating --units "
expect "three-phase" "morvid-cli busbar voltage-drop --circuit th"
expect "30|45|55" "morvid-cli cable rating --ambient "
expect "json" "morvid-cli cable rating --format=j"
expect "" "morvid-cli busbar rating --width "

# The starters: the soft starters spelt out in their steps; after the ':'
# the shell puts in only what follows it.
expect "soft:200|soft:250|soft:300|soft:350|soft:400|soft:450|soft:500|soft:550|soft:600|star-delta" \
    "morvid-cli motor start --starter s"
expect "300|350" "morvid-cli motor start --starter soft:3"
expect "dol" "morvid-cli motor start --starter=d"
expect "80" "morvid-cli motor start --starter=auto:8"

# Cable sizes hold a blank: quoted unless the word opened a quote.
expect '4\ mm|4\ AWG|4/0\ AWG' "morvid-cli cable rating --size 4"
expect '4\ mm' 'morvid-cli cable voltage-drop --size 4\ m'
expect '4 mm|4 AWG|4/0 AWG' 'morvid-cli cable rating --size "4'

# The tables of a command.
expect "motor|start_table|curve|verdicts" "morvid-cli motor start --table "
expect "operating_point" "morvid-cli fan operating-point --table=op"

# The converters' units, those of the first unit's converter for the second.
expect 'ft|ft2|ft3|ft3/s|ft3/min|ft3/h|ft\ lbs|ft\ lb' "morvid-cli convert 10 ft"
expect 'Newton\ Meter|Nm|N\ m' 'morvid-cli convert 10 ft\ lbs N'
expect 'Millimeter|mm|Meter|m|Inch|in|inch|Foot|ft|foot' "morvid-cli convert 1 m "
expect 'lbf\ in|lbf\ ft' "morvid-cli convert --format json 10 Nm lb"

# Files of the option's or the command's kind (in any case), and folders.
expect "data|pump.mot|my motor.mot|PUMP2.MOT" "morvid-cli motor show "
expect "pump.mot" "morvid-cli motor start --motor pu"
expect "pump.lod" "morvid-cli motor start --motor pump.mot --load=pu"
expect "data|pump.lod" "morvid-cli motor start --load="
expect "data|fins.hs" "morvid-cli fan operating-point --heatsink "
expect "schedule.csv" "morvid-cli busbar rating --batch sch"
expect "data|schedule.csv" "morvid-cli busbar rating --batch="
expect "MORVID.INI" "morvid-cli pf bulk --from-settings --settings M"

# A name with a blank comes whole, typed with a backslash or in quotes.
expect "my motor.mot" 'morvid-cli motor show my\ mo'
expect "my motor.mot" 'morvid-cli motor show "my mo'
expect "my motor.mot" "morvid-cli motor start --motor=my"
exit $status
