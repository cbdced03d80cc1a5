# shellcheck shell=bash
# Sourced by scripts that run Windows programs under wine: a wine prefix of Valutix's own, with
# wine's Mono and Gecko left out, and one wine server kept up for every program the script starts,
# so that each starts in a fraction of a second rather than in 2 to 5 s. The server ends with the
# script (wait.sh's on_exit). wineboot starts wine's services, and makes the prefix the first time,
# away from the script's output, which they would otherwise hold open (ctest would wait for them).
# shellcheck source=scripts/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
export WINEPREFIX=${WINEPREFIX:-$HOME/.cache/valutix/wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
# A new prefix is made under a server of its own, which ends once it is done: services started
# while the prefix is made would otherwise stay up with the output of the first program run.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wine wineboot --init >/dev/null 2>&1 </dev/null
  wineserver -w
fi
# A server left on the prefix by an earlier run would make this one fail to start.
wineserver -k 2>/dev/null || true
wineserver -p
on_exit wineserver -k
wine wineboot >/dev/null 2>&1 </dev/null
# wine_services_up: whether wine's services run for this prefix. A test that found them down would
# start them itself, and they would hold its output open: ctest would wait for them for ever.
wine_services_up() {
  local pid
  for pid in $(pgrep -f 'system32.services\.exe'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
poll 60 "wine's services" wine_services_up
