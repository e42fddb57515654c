#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers in build-fuzz/ and runs each for a
# short while on its seeds: the table reader, then the participant download reader. Exits
# non-zero when a fuzzer finds a crash; the input that caused it is left in build-fuzz/crashes/.
#   RUV_FUZZ_SECONDS           how long to fuzz the table reader (default 30)
#   RUV_DOWNLOAD_FUZZ_SECONDS  how long to fuzz the download reader (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${RUV_FUZZ_SECONDS:-30}
download_seconds=${RUV_DOWNLOAD_FUZZ_SECONDS:-15}
jobs=$(nproc 2>/dev/null || echo 4)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRUV_BUILD_FUZZ=ON -DRUV_BUILD_TESTS=OFF -DRUV_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target table_reader_fuzz participant_download_fuzz -j "$jobs"

# New inputs go to a scratch corpus (the first folder); the seeds in the repository stay as
# they are. The target's table files go to a scratch folder on tmpfs where there is one, which
# also catches what a crashed run leaves behind.
scratch=$(mktemp -d)
download_scratch=$(mktemp -d)
files=$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$scratch" "$download_scratch" "$files"' EXIT
mkdir -p build-fuzz/crashes
TMPDIR="$files" ./build-fuzz/fuzz/table_reader_fuzz -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build-fuzz/crashes/ "$scratch" fuzz/corpus

# The download reader writes no files; its seeds are the test fixtures.
./build-fuzz/fuzz/participant_download_fuzz -max_total_time="$download_seconds" \
  -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/ "$download_scratch" \
  tests/fixtures/federation
