#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test through ctest; then runs
# the pure libraries' tests again under the address and undefined-behaviour sanitizers, and
# each fuzz target for a short while when clang is present. The sanitizer and fuzz runs are
# skipped when their programs are unchanged since their last passing run, so a second
# ./test.sh with nothing changed is quick.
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

# fingerprint FILE...: one line naming the exact contents of the given files.
fingerprint() { cat "$@" | sha256sum | cut -d' ' -f1; }

configure_and_build build -DDORVESSA_WERROR=ON
(cd "$top/build" && ctest --output-on-failure --parallel "$(nproc)")

echo "== the Debian package"
"$top/tests/packaging/check-deb.sh" "$top/build"

echo "== pure libraries under address and undefined-behaviour sanitizers"
# Built with clang when present, so both compilers see the pure code under -Werror.
compiler=()
command -v clang++ >/dev/null && compiler=(-DCMAKE_CXX_COMPILER=clang++)
configure_and_build build-sanitize -DDORVESSA_WERROR=ON -DDORVESSA_SANITIZE=ON \
  -DDORVESSA_GUI=OFF -DDORVESSA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug "${compiler[@]}"
mapfile -t programs < <(find "$top/build-sanitize" -type f -perm -u+x -name 'test_*' | sort)
stamp="$top/build-sanitize/passed.stamp"
print=$(fingerprint "${programs[@]}" "$top/build-sanitize/CTestTestfile.cmake")
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$print" ]; then
  echo "unchanged since the last passing run"
else
  (cd "$top/build-sanitize" && ctest --output-on-failure --parallel "$(nproc)" -L pure)
  echo "$print" >"$stamp"
fi

if command -v clang++ >/dev/null; then
  echo "== fuzz targets"
  configure_and_build build-fuzz -DDORVESSA_WERROR=ON -DDORVESSA_FUZZ=ON -DDORVESSA_GUI=OFF \
    -DDORVESSA_TESTS=OFF -DDORVESSA_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
  seconds=${DORVESSA_FUZZ_SECONDS:-20}
  while read -r target; do
    [ -n "$target" ] || continue
    exe=$(find "$top/build-fuzz/fuzz" -type f -name "$target" -perm -u+x | head -n 1)
    corpus="$top/build-fuzz/corpus/$target"
    stamp="$top/build-fuzz/$target.stamp"
    mkdir -p "$corpus"
    seeds=()
    [ -d "$top/fuzz/corpus/$target" ] && seeds=("$top/fuzz/corpus/$target")
    print=$(fingerprint "$exe")
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$print" ]; then
      echo "-- $target: unchanged since its last clean run"
      continue
    fi
    echo "-- $target (${seconds}s)"
    if ! "$exe" -max_total_time="$seconds" -print_final_stats=0 \
        -artifact_prefix="$top/build-fuzz/$target-" "$corpus" "${seeds[@]}" \
        >"$top/build-fuzz/$target.log" 2>&1; then
      tail -n 40 "$top/build-fuzz/$target.log"
      echo "fuzz target $target failed"
      exit 1
    fi
    tail -n 1 "$top/build-fuzz/$target.log"
    echo "$print" >"$stamp"
  done <"$top/build-fuzz/fuzz-targets.txt"
fi
