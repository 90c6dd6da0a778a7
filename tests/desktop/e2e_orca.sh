#!/bin/bash
# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# End to end with a real screen reader: Orca, on an X screen with a window manager, and the
# program used only through the keys a blind user presses. Every check reads what Orca said from
# its own log (SPEECH OUTPUT), polling for each utterance:
#   at start, the window's title and the focused radio button «мужское», selected;
#   the arrow keys move the choice to «женское» and back, and each is spoken;
#   Orca's flat review (the keypad) finds the die and Orca's left click (KP_Divide) rolls a name,
#   which Orca speaks as it appears (where the program announces it) and flat review then reads
#   from the name box, beside the die;
#   the Help menu from the keyboard (Alt), its items spoken; «Про программу» speaks the About
#   window's title and text, Escape closes it and brings Orca and the keys back to the main
#   window's choice; «Контакты» speaks the message and its OK button, Return closes it, and the
#   same holds;
#   and Orca logs no exception throughout.
# With Qt 6.8 and newer the program announces each rolled name, and Orca speaks it at once.
# usage: e2e_orca.sh PATH_TO_TUMBARIS announced|unannounced
set -euo pipefail
program=$(realpath "$1")
announced=$2
here="$(dirname "$(realpath "$0")")"
. "$here/../lib/testlib.sh"
test_begin --dbus "$0" "$@"
on_failure 'echo "What Orca said:"; utterances | sed "s/^/  /"'
# Orca starts the speech server, which outlives it unless stopped.
on_end 'speechd=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    [ -f "$speechd" ] && kill "$(cat "$speechd")" 2>/dev/null'

# Orca, its settings and its speech server keep to a home of their own.
export HOME="$TEST_DIR/home" XDG_CONFIG_HOME="$TEST_DIR/home/.config" XDG_DATA_HOME="$TEST_DIR/home/.local/share"
export XDG_CACHE_HOME="$TEST_DIR/home/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
# So do the services that the session bus starts for them, with the bus's own environment unless
# told: dconf, where Orca turns on the desktop's accessibility, would write to the user's home.
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
# The speech server speaks through ALSA into its null device: a machine without a sound card
# leaves the server waiting for a device that never comes, and Orca waiting on the server.
cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
echo 'AudioOutputMethod "alsa"' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"

start_xvfb 1024x768x24
start_openbox || exit 1
# Orca writes its log through a block buffer: a test reading it while Orca runs would see an
# utterance only once some kilobytes followed it. Orca runs here with that file line-buffered.
cat >"$TEST_DIR/orca-line-buffered.py" <<'EOF2'
import builtins, runpy, sys
plain_open = builtins.open
def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if "w" in mode and "b" not in mode and buffering == -1:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
EOF2
# No braille display is attached; Orca would log each failed attempt to reach one. Orca speaks
# English here (the words it adds, such as roles) whatever the machine's language.
LC_ALL=C.UTF-8 LANGUAGE=en spawn /usr/bin/python3 "$TEST_DIR/orca-line-buffered.py" --replace \
    --disable braille --disable braille-monitor --debug-file "$TEST_DIR/orca.log" \
    >"$TEST_DIR/orca.out" 2>&1

# What Orca said, one utterance a line (an utterance may span lines of the log).
utterances() {
    [ -f "$TEST_DIR/orca.log" ] || return 0
    awk '{
        if (sub(/^.* - SPEECH OUTPUT: \047/, "")) { text = $0; open = 1 }
        else if (open) { text = text " " $0 }
        if (open && text ~ /\047 ?[[{]/) { sub(/\047 ?[[{].*$/, "", text); print text; open = 0 }
    }' "$TEST_DIR/orca.log"
}
mark=0
said() { utterances | tail -n "+$((mark + 1))" | grep -Eq -- "$1"; }
# hear PATTERN WHAT: waits until Orca has said something matching PATTERN since the last key.
hear() { poll 30 said "$1" || fail "Orca did not say $2"; }
# A key as a person presses it, held for a moment: Qt hands each key to the screen reader before
# it acts on it, and a press and release a microsecond apart may reach the menu bar reordered.
press() {
    mark=$(utterances | wc -l)
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
}

# back_at_the_choice WHAT: after WHAT closed a Help window, only the main window is left, Orca
# has named it, and the arrow keys move the choice again, each spoken. Orca 43 names the main
# window once the Help window has gone. Orca 48 takes the events of a moment in the order of its
# own priorities, window events first: the menu bar hands the focus back to the choice just before
# the chosen item opens its window, so Orca 48 may read the Help window and then the main window
# («Тумбарис», the group, the choice) while the Help window is still open. The name is therefore
# looked for since the Help window was spoken. Orca 43 may also fold the window's return into the
# focus it lands on and speak only the choice («мужское»): either shows the user where they are.
only_main_window() { [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -eq 1 ]; }
back_at_the_choice() {
    poll 10 only_main_window || fail "$1 left a Help window open"
    local pressed=$mark
    mark=$help_mark
    hear '^(Тумбарис( frame)?\.?|мужское.*)$' "the main window or its choice again after $1"
    mark=$pressed
    press Right
    hear '^женское' "«женское» after $1 and Right"
    press Left
    hear '^мужское' "«мужское» after $1 and Left"
}

poll 30 said '^Screen reader on\.' || fail "Orca did not start"
# The program as a user starts it: it finds the screen reader on the accessibility bus itself.
spawn "$program" >"$TEST_DIR/app.log" 2>&1
app=$!
hear '^Тумбарис frame' "the window's title"
hear '^мужское' "the focused radio button"
# Orca 43 speaks the role and state apart from the name, Orca 48 in the same utterance.
hear '^(мужское )?selected radio button' "that «мужское» is a selected radio button"

press Right
hear '^женское' "«женское» after Right"
hear '^(женское )?selected radio button' "that «женское» is selected"
press Left
hear '^мужское' "«мужское» after Left"

# Flat review, line by line down to the die; KP_Divide clicks the reviewed object.
press KP_Subtract
hear '^Entering flat review' "that flat review began"
# review_down_to PATTERN WHAT: flat review, a line at a time, until Orca reads a matching line.
review_down_to() {
    for _ in 1 2 3 4 5; do
        press KP_Page_Up
        poll 10 said "$1" && return 0
    done
    fail "$2 while reviewing line by line"
}
review_down_to '^Бросить кубик' "the die («Бросить кубик»)"
press KP_Divide
if [ "$announced" = announced ]; then
    hear "^[A-Z][A-Za-z']{2,11}\.?$" "the rolled name as it appeared"
    spoken=$(utterances | tail -n "+$((mark + 1))" | grep -E "^[A-Z][A-Za-z']{2,11}\.?$" |
        head -n 1 | tr -d .)
fi
# Flat review reads the window as it was when review began: leave it and begin again, once the
# roll has reached the accessibility tree (on a busy machine it may come after the key).
/usr/bin/python3 "$here/atspi_name_shown.py" || fail "the click by flat review rolled no name"
press KP_Subtract
hear '^Leaving flat review' "that flat review ended"
press KP_Subtract
hear '^Entering flat review' "that flat review began again"
review_down_to "^Бросить кубик [A-Z][a-z']+$" "a rolled name beside the die"
name=$(utterances | grep -E "^Бросить кубик [A-Z][a-z']+$" | tail -n 1 | cut -d' ' -f3)
[ "$announced" != announced ] || [ "$spoken" = "$name" ] ||
    fail "Orca spoke «$spoken» as the roll's name, but the name box holds «$name»"
press KP_Subtract
hear '^Leaving flat review' "that flat review ended"

# The Help menu: Alt selects the menu bar, Down opens the menu.
press alt
hear '^Справка' "the Help menu's title"
press Down
hear '^Контакты' "the first item «Контакты»"
press Down
hear '^Про программу' "the second item «Про программу»"
press Return
hear '^Про программу dialog .*"Тумбарис v\.1\.3".*Спасибо, что воспользовались нашей продукцией\.' \
    "the About window's title and its text"
help_mark=$mark
press Escape
back_at_the_choice "Escape in the About window"

press alt
hear '^Справка' "the Help menu's title"
press Down
hear '^Контакты' "the item «Контакты»"
press Return
hear '^Если у Вас возникли вопросы' "the contacts message"
hear '^OK (push )?button' "the message's OK button" # Orca 48 says «button»
help_mark=$mark
press Return
back_at_the_choice "OK in the contacts message"

running "$app" || fail "the program ended on its own"
if grep -q 'Traceback' "$TEST_DIR/orca.log" "$TEST_DIR/orca.out"; then
    grep -A12 'Traceback' "$TEST_DIR/orca.log" "$TEST_DIR/orca.out" | head -n 40 >&2
    fail "Orca logged an exception"
fi
echo "Orca read the window, the choice, a rolled name ($name), the menu, the About window and the message"
