#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test through ctest; then runs
# the pure libraries' tests again under the address and undefined-behaviour sanitizers, and
# each fuzz target for a short while when clang is present.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/setup.sh"
install_missing_packages

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
# A silent sound device: a PulseAudio null sink, so the sound tests play for real and quietly.
if command -v pulseaudio >/dev/null && ! pulseaudio --check 2>/dev/null; then
  pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load="module-null-sink sink_name=null" \
    --load=module-native-protocol-unix >/dev/null 2>&1 || echo "no PulseAudio: sound tests skip"
fi

configure_and_build build -DDORVESSA_WERROR=ON
(cd "$top/build" && ctest --output-on-failure --parallel "$(nproc)")

echo "== pure libraries under address and undefined-behaviour sanitizers"
# Built with clang when present, so both compilers see the pure code under -Werror.
compiler=()
command -v clang++ >/dev/null && compiler=(-DCMAKE_CXX_COMPILER=clang++)
configure_and_build build-sanitize -DDORVESSA_WERROR=ON -DDORVESSA_SANITIZE=ON \
  -DDORVESSA_GUI=OFF -DDORVESSA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug "${compiler[@]}"
(cd "$top/build-sanitize" && ctest --output-on-failure --parallel "$(nproc)" -L pure)

if command -v clang++ >/dev/null; then
  echo "== fuzz targets"
  configure_and_build build-fuzz -DDORVESSA_WERROR=ON -DDORVESSA_FUZZ=ON -DDORVESSA_GUI=OFF -DDORVESSA_TESTS=OFF \
    -DDORVESSA_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
  seconds=${DORVESSA_FUZZ_SECONDS:-20}
  while read -r target; do
    [ -n "$target" ] || continue
    exe=$(find "$top/build-fuzz/fuzz" -type f -name "$target" -perm -u+x | head -n 1)
    corpus="$top/build-fuzz/corpus/$target"
    mkdir -p "$corpus"
    seeds=()
    [ -d "$top/fuzz/corpus/$target" ] && seeds=("$top/fuzz/corpus/$target")
    echo "-- $target (${seconds}s)"
    "$exe" -max_total_time="$seconds" -print_final_stats=0 "$corpus" "${seeds[@]}" 2>&1 | tail -n 2
  done < "$top/build-fuzz/fuzz-targets.txt"
fi
