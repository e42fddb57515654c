#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers in build-fuzz/ and runs each for a
# short while on its seeds: the table reader, memo values written into a table read, saved and
# read back, the participant download reader, then the readers of the other outside input: the
# knock-out program's tables as the bridge reads them, the result texts the upload splits, the
# scanned codes of the knock-out windows and the start tags on their way from the download to
# the upload. Exits non-zero when a fuzzer finds a crash; the input that caused it is left in
# build-fuzz/crashes/.
#   RUV_FUZZ_SECONDS           how long to fuzz the table reader (default 30)
#   RUV_MEMO_FUZZ_SECONDS      how long to fuzz the memo writes (default 10)
#   RUV_DOWNLOAD_FUZZ_SECONDS  how long to fuzz the download reader (default 15)
#   RUV_INPUT_FUZZ_SECONDS     how long to fuzz each of the other readers (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${RUV_FUZZ_SECONDS:-30}
memo_seconds=${RUV_MEMO_FUZZ_SECONDS:-10}
download_seconds=${RUV_DOWNLOAD_FUZZ_SECONDS:-15}
input_seconds=${RUV_INPUT_FUZZ_SECONDS:-5}
jobs=$(nproc 2>/dev/null || echo 4)

# Each target with its seeds (folders of the repository; the first folder of a run takes the
# new inputs, so the seeds stay as they are).
inputs=(
  "ko_tables_fuzz fuzz/seeds/ko_tables"
  "result_split_fuzz fuzz/seeds/result_split"
  "sheet_scan_fuzz fuzz/seeds/sheet_scan"
  "upload_start_tag_fuzz fuzz/seeds/upload_start_tags tests/fixtures/federation tests/fixtures/upload"
)
targets="table_reader_fuzz memo_write_fuzz participant_download_fuzz"
for entry in "${inputs[@]}"; do targets+=" ${entry%% *}"; done

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRUV_BUILD_FUZZ=ON -DRUV_BUILD_TESTS=OFF -DRUV_BUILD_BENCH=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build build-fuzz --target $targets -j "$jobs"

# New inputs go to a scratch corpus; the targets' files go to a scratch folder on tmpfs where
# there is one, which also catches what a crashed run leaves behind.
scratch=$(mktemp -d)
files=$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$scratch" "$files"' EXIT
mkdir -p build-fuzz/crashes

# fuzz <target> <seconds> <seed folders...>
fuzz() {
  local target=$1 time=$2
  shift 2
  mkdir -p "$scratch/$target"
  TMPDIR="$files" "./build-fuzz/fuzz/$target" -max_total_time="$time" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/crashes/ "$scratch/$target" "$@"
}

fuzz table_reader_fuzz "$seconds" fuzz/corpus
fuzz memo_write_fuzz "$memo_seconds" fuzz/corpus
# The download reader writes no files; its seeds are the test fixtures.
fuzz participant_download_fuzz "$download_seconds" tests/fixtures/federation
for entry in "${inputs[@]}"; do
  # shellcheck disable=SC2086
  fuzz ${entry%% *} "$input_seconds" ${entry#* }
done
