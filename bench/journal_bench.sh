#!/usr/bin/env bash
# Peak memory and time of quorvane-cli applying one replace over N files, with and without a
# journal, and of undoing that journal. The journal is written while the run works, never built
# in memory, so both runs should use about the same memory.
# Usage: bench/journal_bench.sh [N]   (default 1000000; needs a built build/bin/quorvane-cli)
set -euo pipefail
N=${1:-1000000}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CLI=${CLI:-$ROOT/build/bin/quorvane-cli}
[ -x "$CLI" ] || { echo "build first: $CLI not found" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (scripts/install-deps.sh)" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME=$WORK/config

make_files() { # folder
  mkdir -p "$1"
  (cd "$1" && seq -f "file%07g.txt" 1 "$N" | xargs touch)
}

# Runs the command under /usr/bin/time; prints "seconds peak-MB".
measure() { # label command...
  local label=$1
  shift
  /usr/bin/time -f '%e %M' -o "$WORK/time.out" "$@" >/dev/null 2>"$WORK/$label.err" || true
  read -r secs kb <"$WORK/time.out"
  printf '%-24s %8.2f s %8.1f MB\n' "$label" "$secs" "$(echo "$kb / 1024" | bc -l)"
  echo "$secs $kb" >"$WORK/$label.m"
}

ARGS=(--panel 替换 --set 编辑框替换源=file --set 编辑框替换标=item --set 选择框替换区分大小写=真 --apply)
echo "N = $N files"
make_files "$WORK/plain"
measure "apply" "$CLI" "${ARGS[@]}" "$WORK/plain"
rm -rf "$WORK/plain"
make_files "$WORK/q"
measure "apply + journal" "$CLI" "${ARGS[@]}" --journal "$WORK/run.journal" "$WORK/q"
renamed=$(find "$WORK/q" -maxdepth 1 -name 'item*' | wc -l)
[ "$renamed" -eq "$N" ] || { echo "renamed $renamed of $N files" >&2; tail -5 "$WORK/apply + journal.err" >&2; exit 1; }
printf 'journal size             %8.1f MB\n' "$(echo "$(stat -c %s "$WORK/run.journal") / 1048576" | bc -l)"
measure "undo" "$CLI" --undo "$WORK/run.journal"
back=$(find "$WORK/q" -maxdepth 1 -name 'file*' | wc -l)
[ "$back" -eq "$N" ] || { echo "undo restored $back of $N files" >&2; tail -5 "$WORK/undo.err" >&2; exit 1; }
read -r s1 m1 <"$WORK/apply.m"
read -r s2 m2 <"$WORK/apply + journal.m"
printf 'journal / no journal: time %.2f, peak memory %.2f\n' "$(echo "$s2 / $s1" | bc -l)" "$(echo "$m2 / $m1" | bc -l)"
