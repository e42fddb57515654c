#!/usr/bin/env bash
# Builds the table reader fuzz target with clang and the sanitizers in build-fuzz/ and runs it
# for a short while on the seed corpus. Exits non-zero when the fuzzer finds a crash; the input
# that caused it is left in build-fuzz/crashes/.
#   RUV_FUZZ_SECONDS  how long to fuzz (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${RUV_FUZZ_SECONDS:-30}
jobs=$(nproc 2>/dev/null || echo 4)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRUV_BUILD_FUZZ=ON -DRUV_BUILD_TESTS=OFF -DRUV_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target table_reader_fuzz -j "$jobs"

# New inputs go to a scratch corpus (the first folder); the seeds in the repository stay as
# they are. The target's table files go to a scratch folder on tmpfs where there is one, which
# also catches what a crashed run leaves behind.
scratch=$(mktemp -d)
files=$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$scratch" "$files"' EXIT
mkdir -p build-fuzz/crashes
TMPDIR="$files" ./build-fuzz/fuzz/table_reader_fuzz -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build-fuzz/crashes/ "$scratch" fuzz/corpus
