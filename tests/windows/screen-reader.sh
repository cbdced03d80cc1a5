#!/usr/bin/env bash
# A blind user's session with the real Orca screen reader: its own AT-SPI bus and registry, Orca
# with speech sent nowhere and its debug log on, Valutix driven with xdotool in an X server. Each
# step waits, up to thirty seconds, for the lines Orca speaks in answer, in order.
# Usage: dbus-run-session -- screen-reader.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/xvfb-session.sh
source "$here/../../scripts/xvfb-session.sh"

# Everything the session writes stays in the scratch folder; the speech library finds no server
# there and has none to start, so Orca speaks into its log alone.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache GSETTINGS_BACKEND=memory
export SPEECHD_ADDRESS=unix_socket:$work/speech-dispatcher.sock SPEECHD_CMD=$work/no-speech-dispatcher
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$work/orca"
mkdir -m 700 "$XDG_RUNTIME_DIR"
log=$work/orca.log

# keyboard_left WINDOW: whether the X keyboard focus is on another window.
keyboard_left() {
  local focus
  focus=$(xdotool getwindowfocus) && [ "$focus" != "$1" ]
}

owned() { # BUS-OPTION NAME
  dbus-send "$1" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    "string:$2" 2>/dev/null | grep -q true
}

# The lines Orca spoke, without its voice settings.
spoken() {
  grep -a -F "SPEECH OUTPUT: " "$log" 2>/dev/null | sed -E "s/^.*SPEECH OUTPUT: '(.*)' ?\{.*$/\1/" || true
}

# Waits for Orca to say TEXT in a line after the last one heard, 30 s at most unless hear_within
# says otherwise; with -x, TEXT is the whole line.
heard=0
found_after_heard() { # GREP-OPTIONS TEXT
  local line
  line=$(spoken | tail -n "+$((heard + 1))" | grep -n -F -m 1 ${1:+"$1"} -- "$2" | cut -d: -f1)
  [ -n "$line" ] && heard=$((heard + line))
}
hear() {
  local options=""
  if [ "$1" = -x ]; then
    options=-x
    shift
  fi
  if ! poll --while "$speaker" "${hear_within:-30}" "Orca to say \"$1\"" found_after_heard "$options" "$1"; then
    echo "after what was heard, Orca said:" >&2
    spoken | tail -n "+$((heard + 1))" >&2
    exit 1
  fi
  echo "heard: $1"
}

# hear_checked NAME: the radio button NAME, checked, which Orca 48 says in one line and Orca 43 in
# two.
hear_checked() {
  hear "$1"
  if ! spoken | sed -n "${heard}p" | grep -q -F "$1 sélectionné bouton radio"; then
    hear -x "sélectionné bouton radio"
  fi
}

# press KEYS: presses the keys (ctrl+a) as a person does, who holds them for a moment: they are
# released once Orca has handled a press of each.
presses_handled() {
  grep -a -c -F "^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT: " "$log" || true
}
presses_handled_reach() { # COUNT
  [ "$(presses_handled)" -ge "$1" ]
}
# Orca 43 gets the keys from the program, which hands each over before it acts on it; Orca 48 gets
# them from the X server, on its own time.
orca_version=$(orca --version | grep -o '[0-9]*' | head -n 1)
press() {
  if [ "$orca_version" -lt 48 ]; then
    xdotool key "$1"
    return
  fi
  local keys awaited
  IFS=+ read -r -a keys <<<"$1"
  awaited=$(($(presses_handled) + ${#keys[@]}))
  xdotool keydown "$1"
  poll --while "$speaker" 30 "Orca to handle the press of $1" presses_handled_reach "$awaited"
  xdotool keyup "$1"
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus-launcher.log" 2>&1 &
on_exit end_process "$!"
poll --while "$!" 20 "the accessibility bus" owned --session org.a11y.Bus
bus=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
  sed -n 's/^ *string "\(.*\)"$/\1/p')
/usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1 &
on_exit end_process "$!"
poll --while "$!" 20 "the accessibility registry" owned "--bus=$bus" org.a11y.atspi.Registry

# French messages and role names: Orca 48 takes the role names from the C library's locale, which
# knows only the locales generated, so French is generated here, for Orca alone. Orca, blocked in
# its event loop, would run its signal handler only at its next event: it is killed outright.
mkdir "$work/locales"
localedef -i fr_FR -f UTF-8 "$work/locales/fr_FR.UTF-8"
LOCPATH=$work/locales LC_ALL=fr_FR.UTF-8 LANGUAGE=fr \
  /usr/bin/python3 "$here/orca-with-log.py" "$log" "$work/orca" >"$work/orca.out" 2>&1 &
speaker=$!
on_exit kill -KILL "$speaker"
# Orca's start, a few seconds on an idle machine, takes half a minute when other work keeps both
# cores busy.
hear_within=90 hear "Lecteur d’écran activé"

LC_ALL=fr_FR.UTF-8 "$program" >"$work/valutix.log" 2>&1 &
program_pid=$!
on_exit end_process "$program_pid"
main=$(main_window --while "$program_pid")
xdotool windowfocus --sync "$main"
hear "$main_title"
# The focused field first: nothing of the directions before it.
hear "Montant initial"
if spoken | head -n "$heard" | grep -q -F "Euros vers francs"; then
  echo "Orca read the directions before the amount field" >&2
  exit 1
fi

# The result is spoken while the focus stays in the amount field: Tab goes on to the result.
xdotool type 100
xdotool key Return
hear "655,96 FRF"
xdotool key Tab
hear "Montant converti"
hear "Résultat de la conversion : 655,96 FRF"

# Tab wraps around to the checked direction; the arrows move the check.
xdotool key Tab
hear "Convertir"
xdotool key Tab
hear "Effacer"
xdotool key Tab
hear_checked "Euros vers francs"
xdotool key Down
hear_checked "Dollars US vers euros"

# Effacer empties the field and says where the focus went.
xdotool key alt+e
hear "Montant initial"

# Converting nothing: the message box is read.
xdotool key Return
hear "Vous devez saisir un chiffre"
# Orca reads the box as it is shown, which may be before it has the keyboard: a key that came
# sooner would reach the blocked main window and be lost.
poll --while "$program_pid" 20 "the message box to take the keyboard" keyboard_left "$main"
xdotool key Return
hear "Montant initial"

# The about window, and its folded history, which Tab still reaches.
press ctrl+a
hear "A propos..."
hear "Fermer"
xdotool key Tab
hear "Liste des améliorations"
xdotool key Tab
hear "Historique des versions"
hear "Liste repliée"
xdotool key Tab
hear "Fermer"
xdotool key Return
hear "Montant initial"

# The information window is a window of its own, and its page has a name.
press ctrl+i
hear "Infos Pratiques boîte de dialogue"
hear "Fermer"
xdotool key Tab
hear "Infos pratiques sur l'euro"
