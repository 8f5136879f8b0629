#!/usr/bin/env bash
# Loads vormelctl's bash completion the way bash-completion does after an install (on demand,
# from share/bash-completion/completions/ under XDG_DATA_DIRS) and checks what it offers.
#
# usage: bash_completion_test.sh BASH_COMPLETION_SCRIPT COMPLETION_FILE
set -uo pipefail
framework=$1
completion=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/bash-completion/completions" "$work/dumps/sub"
cp "$completion" "$work/share/bash-completion/completions/vormelctl"
touch "$work/dumps/a.qcf" "$work/dumps/b.qcf" "$work/dumps/notes.txt"

export XDG_DATA_DIRS=$work/share BASH_COMPLETION_USER_DIR=$work/none
# shellcheck disable=SC1090
source "$framework"
cd "$work/dumps" || exit 1

failures=0
# compopt works only inside a completion run by readline; here it records what was asked.
asked_options=
compopt() { asked_options+=" $*"; }
if ! __load_completion vormelctl || [[ $(complete -p vormelctl 2>/dev/null) != *"-F _vormelctl vormelctl"* ]]; then
    echo "FAIL: bash-completion does not load the completion for vormelctl"
    exit 1
fi

# The words offered for LINE (completing its last word), sorted, one line.
offered() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vormelctl vormelctl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# line | exactly the words offered
cases=(
    "vormelctl |--help --version backups check diff encode ports read set show write"
    "vormelctl re|read"
    "vormelctl s|set show"
    "vormelctl show --|--help --json --version"
    "vormelctl read --|--fast --help --paced --version"
    "vormelctl write --|--discard-record --help --no-verify --verify --version"
    "vormelctl ports --|--help --probe --version"
    "vormelctl show |a.qcf b.qcf sub"
    "vormelctl diff a.qcf |a.qcf b.qcf sub"
    "vormelctl read COM|COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8 COM9"
    "vormelctl read COM1 -o |a.qcf b.qcf sub"
    "vormelctl check --port COM3|COM3"
    "vormelctl write COM2 |a.qcf b.qcf sub"
    "vormelctl set COM1 Fast|FastBeaconRate="
    "vormelctl set COM1 BeaconText=x Be|BeaconInterval= BeaconText= BeaconTextInterval="
    "vormelctl encode CseSpd=|CseSpd=no CseSpd=yes"
    "vormelctl encode Altitude=y|Altitude=yes"
    "vormelctl encode TxDelay=|"
    "vormelctl encode --lenient -o |a.qcf b.qcf sub"
    "vormelctl set Low|"
    "vormelctl nonsense |"
)
for entry in "${cases[@]}"; do
    line=${entry%%|*}
    expected=${entry#*|}
    actual=$(offered "$line")
    if [[ $actual != "$expected" ]]; then
        echo "FAIL: '$line' offers '$actual', expected '$expected'"
        failures=$((failures + 1))
    fi
done

# A setting name is completed up to its "=", with no blank after it; a verb gets its blank.
for entry in "vormelctl encode CallS|-o nospace" "vormelctl set COM1 CseSpd=y|" "vormelctl rea|"; do
    line=${entry%%|*}
    expected=${entry#*|}
    asked_options=
    offered "$line" >/dev/null
    if [[ ${asked_options# } != "$expected" ]]; then
        echo "FAIL: '$line' asks for options '${asked_options# }', expected '$expected'"
        failures=$((failures + 1))
    fi
done

((failures == 0)) && echo "all completions as expected"
exit $((failures > 0))
