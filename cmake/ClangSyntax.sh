#!/usr/bin/env bash
# Checks that clang accepts the sources of the given layer libraries, as
# compiled by this build (the compile lines of compile_commands.json, their
# unity batches included): the fuzz build compiles them with clang, which
# refuses some code GCC takes. Syntax and semantics only, no code generation.
#
#   ClangSyntax.sh <compile_commands.json> <layer>...
#
# Settings (environment):
#   CLANG_SYNTAX_CXX   the clang++ to use (default: clang++-14, the fuzz
#                      build's, else clang++)
#   CLANG_SYNTAX_JOBS  files checked at once (default: the cores)
#
# Exit status 0 when clang accepts every file, 1 when it refuses one (its
# errors are printed), 77 when no clang is installed (CTest: skipped).
#
# Speed: most of a file's time goes into the headers, so each set of files
# compiled with the same flags first gets a precompiled header of the
# headers its sources include most. A file that fails with it is checked
# again without it, and only errors that stay count: the precompiled
# header can change what a file sees, never what it is refused for.
set -uo pipefail
if [ $# -lt 2 ]; then
  echo "usage: ClangSyntax.sh <compile_commands.json> <layer>..." >&2
  exit 2
fi
commands=$1
shift
layers=("$@")

cxx=${CLANG_SYNTAX_CXX:-}
if [ -z "$cxx" ]; then
  for candidate in clang++-14 clang++; do
    if command -v "$candidate" >/dev/null 2>&1; then cxx=$candidate; break; fi
  done
fi
if [ -z "$cxx" ] || ! command -v "$cxx" >/dev/null 2>&1; then
  echo "clang syntax check skipped: no clang++ installed (scripts/fuzz.sh installs clang-14)"
  exit 77
fi
if [ ! -f "$commands" ]; then
  echo "no compile commands at '$commands'" >&2
  exit 2
fi
jobs=${CLANG_SYNTAX_JOBS:-$(nproc 2>/dev/null || echo 2)}

work=$(mktemp -d "${TMPDIR:-/tmp}/clang-syntax-XXXXXX")
trap 'rm -rf "$work"' EXIT

# One line per C++ file of the layers' own libraries: "<dir>\t<flags>\t<file>",
# the flags being the compile line without compiler, output and source.
pattern=$(printf '%s|' "${layers[@]}")
pattern="(${pattern%|})"
awk -v layers="$pattern" '
  function unjson(text) {
    gsub(/\\\\/, "\001", text); gsub(/\\"/, "\"", text); gsub("\001", "\\", text)
    return text
  }
  /^ *"directory": / { sub(/^ *"directory": "/, ""); sub(/",?$/, ""); dir = unjson($0) }
  /^ *"command": / {
    sub(/^ *"command": "/, ""); sub(/",?$/, ""); command = unjson($0)
    if (!match(command, " -o " layers "/CMakeFiles/" layers "\\.dir/")) next
    object = substr(command, RSTART + 4); sub(/ .*/, "", object)
    split(object, parts, "/")
    if (parts[3] != parts[1] ".dir") next
    if (!match(command, " -c [^ ]+\\.(cpp|cc|cxx)$")) next
    file = substr(command, RSTART + 4)
    flags = substr(command, 1, RSTART - 1)
    sub(/^[^ ]+ /, "", flags)
    at = index(flags, " -o " object)
    if (at) flags = substr(flags, 1, at - 1) substr(flags, at + 4 + length(object))
    printf "%s\t%s\t%s\n", dir, flags, file
  }' "$commands" >"$work/files"
count=$(wc -l <"$work/files")
if [ "$count" -eq 0 ]; then
  echo "no compile line of the layers ${layers[*]} in $commands" >&2
  exit 2
fi

# The sources a file stands for: a unity batch names them by #include.
sources_of() {
  local file=$1
  case $file in
    */*.batches/batch*.cpp)
      sed -n 's/^#include "\(.*\)"$/\1/p' "$file" | while read -r member; do
        echo "$(dirname "$file")/$member"
      done ;;
    *) echo "$file" ;;
  esac
}

# ---- one precompiled header per set of flags (built at once) ---------------
cut -f2 "$work/files" | sort -u >"$work/flag-sets"
groups=0
while IFS= read -r flags; do
  groups=$((groups + 1))
  g=$work/group$groups
  awk -F'\t' -v flags="$flags" '$2 == flags' "$work/files" >"$g"
  # Headers included by at least one source in twenty (and by two): the
  # standard library's, and the project's own.
  cut -f3 "$g" | while read -r file; do sources_of "$file"; done >"$g.sources"
  least=$(( $(wc -l <"$g.sources") / 20 )); [ "$least" -lt 2 ] && least=2
  tr '\n' '\0' <"$g.sources" | xargs -0 grep -h -E '^#include (<[a-z_]+>|"[A-Za-z0-9_]+\.h")' 2>/dev/null |
    sort | uniq -c | awk -v least="$least" '$1 >= least { $1 = ""; print substr($0, 2) }' >"$g.h"
  if [ -s "$g.h" ]; then
    dir=$(head -n1 "$g" | cut -f1)
    (cd "$dir" && eval "\"$cxx\" -Wno-unknown-warning-option -w $flags -x c++-header \"$g.h\" -o \"$g.pch\"") \
      >"$g.log" 2>&1 || rm -f "$g.pch" &
  fi
done <"$work/flag-sets"
wait
: >"$work/plan"
for g in $(seq 1 "$groups"); do
  g=$work/group$g
  pch=""
  if [ -f "$g.pch" ]; then
    pch=$g.pch
  elif [ -s "$g.h" ]; then
    echo "note: no precompiled header for $(wc -l <"$g") files (it did not build); they take longer"
  fi
  awk -F'\t' -v pch="$pch" '{ printf "%s\t%s\t%s\t%s\n", $1, $2, $3, pch }' "$g" >>"$work/plan"
done

# ---- the files, several at once ---------------------------------------------
check_one() {
  local dir=$1 flags=$2 file=$3 pch=$4 log
  log=$(mktemp "$work/log-XXXXXX")
  local base="\"$cxx\" -fsyntax-only -Wno-unknown-warning-option -w $flags"
  if [ -n "$pch" ] && (cd "$dir" && eval "$base -include-pch \"$pch\" \"$file\"") >"$log" 2>&1; then
    rm -f "$log"
    return 0
  fi
  if (cd "$dir" && eval "$base \"$file\"") >"$log" 2>&1; then
    rm -f "$log"
    return 0
  fi
  mv "$log" "$log.failed"
  return 0
}
export -f check_one
export cxx work
started=$(date +%s)
while IFS=$'\t' read -r dir flags file pch; do
  printf '%s\0%s\0%s\0%s\0' "$dir" "$flags" "$file" "$pch"
done <"$work/plan" | xargs -0 -n 4 -P "$jobs" bash -c 'check_one "$@"' check_one
elapsed=$(( $(date +%s) - started ))

failed=0
for log in "$work"/log-*.failed; do
  [ -f "$log" ] || continue
  failed=$((failed + 1))
  cat "$log"
done
if [ "$failed" -gt 0 ]; then
  echo "clang ($cxx) refuses $failed of $count files of ${layers[*]}; errors above"
  exit 1
fi
echo "clang ($cxx) accepts the $count files of ${layers[*]} (${elapsed} s, $jobs at once)"
exit 0
