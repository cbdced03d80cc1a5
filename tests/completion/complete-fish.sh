#!/usr/bin/env bash
# Completes each command line of the table below in fish, which finds the completion for valutix-cli in a
# folder of its completion path where the file has its installed name, and compares the candidates. Fish
# loads a command's completion only when the command is on PATH, so the built valutix-cli is put there.
# Usage: complete-fish.sh FISH COMPLETION_FILE VALUTIX_CLI
set -uo pipefail

fish=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
ln -s "$(realpath "$2")" "$folder/valutix-cli.fish"
PATH=$(dirname "$(realpath "$3")"):$PATH

status=0
while IFS='|' read -r line expected; do
  got=$("$fish" --no-config -c 'set -p fish_complete_path $argv[1]; complete -C $argv[2]' "$folder" "$line" |
    cut -f1 | sort | xargs)
  if [ "$got" != "$expected" ]; then
    echo "'$line': got '$got', expected '$expected'"
    status=1
  fi
done <<'TABLE'
valutix-cli |convert format parse
valutix-cli co|convert
valutix-cli convert --d|--decimal-mark --direction
valutix-cli format --|--decimal-mark --group-mark --help --no-group-mark
valutix-cli convert --direction |DollarsToEuros EurosToDollars EurosToFrancs EurosToLivres EurosToYen FrancsToEuros LivresToEuros YenToEuros
valutix-cli convert --direction Euros|EurosToDollars EurosToFrancs EurosToLivres EurosToYen
valutix-cli format --decimal-mark |
valutix-cli parse 12,5 |
TABLE
exit "$status"
