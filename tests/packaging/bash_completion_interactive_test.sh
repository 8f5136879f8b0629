#!/usr/bin/env bash
# Types into a real interactive bash under tmux, with vormelctl's completion loaded as
# bash-completion loads it after an install, presses Tab and reads the line back from the
# screen: what the user sees under bash's own word breaks.
#
# usage: bash_completion_interactive_test.sh VORMELCTL BASH_COMPLETION_SCRIPT COMPLETION_FILE
set -uo pipefail
program=$1
framework=$2
completion=$3

work=$(mktemp -d)
socket=$work/tmux.socket
tmux_() { tmux -S "$socket" "$@"; }
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/share/bash-completion/completions" "$work/bin" "$work/dumps"
cp "$completion" "$work/share/bash-completion/completions/vormelctl"
ln -s "$(realpath "$program")" "$work/bin/vormelctl"
touch "$work/dumps/only.qcf"
cat >"$work/bashrc" <<EOF
export XDG_DATA_DIRS=$work/share BASH_COMPLETION_USER_DIR=$work/none
export PATH=$work/bin:\$PATH
source "$framework"
bind 'set bell-style none'
PS1='$ '
cd "$work/dumps"
EOF

# A wide window, so that no line wraps.
tmux_ -f /dev/null new-session -d -x 200 -y 40 "env -i HOME=$work TERM=screen PATH=$PATH bash --noprofile --rcfile $work/bashrc -i" || {
    echo "FAIL: tmux does not start"
    exit 1
}

# The last line of the screen that is not blank.
last_line() {
    tmux_ capture-pane -p | sed '/^[[:space:]]*$/d' | tail -n 1
}

# Waits up to 30 s until the screen's last line is $1; false if it never is.
wait_for_line() {
    local want=$1 i
    for ((i = 0; i < 600; i++)); do
        [[ $(last_line) == "$want" ]] && return 0
        sleep 0.05
    done
    return 1
}

# Waits until the screen shows $1 somewhere.
wait_for_text() {
    local want=$1 i
    for ((i = 0; i < 600; i++)); do
        [[ $(tmux_ capture-pane -p) == *"$want"* ]] && return 0
        sleep 0.05
    done
    return 1
}

wait_for_line '$' || {
    echo "FAIL: no prompt: $(tmux_ capture-pane -p)"
    exit 1
}

failures=0
# typed | keys after it | the line as it must then read, with a "#" typed after the keys to
# show where the cursor stands (or, after "list:", text the screen must show)
cases=(
    'vormelctl encode Altitude=y|Tab|$ vormelctl encode Altitude=yes #'
    'vormelctl encode CseS|Tab|$ vormelctl encode CseSpd=#'
    'vormelctl set COM1 CseSpd=n|Tab|$ vormelctl set COM1 CseSpd=no #'
    'vormelctl set COM1 CseSpd=|Tab Tab|list:no   yes'
    'vormelctl set COM1 BeaconText=x Alt|Tab|$ vormelctl set COM1 BeaconText=x Altitude=#'
    'vormelctl rea|Tab|$ vormelctl read #'
    'vormelctl show on|Tab|$ vormelctl show only.qcf #'
    'vormelctl write --no-v|Tab|$ vormelctl write --no-verify #'
)
for entry in "${cases[@]}"; do
    IFS='|' read -r typed keys expected <<<"$entry"
    tmux_ send-keys -l "$typed"
    # shellcheck disable=SC2086
    tmux_ send-keys $keys
    [[ $expected == list:* ]] || tmux_ send-keys -l '#'
    if [[ $expected == list:* ]]; then
        wait_for_text "${expected#list:}" || {
            echo "FAIL: '$typed' + $keys does not list '${expected#list:}':"
            tmux_ capture-pane -p | sed '/^[[:space:]]*$/d' | tail -n 3
            failures=$((failures + 1))
        }
    elif ! wait_for_line "$expected"; then
        echo "FAIL: '$typed' + $keys reads '$(last_line)', expected '$expected'"
        failures=$((failures + 1))
    fi
    # Ctrl+C drops the line; a fresh prompt follows.
    tmux_ send-keys C-c
    tmux_ send-keys clear Enter
    wait_for_line '$' || {
        echo "FAIL: no fresh prompt after '$typed'"
        exit 1
    }
done

((failures == 0)) && echo "every completion reads as expected"
exit $((failures > 0))
