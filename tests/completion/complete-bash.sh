#!/usr/bin/env bash
# Loads the completion for valutix-cli the way bash-completion does on first use, from a completions
# folder where the file has its installed name, then completes each command line of the table below
# (the cursor at its end) and compares the candidates.
# Usage: complete-bash.sh BASH_COMPLETION_SCRIPT COMPLETION_FILE
set -uo pipefail

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/completions"
ln -s "$(realpath "$2")" "$home/completions/valutix-cli"
export BASH_COMPLETION_USER_DIR=$home
# shellcheck source=/dev/null
source "$1"
__load_completion valutix-cli || { echo "bash-completion did not load valutix-cli's completion"; exit 1; }
function=$(complete -p valutix-cli | sed -n 's/.*-F \([^ ]*\) .*/\1/p')

directions="DollarsToEuros EurosToDollars EurosToFrancs EurosToLivres EurosToYen FrancsToEuros LivresToEuros
YenToEuros"
status=0
while IFS='|' read -r line expected; do
  read -ra COMP_WORDS <<<"$line"
  if [[ $line == *' ' ]]; then
    COMP_WORDS+=("")
  fi
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  "$function" valutix-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
  expected=$(xargs <<<"${expected//\$directions/$directions}")
  if [ "$got" != "$expected" ]; then
    echo "'$line': got '$got', expected '$expected'"
    status=1
  fi
done <<'TABLE'
valutix-cli |--help convert format parse
valutix-cli co|convert
valutix-cli --h|--help
valutix-cli convert |-- --decimal-mark --direction --group-mark --help --no-group-mark
valutix-cli parse --|-- --decimal-mark --group-mark --help --no-group-mark
valutix-cli convert --d|--decimal-mark --direction
valutix-cli format --d|--decimal-mark
valutix-cli convert --direction |$directions
valutix-cli convert --direction Euros|EurosToDollars EurosToFrancs EurosToLivres EurosToYen
valutix-cli convert --direction y|
valutix-cli convert --direction EurosToYen --n|--no-group-mark
valutix-cli format --decimal-mark , --g|--group-mark
valutix-cli format --decimal-mark |
valutix-cli parse --group-mark |
valutix-cli convert 100 --|
valutix-cli convert -- |
valutix-cli parse 12,5 |
valutix-cli --help |
TABLE
exit "$status"
