#!/usr/bin/env bash
# check-deb.sh BUILD_DIR: makes the .deb of a built tree with CPack, checks its file list and
# control data, unpacks it into a temporary root, starts the unpacked game once (its first
# start copies the initial club files from the unpacked share/dorvessa4) and renders every
# screen with the unpacked dorvessa4-shot. Nothing in the programs names the build tree.
# Skips (status 0, one line) when a packaging tool is missing; a fault of the package fails.
set -euo pipefail
build=$(cd "${1:?usage: check-deb.sh BUILD_DIR}" && pwd)

for tool in cpack dpkg-deb dpkg-shlibdeps file; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP packaging check: $tool is not installed"
    exit 0
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL packaging check: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
deb=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack wrote no .deb"
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KB)"

# Files: every program, the whole data folder, the desktop files, the unit; nothing else.
dpkg-deb -c "$deb" | awk '{print $6}' | sed -e 's|^\./|/|' -e 's|/$||' | sort >"$work/files"
expected=(
  /usr/bin/dorvessa4 /usr/bin/dorvessa-bot /usr/bin/dorvessa4-service /usr/bin/dorvessa4-shot
  /usr/bin/dorvessa-sim
  /usr/share/dorvessa4/Dorvessa4.clb /usr/share/dorvessa4/Dorvessa4.net
  /usr/share/dorvessa4/help/en.html /usr/share/dorvessa4/help/help.css
  /usr/share/applications/org.dorvessa.Dorvessa4.desktop
  /usr/share/metainfo/org.dorvessa.Dorvessa4.metainfo.xml
  /usr/lib/systemd/system/dorvessa4-service.service
  /usr/share/man/man6/dorvessa4.6.gz /usr/share/man/man6/dorvessa-bot.6.gz
  /usr/share/man/man6/dorvessa-sim.6.gz /usr/share/man/man1/dorvessa4-shot.1.gz
  /usr/share/man/man8/dorvessa4-service.8.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/org.dorvessa.Dorvessa4.png")
done
for library in "$build"/data/*.dll; do
  [ -e "$library" ] && expected+=("/usr/share/dorvessa4/$(basename "$library")")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" "$work/files" || fail "the package lacks $path"
done
stray=$(grep -vE '^/?$|^/usr(/|$)' "$work/files" || true)
[ -z "$stray" ] || fail "files outside /usr: $stray"
! grep -qE '/stage(/|$)|Dorvessa4Own\.zip' "$work/files" || fail "the asset build's stage is packed"

# Control data: name, section, the libraries the programs link and what they load at run time.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = dorvessa-quartet ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
depends=$(field Depends)
for dep in libqt6widgets6 libqt6multimedia6 libqt6sql6 libzip4 libgif7 libcurl4 libsodium23 \
    libfluidsynth3 libqt6sql6-sqlite gstreamer1.0-plugins-good fonts-liberation2 \
    fonts-wqy-microhei timgm6mb-soundfont; do
  pattern="(^|[ ,|])$dep([ ,(|]|\$)"
  [[ "$depends" =~ $pattern ]] || fail "Depends lacks $dep: $depends"
done
[[ "$(field Recommends)" == *pulseaudio* ]] || fail "Recommends lacks pulseaudio"
# No maintainer script: removing the package cannot touch a player's files.
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
  [ ! -e "$work/control/$script" ] || fail "the package has a $script script"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
grep -qx 'ExecStart=/usr/bin/dorvessa4-service .*--listen ${DORVESSA_LISTEN} .*' \
  "$root/usr/lib/systemd/system/dorvessa4-service.service" || fail "the unit's ExecStart"
grep -qx 'Environment=DORVESSA_LISTEN=127.0.0.1:[0-9]*' \
  "$root/usr/lib/systemd/system/dorvessa4-service.service" || fail "the unit is not on loopback"
if grep -rlF "$build" "$root/usr/bin" >"$work/refs"; then
  fail "installed programs name the build tree: $(cat "$work/refs")"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/org.dorvessa.Dorvessa4.metainfo.xml" \
    >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "AppStream data"; }
else
  echo "appstreamcli is not installed: AppStream data not validated"
fi

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/org.dorvessa.Dorvessa4.desktop" ||
    fail "the desktop entry"
else
  echo "desktop-file-validate is not installed: desktop entry not validated"
fi

# The unpacked game's first start copies the initial club files from the unpacked
# share/dorvessa4 into the player's folder: proof that it finds its data folder there.
mkdir -p "$work/player"
chmod 700 "$work/player"
(cd "$work" && exec env -i PATH=/usr/bin:/bin HOME="$work/player" XDG_DATA_HOME="$work/player" \
  XDG_RUNTIME_DIR="$work/player" QT_QPA_PLATFORM=offscreen "$root/usr/bin/dorvessa4" \
  >"$work/game.log" 2>&1) &
game=$!
club="$work/player/qel/dorvessa4"
for _ in $(seq 200); do
  [ -s "$club/Dorvessa4.clb" ] && [ -s "$club/Dorvessa4.net" ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
sleep 0.5
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
for name in Dorvessa4.clb Dorvessa4.net; do
  cmp -s "$club/$name" "$root/usr/share/dorvessa4/$name" ||
    { tail -n 20 "$work/game.log"; fail "the unpacked game did not copy $name from its data folder"; }
done

# The unpacked renderer must find its libraries in the unpacked share/dorvessa4.
mkdir -p "$work/home" "$work/shots"
chmod 700 "$work/home"
if ! (cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/home" \
      XDG_RUNTIME_DIR="$work/home" QT_QPA_PLATFORM=offscreen \
      timeout 240 "$root/usr/bin/dorvessa4-shot" "$work/shots" >"$work/shot.log" 2>&1); then
  tail -n 20 "$work/shot.log"
  fail "the unpacked dorvessa4-shot failed"
fi
for shot in title-1 menu-1 table-1; do
  file "$work/shots/$shot.png" | grep -q 'PNG image data' || fail "no $shot.png from the package"
done
echo "packaging check passed: $(wc -l <"$work/files") paths, $(find "$work/shots" -name '*.png' | wc -l) pictures from the unpacked renderer"
