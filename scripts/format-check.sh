#!/usr/bin/env bash
# Checks that every C and C++ file of the repository is as clang-format (.clang-format at the
# root) would write it; names each file that is not and fails when there is one.
# scripts/format-check.sh [--fix]   (--fix rewrites those files in place instead)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
fix=0
[ "${1:-}" = --fix ] && fix=1

format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null 2>&1; then
  echo "format check: $format not found (Debian package clang-format)" >&2
  exit 2
fi

# The files git knows, so build output and untracked scratch files are never looked at.
mapfile -t files < <(git ls-files -- '*.h' '*.hh' '*.hpp' '*.hxx' '*.inl' '*.ipp' '*.tpp' \
                       '*.c' '*.cc' '*.cpp' '*.cxx')
if [ $fix = 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "${FORMAT_JOBS:-4}" "$format" -i
  echo "format check: ${#files[@]} files formatted"
  exit 0
fi

# A bad .clang-format would fail every file below for the wrong reason.
if ! "$format" --style=file --dump-config >/dev/null; then
  echo "format check: clang-format cannot read .clang-format" >&2
  exit 2
fi
# One file per run, so each verdict is its own exit status.
failing=$(printf '%s\0' "${files[@]}" |
  xargs -0 -P "${FORMAT_JOBS:-4}" -I{} sh -c '"$0" --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' \
    "$format" {} | sort)
if [ -n "$failing" ]; then
  echo "$failing"
  echo "format check: $(wc -l <<<"$failing") of ${#files[@]} files are not clang-format clean" \
       "(scripts/format-check.sh --fix rewrites them)"
  exit 1
fi
echo "format check: all ${#files[@]} files clean"
