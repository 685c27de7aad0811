#!/usr/bin/env bash
# Apply, undo, preview and load of one replace over N files, each beside the tool it is measured
# against, all on the same machine in one run, and the ratios of each pair:
#   apply   quorvane-cli --apply --journal (loading included)  vs a bare C loop of renameat2
#                                                                and perl `rename` (and, for
#                                                                the record, without a journal)
#   undo    quorvane-cli --undo of that journal                vs the bare loop renaming back
#   preview quorvane-cli without --apply (loading included)    vs perl `rename -n`
#   load    quorvane-cli with no panel (loading, one line/row)  vs find -printf '%s %T@\n'
# Each pair runs interleaved ROUNDS times (default 3) on fresh folders; the median of each is kept.
# With BIG=1000000, one more round at that size: apply + journal beside the loop and perl, each
# with its peak resident memory, then the memory per row of each part of the run
# (build/bin/run_memory_bench). The load average is printed with the figures.
# Usage: [BIG=1000000] bench/rename_bench.sh [N]   (default 100000; needs a built build/bin/quorvane-cli)
set -euo pipefail
N=${1:-100000}
ROUNDS=${ROUNDS:-3}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CLI=${CLI:-$ROOT/build/bin/quorvane-cli}
[ -x "$CLI" ] || { echo "build first: $CLI not found" >&2; exit 2; }
command -v rename >/dev/null || { echo "the perl rename tool is missing (scripts/install-deps.sh)" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME=$WORK/config

make_files() { # folder [count]
  rm -rf "$1"
  mkdir -p "$1"
  (cd "$1" && seq -f "file%07g.txt" 1 "${2:-$N}" | xargs touch)
}

now() { date +%s.%N; }
# Appends the seconds the command took to $WORK/<label>.
timed() { # label command...
  local label=$1 t0 t1
  shift
  t0=$(now)
  "$@"
  t1=$(now)
  echo "$t1 - $t0" | bc -l >>"$WORK/t.$label"
}
median() { sort -g "$WORK/t.$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cat > "$WORK/loop.c" <<'C'
// Renames every entry whose name starts with argv[2] so that it starts with argv[3] instead.
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/syscall.h>
#include <linux/fs.h>
int main(int argc, char** argv) {
  if (argc != 4) return 2;
  DIR* d = opendir(argv[1]);
  if (!d) { perror(argv[1]); return 1; }
  int fd = dirfd(d);
  size_t from = strlen(argv[2]);
  struct dirent* e;
  char** names = NULL; size_t n = 0, cap = 0;
  while ((e = readdir(d))) {
    if (strncmp(e->d_name, argv[2], from) != 0) continue;
    if (n == cap) { cap = cap ? cap * 2 : 1024; names = realloc(names, cap * sizeof *names); }
    names[n++] = strdup(e->d_name);
  }
  for (size_t i = 0; i < n; ++i) {
    char to[512];
    snprintf(to, sizeof to, "%s%s", argv[3], names[i] + from);
    if (syscall(SYS_renameat2, fd, names[i], fd, to, RENAME_NOREPLACE) != 0) { perror(names[i]); return 1; }
  }
  return 0;
}
C
cc -O2 -o "$WORK/loop" "$WORK/loop.c"

ARGS=(--panel 替换 --set 编辑框替换源=file --set 编辑框替换标=item --set 选择框替换区分大小写=真)
perl_rename() { # folder [rename option]
  local dir=$1
  shift
  (cd "$dir" && find . -maxdepth 1 -name 'file*' -print0 | xargs -0 rename "$@" 's/^\.\/file/.\/item/')
}
check_names() { # folder prefix
  local got
  got=$(find "$1" -maxdepth 1 -name "$2*" | wc -l)
  [ "$got" -eq "$N" ] || { echo "$1: $got of $N names start with $2" >&2; cat "$WORK"/*.err >&2 || true; exit 1; }
}

echo "N = $N files, $ROUNDS rounds; load average $(cut -d' ' -f1-3 /proc/loadavg)"
for ((r = 1; r <= ROUNDS; ++r)); do
  make_files "$WORK/c"
  make_files "$WORK/q"
  make_files "$WORK/p"
  timed loop "$WORK/loop" "$WORK/c" file item
  timed apply "$CLI" "${ARGS[@]}" --apply --no-history --journal "$WORK/journal$r" "$WORK/q" >/dev/null 2>"$WORK/apply.err"
  check_names "$WORK/q" item
  make_files "$WORK/n"
  timed apply_bare "$CLI" "${ARGS[@]}" --apply --no-history "$WORK/n" >/dev/null 2>"$WORK/apply_bare.err"
  check_names "$WORK/n" item
  timed perl perl_rename "$WORK/p"
  timed reverse "$WORK/loop" "$WORK/c" item file
  timed undo "$CLI" --undo "$WORK/journal$r" >/dev/null 2>"$WORK/undo.err"
  check_names "$WORK/q" file
  timed perl_n perl_rename "$WORK/q" -n >/dev/null 2>&1
  timed preview "$CLI" "${ARGS[@]}" "$WORK/q" >/dev/null 2>"$WORK/preview.err"
  timed find find "$WORK/q" -printf '%s %T@\n' >/dev/null
  timed load "$CLI" "$WORK/q" >/dev/null 2>"$WORK/load.err"
done

printf '%-34s %8s\n' "median of $ROUNDS" seconds
for label in loop apply apply_bare perl reverse undo perl_n preview find load; do
  case $label in
    loop) name="bare renameat2 loop" ;;
    apply) name="quorvane-cli apply + journal" ;;
    apply_bare) name="quorvane-cli apply, no journal" ;;
    perl) name="perl rename" ;;
    reverse) name="bare loop, renaming back" ;;
    undo) name="quorvane-cli undo" ;;
    perl_n) name="perl rename -n" ;;
    preview) name="quorvane-cli preview" ;;
    find) name="find -printf '%s %T@'" ;;
    load) name="quorvane-cli load" ;;
  esac
  printf '%-34s %8.3f\n' "$name" "$(median $label)"
done
ratio() { printf '%-34s %8.2f   (goal %s)\n' "$1" "$(echo "$(median "$2") / $(median "$3")" | bc -l)" "$4"; }
ratio "apply / bare loop" apply loop "<= 1.3"
ratio "apply / perl rename" apply perl "< 1"
ratio "apply without journal / bare loop" apply_bare loop "-"
ratio "undo / bare loop back" undo reverse "<= 1.3"
ratio "preview / perl rename -n" preview perl_n "<= 0.8"
ratio "load / find -printf" load find "<= 1.5"

BIG=${BIG:-0}
[ "$BIG" -gt 0 ] || exit 0
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (scripts/install-deps.sh)" >&2; exit 2; }
# Seconds and peak resident MB of one command, as "label seconds MB".
peak() { # label command...
  local label=$1
  shift
  /usr/bin/time -f '%e %M' -o "$WORK/time.out" "$@" >/dev/null 2>"$WORK/$label.err"
  read -r secs kb <"$WORK/time.out"
  printf '%-34s %8.2f s %8.1f MB %6.0f bytes/file\n' "$label" "$secs" "$(echo "$kb / 1024" | bc -l)" "$(echo "$kb * 1024 / $BIG" | bc -l)"
  echo "$secs" >"$WORK/big.$label"
}
echo
echo "N = $BIG files, one round; load average $(cut -d' ' -f1-3 /proc/loadavg)"
make_files "$WORK/c" "$BIG"
peak loop "$WORK/loop" "$WORK/c" file item
rm -rf "$WORK/c"
make_files "$WORK/q" "$BIG"
peak apply "$CLI" "${ARGS[@]}" --apply --no-history --journal "$WORK/big.journal" "$WORK/q"
N=$BIG check_names "$WORK/q" item
peak undo "$CLI" --undo "$WORK/big.journal"
rm -rf "$WORK/q"
make_files "$WORK/p" "$BIG"
# As perl_rename, in a process of its own for /usr/bin/time.
peak perl bash -c 'cd "$1" && find . -maxdepth 1 -name "file*" -print0 | xargs -0 rename "s/^\\.\\/file/.\\/item/"' _ "$WORK/p"
rm -rf "$WORK/p"
printf '%-34s %8.2f   (goal <= 1.15)\n' "apply / bare loop" "$(echo "$(cat "$WORK/big.apply") / $(cat "$WORK/big.loop")" | bc -l)"
printf '%-34s %8.2f\n' "apply / perl rename" "$(echo "$(cat "$WORK/big.apply") / $(cat "$WORK/big.perl")" | bc -l)"
MEM=$(dirname "$CLI")/run_memory_bench
if [ -x "$MEM" ]; then
  echo
  "$MEM" "$BIG"
fi
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
