#!/usr/bin/env bash
# Times one replace over N files: quorvane-cli preview and apply (loading included) against the
# perl `rename` tool and a bare C loop of renameat2 doing the same replace.
# Usage: bench/rename_bench.sh [N]   (default 100000; needs a built build/bin/quorvane-cli)
set -euo pipefail
N=${1:-100000}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CLI=${CLI:-$ROOT/build/bin/quorvane-cli}
[ -x "$CLI" ] || { echo "build first: $CLI not found" >&2; exit 2; }
command -v rename >/dev/null || { echo "the perl rename tool is missing (scripts/install-deps.sh)" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME=$WORK/config

make_files() { # folder
  mkdir -p "$1"
  (cd "$1" && seq -f "file%06g.txt" 1 "$N" | xargs touch)
}

now() { date +%s.%N; }
elapsed() { echo "$2 - $1" | bc -l; }

cat > "$WORK/loop.c" <<'C'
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
  DIR* d = opendir(argv[1]);
  int fd = dirfd(d);
  struct dirent* e;
  char** names = NULL; size_t n = 0, cap = 0;
  while ((e = readdir(d))) {
    if (strncmp(e->d_name, "file", 4) != 0) continue;
    if (n == cap) { cap = cap ? cap * 2 : 1024; names = realloc(names, cap * sizeof *names); }
    names[n++] = strdup(e->d_name);
  }
  for (size_t i = 0; i < n; ++i) {
    char to[512];
    snprintf(to, sizeof to, "item%s", names[i] + 4);
    if (syscall(SYS_renameat2, fd, names[i], fd, to, RENAME_NOREPLACE) != 0) { perror(names[i]); return 1; }
  }
  return 0;
}
C
cc -O2 -o "$WORK/loop" "$WORK/loop.c"

echo "N = $N files"
make_files "$WORK/c"
t0=$(now); "$WORK/loop" "$WORK/c"; t1=$(now)
loop=$(elapsed "$t0" "$t1")

make_files "$WORK/perl"
t0=$(now); (cd "$WORK/perl" && find . -maxdepth 1 -name 'file*' -print0 | xargs -0 rename 's/^\.\/file/.\/item/'); t1=$(now)
perl=$(elapsed "$t0" "$t1")

make_files "$WORK/q"
ARGS=(--panel 替换 --set 编辑框替换源=file --set 编辑框替换标=item --set 选择框替换区分大小写=真)
t0=$(now); "$CLI" "${ARGS[@]}" "$WORK/q" >/dev/null 2>"$WORK/preview.err"; t1=$(now)
preview=$(elapsed "$t0" "$t1")
t0=$(now); "$CLI" "${ARGS[@]}" --apply "$WORK/q" >/dev/null 2>"$WORK/apply.err"; t1=$(now)
apply=$(elapsed "$t0" "$t1")
renamed=$(find "$WORK/q" -maxdepth 1 -name 'item*' | wc -l)
[ "$renamed" -eq "$N" ] || { echo "quorvane-cli renamed $renamed of $N files" >&2; cat "$WORK/apply.err" >&2; exit 1; }

printf '%-28s %8.3f s\n' "bare renameat2 loop" "$loop" "perl rename" "$perl" \
  "quorvane-cli preview" "$preview" "quorvane-cli apply" "$apply"
printf 'apply / bare loop   = %.2f\n' "$(echo "$apply / $loop" | bc -l)"
printf 'apply / perl rename = %.2f\n' "$(echo "$apply / $perl" | bc -l)"
