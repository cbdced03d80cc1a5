#!/usr/bin/env bash
# Installs the Windows installer the way an administrator does, silently, under wine in a new prefix:
# first an installer one version older, made from the same folder, then this one, which must replace
# it (their versions differ in the fourth field only, which Windows Installer does not compare
# itself); checks the installed files, the Start-menu shortcut and the entry in the installed
# programs, runs the installed program (wine-smoke.sh), then removes it with the entry's own
# uninstall command and checks that no file, shortcut or registry value of it is left.
# Usage: wine-msi.sh FOLDER VERSION INSTALLER.msi   (FOLDER: the files the installer holds)
set -euo pipefail

folder=$(cd "$1" && pwd)
version=$2
msi=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
here=$(cd "$(dirname "$0")" && pwd)
repo=$here/../..
# shellcheck source=scripts/xvfb-session.sh
source "$repo/scripts/xvfb-session.sh"
export WINEPREFIX=$work/prefix
# wine copies each shortcut an installer makes into the desktop's menus: into this run's folder.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
# shellcheck source=scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"

fail() {
  echo "wine-msi: $1" >&2
  exit 1
}

IFS=. read -r major minor patch tweak <<<"$version"
if ((tweak > 0)); then
  older=$major.$minor.$patch.$((tweak - 1))
else
  older=$major.$minor.$((patch - 1)).999
fi
bash "$repo/scripts/msi-windows.sh" "$folder" "$older" "$work/older.msi"

installed=$WINEPREFIX/drive_c/Program\ Files/Valutix
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# Windows Installer's own folder for shortcuts is the all-users Start menu for a per-machine
# installation; wine's msiexec gives the user's one whatever ALLUSERS says (its source, dlls/msi:
# "FIXME: set to AllUsers profile path if ALLUSERS is set"). Either counts.
start_menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
  "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")

# msiexec ARGUMENTS...: runs Windows Installer; fails with its status and log.
msiexec() {
  local status=0
  wine msiexec "$@" /l*v "$(winepath -w "$work/msiexec.log")" >/dev/null 2>&1 || status=$?
  if [ "$status" != 0 ]; then
    iconv -f utf-16 -t utf-8 "$work/msiexec.log" 2>/dev/null | tail -30 >&2 || true
    fail "msiexec $* ended with status $status"
  fi
}

# uninstall_entries: every entry under the installed programs' key that names Valutix, as the
# registry exports them: "[key]" then its "name"=value lines.
uninstall_entries() {
  wine reg export "$uninstall_key" "$(winepath -w "$work/uninstall.reg")" /y >/dev/null 2>&1
  iconv -f utf-16 -t utf-8 "$work/uninstall.reg" | tr -d '\r' |
    awk '/^\[/ { if (entry ~ /Valutix/) printf "%s", entry; entry = "" } { entry = entry $0 "\n" }
         END { if (entry ~ /Valutix/) printf "%s", entry }'
}

# entry_value NAME: the value NAME of the program's entry, as exported ("text", dword:...).
entry_value() {
  # Through the environment: awk would read the backslashes of -v values as escapes.
  uninstall_entries | key="[${uninstall_key/HKLM/HKEY_LOCAL_MACHINE}\\Valutix]" name="\"$1\"" awk '
    /^\[/ { inside = ($0 == ENVIRON["key"]) }
    inside && index($0, ENVIRON["name"] "=") == 1 { print substr($0, length(ENVIRON["name"]) + 2) }'
}

shortcut() {
  local menu
  for menu in "${start_menus[@]}"; do
    [ -f "$menu/Valutix.lnk" ] && echo "$menu/Valutix.lnk" && return 0
  done
  return 1
}

msiexec /i "$(winepath -w "$work/older.msi")" /qn
[ "$(entry_value DisplayVersion)" = "\"$older\"" ] || fail "after installing $older the entry says $(entry_value DisplayVersion)"
msiexec /i "$(winepath -w "$msi")" /qn

# One program, the new one: its files exactly, one entry of its own and Windows Installer's hidden one.
diff -r "$folder" "$installed" >&2 || fail "the installed files are not the installer's"
[ "$(entry_value DisplayName)" = '"Valutix"' ] || fail "entry name $(entry_value DisplayName)"
[ "$(entry_value DisplayVersion)" = "\"$version\"" ] || fail "entry version $(entry_value DisplayVersion), not $version"
# shellcheck disable=SC1112 # the publisher's own apostrophe
[ "$(entry_value Publisher)" = '"L’équipe Valutix"' ] || fail "entry publisher $(entry_value Publisher)"
[ "$(entry_value DisplayIcon)" = '"C:\\Program Files\\Valutix\\valutix.exe,0"' ] ||
  fail "entry icon $(entry_value DisplayIcon)"
size_kb=$(du -sk --apparent-size "$folder" | cut -f1)
[ "$(entry_value EstimatedSize)" = "dword:$(printf %08x "$size_kb")" ] || fail "entry size $(entry_value EstimatedSize)"
entries=$(uninstall_entries | grep -c '^\[' || true)
[ "$entries" = 2 ] || { uninstall_entries >&2; fail "$entries entries name Valutix after the upgrade, not 2"; }
link=$(shortcut) || fail "no Start-menu shortcut"
# The target's path, as the shortcut's link information holds it.
strings "$link" | grep -qixF 'C:\Program Files\Valutix\valutix.exe' || fail "the shortcut does not start valutix.exe"

bash "$here/wine-smoke.sh" "$installed/valutix.exe"
# The smoke test ended the wine server of this prefix with its own session: a new one for the rest.
# shellcheck source=scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"

# The entry's own command, as Settings runs it.
quiet=$(entry_value QuietUninstallString)
[[ $quiet =~ ^\"MsiExec.exe\ /X(\{[0-9A-F-]+\})\ /qn\"$ ]] || fail "quiet uninstall command $quiet"
msiexec /x "${BASH_REMATCH[1]}" /qn

[ ! -e "$installed" ] || { find "$installed" >&2; fail "files left in Program Files"; }
# Nor anything else by its name: Windows Installer's copy of the icon, a cached package.
left=$(find "$WINEPREFIX/drive_c" -iname '*valutix*')
[ -z "$left" ] || { echo "$left" >&2; fail "files left on drive C:"; }
! link=$(shortcut) || fail "shortcut left: $link"
[ -z "$(uninstall_entries)" ] || { uninstall_entries >&2; fail "installed-programs entries left"; }
# No registry value names it, except wine's own record of the menu entry it made for the shortcut
# (Software\Wine\MenuFiles), which it keeps after the shortcut is gone; Windows has no such key.
for hive in HKLM HKCU; do
  wine reg export "$hive\Software" "$(winepath -w "$work/software.reg")" /y >/dev/null 2>&1
  if iconv -f utf-16 -t utf-8 "$work/software.reg" | tr -d '\r' |
    awk '/^\[/ { wine = ($0 ~ /\\Software\\Wine\\MenuFiles\]$/) } !wine' | grep -i valutix >&2; then
    fail "registry values left under $hive\\Software"
  fi
done
echo "wine-msi: $older installed, replaced by $version, which converted, then removed without a trace"
