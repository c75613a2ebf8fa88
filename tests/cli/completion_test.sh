#!/bin/bash
# The bash completion of morvid-cli against the built program: commands,
# options, choices and file names come from its --help.
# Usage: completion_test.sh COMPLETION_FILE PROGRAM_FOLDER
set -u
source "$1"
PATH="$(cd "$2" && pwd):$PATH"
cd "$(mktemp -d)" && touch pump.mot schedule.csv || exit 1
status=0
expect() {
    local want=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _morvid_cli
    local got="${COMPREPLY[*]}"
    if [ "$got" != "$want" ]; then
        echo "FAIL: [$*] completes to [$got], expected [$want]"
        status=1
    fi
}
expect "busbar" morvid-cli bu
expect "rating dissipation voltage-drop" morvid-cli busbar ""
expect "--units" morvid-cli busbar rating --u
expect "metric imperial" morvid-cli busbar rating --units ""
expect "three-phase" morvid-cli busbar voltage-drop --circuit th
expect "30 45 55" morvid-cli cable rating --ambient ""
expect "pump.mot" morvid-cli motor show pu
expect "schedule.csv" morvid-cli busbar rating --batch sch
expect "" morvid-cli busbar rating --width ""
exit $status
