# shellcheck shell=bash
# Sourced by scripts that run the program on a real desktop: start_desktop NAME starts it, headless,
# and exports DISPLAY for the program. On the Wayland desktops DISPLAY is the compositor's own
# XWayland, beside WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland, as a user's session has them.
#   X11, on an Xvfb of xvfb-session.sh: metacity, openbox, xfwm4, kwin_x11, mutter, gnome-shell-x11
#   Wayland:                            gnome-shell-wayland, kwin-wayland
# Every desktop but metacity and openbox needs a session bus of its own (dbus-run-session): GNOME
# Shell, KWin and xfwm4 take names on it and start services through it. Each gets a HOME and a
# runtime folder of its own, so that no setting of the machine's user reaches it, nor one of its
# own the next run. gnome_eval and kwin_eval ask GNOME Shell and KWin a question, desktop_close
# closes a window as the desktop's own close box, Alt+F4 and taskbar do.
# shellcheck source=scripts/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

desktop_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# desktop_home: the private HOME and runtime folder, in $work.
desktop_home() {
  export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # GNOME Shell's session mode that turns the test's extension on: it answers Eval and leaves the
  # overview the shell starts in.
  export XDG_DATA_DIRS=$desktop_scripts:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
}

# session_environment: services the bus starts (KWin's global shortcuts among them) reach the
# desktop's display and settings, as in a user's session.
session_environment() {
  [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] ||
    dbus-update-activation-environment HOME XDG_RUNTIME_DIR XDG_DATA_DIRS ${DISPLAY:+DISPLAY} ${XAUTHORITY:+XAUTHORITY} \
      ${WAYLAND_DISPLAY:+WAYLAND_DISPLAY} ${XDG_SESSION_TYPE:+XDG_SESSION_TYPE} \
      ${XDG_CURRENT_DESKTOP:+XDG_CURRENT_DESKTOP} 2>/dev/null
}

# gnome_eval CODE: what GNOME Shell's Eval gives for CODE, as JSON; fails if the shell refuses.
gnome_eval() {
  local answer
  answer=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Eval "$1" 2>/dev/null) || return 1
  [[ $answer == "(true, '"* ]] || return 1
  answer=${answer#"(true, '"}
  echo "${answer%"')"}"
}

# kwin_eval EXPRESSION: what KWin's scripting gives for the JavaScript EXPRESSION, as JSON; fails if
# KWin does not answer in 10 s. The answer comes through KWin's log. The expression has windows(),
# active() and activate(WINDOW) at hand, the same on KWin 5 and on KWin 6, which renamed its clients
# windows (clientList, activeClient).
kwin_api='const kwin6 = typeof workspace.windowList === "function";
const windows = () => kwin6 ? workspace.windowList() : workspace.clientList();
const active = () => kwin6 ? workspace.activeWindow : workspace.activeClient;
const activate = w => { if (kwin6) workspace.activeWindow = w; else workspace.activeClient = w; return w; };'
kwin_eval() {
  local name=valutix-question-${EPOCHREALTIME/[.,]/}
  printf '%s\nprint("%s " + JSON.stringify(%s));\n' "$kwin_api" "$name" "$1" >"$work/$name.js"
  gdbus call --session --dest org.kde.KWin --object-path /Scripting \
    --method org.kde.kwin.Scripting.loadScript "$work/$name.js" "$name" >/dev/null &&
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
      --method org.kde.kwin.Scripting.start >/dev/null &&
    poll 10 "KWin's answer" grep -q "$name " "$desktop_log" || return 1
  gdbus call --session --dest org.kde.KWin --object-path /Scripting \
    --method org.kde.kwin.Scripting.unloadScript "$name" >/dev/null
  grep -m 1 "$name " "$desktop_log" | sed "s/.*$name //"
}

# desktop_close ID TITLE: asks the desktop to close the window, as its close box and Alt+F4 do:
# GNOME Shell and KWin through their own scripting, the others through the request a taskbar
# sends (_NET_CLOSE_WINDOW), which each turns into the same close.
desktop_close() {
  case $desktop in
  gnome-shell-*)
    gnome_eval "global.display.list_all_windows().filter(w => w.get_title() == '$2')
      .forEach(w => w.delete(global.get_current_time()))" >/dev/null
    ;;
  kwin*) kwin_eval "windows().filter(function (c) { return c.caption == '$2'; })
      .map(function (c) { c.closeWindow(); return c.caption; })" >/dev/null ;;
  *) wmctrl -i -c "$1" ;;
  esac
}

# gnome_ready: the shell has started and left the overview.
gnome_ready() {
  [ "$(gnome_eval '!Main.layoutManager._startingUp && !Main.overview.visible')" = true ]
}

# gnome_shell ARGUMENT...: GNOME Shell in the test's session mode, in the place of the background
# subshell that runs it (so that ending that process ends the shell). Without a system bus it stops
# at its login manager; the session bus stands in.
gnome_shell() {
  DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS exec gnome-shell --mode=valutix-checks "$@"
}

# xwayland_ready: the compositor's XWayland has a window manager, and GNOME Shell, where it is the
# compositor, has left its start.
xwayland_ready() {
  [ -n "${DISPLAY:-}" ] && wm_ready && { [ "$desktop" != gnome-shell-wayland ] || gnome_ready; }
}

start_desktop() {
  desktop=$1
  if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [[ $desktop != metacity && $desktop != openbox ]]; then
    echo "$desktop needs a session bus of its own: run the script under dbus-run-session" >&2
    return 1
  fi
  # As the desktop's own session names it: GNOME's settings for its shell (modal dialogs attached
  # to their parent) and Qt's platform theme follow it.
  case $desktop in
  xfwm4) export XDG_CURRENT_DESKTOP=XFCE ;;
  kwin*) export XDG_CURRENT_DESKTOP=KDE ;;
  gnome-shell-*) export XDG_CURRENT_DESKTOP=GNOME ;;
  esac
  case $desktop in
  gnome-shell-wayland | kwin-wayland)
    work=$(mktemp -d)
    on_exit rm -rf "$work"
    desktop_home
    # Twice: the services the compositor starts reach the private HOME, then XWayland's display.
    session_environment
    start_wayland_desktop &&
      session_environment
    ;;
  *)
    # shellcheck source=scripts/xvfb-session.sh
    source "$desktop_scripts/xvfb-session.sh"
    desktop_home
    desktop_log=$work/wm.log
    session_environment
    case $desktop in
    xfwm4) window_manager "$desktop" --replace ;;
    kwin_x11) kwin_x11_shortcuts && window_manager "$desktop" --replace ;;
    mutter) window_manager mutter --x11 --replace ;;
    gnome-shell-x11)
      window_manager gnome_shell --x11 --replace &&
        poll 20 "GNOME Shell to leave its overview" gnome_ready
      ;;
    *) window_manager "$desktop" ;;
    esac
    ;;
  esac
}

# kwin_x11_shortcuts: the global shortcuts KWin takes on X11 (Alt+F4 among them), before it starts.
# Plasma 5's service is one the bus starts when KWin asks; Plasma 6's daemon is one the session
# starts, as its autostart entry says.
kwin_x11_shortcuts() {
  local entry=/etc/xdg/autostart/kglobalacceld.desktop command pid
  [ -e "$entry" ] || return 0
  read -r -a command <<<"$(sed -n 's/^Exec=//p' "$entry")"
  "${command[@]}" >"$work/shortcuts.log" 2>&1 &
  pid=$!
  on_exit end_process "$pid"
  poll --while "$pid" 20 "the global shortcuts' daemon" gdbus call --session --dest org.freedesktop.DBus \
    --object-path /org/freedesktop/DBus --method org.freedesktop.DBus.GetNameOwner org.kde.kglobalaccel
}

# start_wayland_desktop: the compositor, headless, on a virtual screen of 1280 x 800, with XWayland.
start_wayland_desktop() {
  export WAYLAND_DISPLAY=valutix-desktop XDG_SESSION_TYPE=wayland
  unset DISPLAY
  desktop_log=$work/compositor.log
  local log=$desktop_log pid
  case $desktop in
  gnome-shell-wayland)
    # mutter 48 makes no X sockets' folder of its own, which a system's boot makes (a fresh /tmp
    # has none until an X server runs).
    [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
    gnome_shell --headless --wayland --wayland-display "$WAYLAND_DISPLAY" \
      --virtual-monitor 1280x800 >"$log" 2>&1 &
    pid=$!
    ;;
  kwin-wayland)
    # The installed binary carries a file capability that a container may refuse at exec; a
    # plain copy runs the same code. KWin tells the programs it starts where its XWayland is.
    cp /usr/bin/kwin_wayland "$work/kwin_wayland"
    # shellcheck disable=SC2016 # $DISPLAY is the started program's, written into its script.
    printf '#!/bin/sh\necho "$DISPLAY" >"%s.tmp" && mv "%s.tmp" "%s"\n' "$work/xwayland-display" \
      "$work/xwayland-display" "$work/xwayland-display" >"$work/tell-display"
    chmod +x "$work/tell-display"
    # Fake input (the tests' keys) without KWin's question to the user.
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$work/kwin_wayland" --virtual --width 1280 --height 800 --socket "$WAYLAND_DISPLAY" \
      --no-lockscreen --xwayland "$work/tell-display" >"$log" 2>&1 &
    pid=$!
    ;;
  esac
  on_exit end_process "$pid"
  if ! poll --while "$pid" 20 "$desktop's XWayland" xwayland_display; then
    cat "$log" >&2
    return 1
  fi
  DISPLAY=$(xwayland_display)
  export DISPLAY
  # mutter's XWayland lets in only the clients that hold its key, which it gives its children.
  local key
  for key in "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*; do
    [ -e "$key" ] && export XAUTHORITY=$key
  done
  if ! poll --while "$pid" 20 "$desktop to manage XWayland's windows" xwayland_ready; then
    cat "$log" >&2
    return 1
  fi
}

# xwayland_display: the X display the compositor's XWayland serves, once it says.
xwayland_display() {
  case $desktop in
  gnome-shell-wayland)
    grep -o -m 1 'Using public X11 display :[0-9]*' "$work/compositor.log" | grep -o ':[0-9]*'
    ;;
  kwin-wayland) grep . "$work/xwayland-display" 2>/dev/null ;;
  esac
}
