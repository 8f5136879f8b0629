#!/usr/bin/env bash
# Loads vormelctl's bash completion the way bash-completion does after an install (on demand,
# from share/bash-completion/completions/ under XDG_DATA_DIRS) and checks what it offers; and
# that every verb's options agree in its --help, in the completion and in the man page.
# Words are taken whole here, as with "=" and ":" not among the word breaks; what readline
# shows under bash's own breaks is bash_completion_interactive_test.sh's part.
#
# usage: bash_completion_test.sh VORMELCTL BASH_COMPLETION_SCRIPT COMPLETION_FILE MAN_PAGE
set -uo pipefail
program=$1
framework=$2
completion=$3
man_page=$(realpath "$4")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/bash-completion/completions" "$work/dumps/sub" "$work/bin"
cp "$completion" "$work/share/bash-completion/completions/vormelctl"
ln -s "$(realpath "$program")" "$work/bin/vormelctl"
touch "$work/dumps/a.qcf" "$work/dumps/b.qcf" "$work/dumps/notes.txt"

export XDG_DATA_DIRS=$work/share BASH_COMPLETION_USER_DIR=$work/none PATH=$work/bin:$PATH
COMP_WORDBREAKS=${COMP_WORDBREAKS//[=:]/}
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
    "vormelctl |--help --version backups check diff encode help ports preview read set show symbols write"
    "vormelctl help |backups check diff encode ports preview read set settings show symbols write"
    "vormelctl help se|set settings"
    "vormelctl help read |"
    "vormelctl re|read"
    "vormelctl s|set show symbols"
    "vormelctl preview --speed 50 |a.qcf b.qcf sub"
    "vormelctl show --|--explain --help --json --version"
    "vormelctl read --|--fast --help --json --output --paced --tracker-restarted --version"
    "vormelctl set COM1 --pa|--paced"
    "vormelctl show |a.qcf b.qcf sub"
    "vormelctl diff a.qcf |a.qcf b.qcf sub"
    "vormelctl read COM|COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8 COM9"
    "vormelctl read COM1 -o |a.qcf b.qcf sub"
    "vormelctl read -o x.qcf COM|COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8 COM9"
    "vormelctl read COM1 |"
    "vormelctl diff -- -x.qcf |a.qcf b.qcf sub"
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

# Every verb's own options (--help and --version aside): as its --help lists them, as the
# completion offers them after "-", and as the man page's synopsis shows them.
help_options() {
    vormelctl "$1" --help | sed -n '/^Options:/,/^$/p' | grep -oE '(^|[ ,])--?[a-z][a-z-]*' |
        tr -d ' ,' | grep -vxE -- '-h|--help|--version' | sort | tr '\n' ' ' | sed 's/ $//'
}
man_options() {
    sed -n '/^\.SH SYNOPSIS/,/^\.SH/p' "$man_page" |
        awk -v verb="$1" '/^\.B vormelctl / { on = ($3 == verb) } /^\.br/ { on = 0 } on' |
        sed 's/\\-/-/g' | grep -oE '(^|[][ |])--?[a-z][a-z-]*' | tr -d '[]| ' | grep -vx -- "-$1" |
        sort -u | tr '\n' ' ' | sed 's/ $//'
}
verbs=$(vormelctl --help | sed -n '/^Verbs:/,/^$/p' | awk 'NR > 1 && NF { print $1 }')
[[ $verbs == *show* && $verbs == *set* ]] || {
    echo "FAIL: no verbs found in vormelctl --help"
    failures=$((failures + 1))
}
for verb in $verbs; do
    from_help=$(help_options "$verb")
    from_completion=$(offered "vormelctl $verb -" | tr ' ' '\n' | grep -vxE -- '-h|--help|--version' |
        tr '\n' ' ' | sed 's/ $//')
    from_man=$(man_options "$verb")
    if [[ $from_completion != "$from_help" || $from_man != "$from_help" ]]; then
        echo "FAIL: $verb's options: --help '$from_help', completion '$from_completion', man page '$from_man'"
        failures=$((failures + 1))
    fi
done

((failures == 0)) && echo "all completions as expected"
exit $((failures > 0))
