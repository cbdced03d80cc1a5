#!/usr/bin/env bash
# Copies the checkout as git would commit it now (ignored files left out) into DIR, through an index
# of its own so that the checkout's index is not touched. Usage: scripts/clean-copy.sh DIR
set -euo pipefail
dest=$(realpath "$1")
cd "$(dirname "$0")/.."

index=$(mktemp)
trap 'rm -f "$index"' EXIT
GIT_INDEX_FILE=$index git read-tree HEAD
GIT_INDEX_FILE=$index git add --all
mkdir -p "$dest"
git archive "$(GIT_INDEX_FILE=$index git write-tree)" | tar -x -C "$dest"
