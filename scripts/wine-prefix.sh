# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh
# Sourced by the scripts that run Windows programs under Wine:
#   start_wine_prefix SCRATCH   a fresh 64-bit prefix in SCRATCH/prefix, booted, with the fonts
#                               the window asks for; Wine's server folder and TMPDIR go into
#                               SCRATCH too, so that removing SCRATCH leaves nothing behind
#   stop_wine                   ends every Wine process of the prefix
# When the prefix fails to start, prints Wine's log and exits.
#
# The window's fonts are Windows' own: "MS Sans Serif", drawn with its TrueType twin "Microsoft
# Sans Serif", and "Times New Roman". Debian has neither; Wine takes the fonts fontconfig knows,
# and the Liberation fonts stand in, under the Windows names, for those they share their metrics
# with. "Microsoft Sans Serif" has no twin in Debian: Liberation Sans, Arial's, comes closest, and
# the Linux build draws "MS Sans Serif" with it too. Version 2 of the Liberation fonts
# (fonts-liberation2): Wine draws the "!" of version 1's Liberation Sans at 11 pixels as nothing.
start_wine_prefix() {
  mkdir -p "$1/tmp" || exit 1
  export WINEPREFIX="$1/prefix" TMPDIR="$1/tmp" WINEDEBUG=-all WINEARCH=win64
  # No Mono or Gecko: their installers would ask, and nothing here needs them. No menu builder:
  # it copies every Start-menu entry into the Linux desktop's menus, outside the prefix.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  # The new prefix notes that it has no 32-bit Wine; only a failure is worth showing.
  # wineboot returns while the new prefix's set-up may still run: a program started meanwhile
  # (regedit, below, once in a loaded CI run) can fail to start, so wait for the server to end.
  if ! wine_log=$(DISPLAY='' wineboot --init 2>&1) || ! wineserver -w; then
    echo "$0: Wine could not start a prefix in $WINEPREFIX. Its log:" >&2
    echo "$wine_log" >&2
    exit 1
  fi
  # The prefix's own fonts folder starts empty. Qt's offscreen platform, which the GUI tests use,
  # reads its fonts from there alone: it gets those fontconfig gives the Linux build.
  ln -s /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/liberation2/*.ttf \
    "$WINEPREFIX/drive_c/windows/Fonts/" || exit 1
  cat >"$1/fonts.reg" <<'EOF'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Courier New"="Liberation Mono"
"Microsoft Sans Serif"="Liberation Sans"
"Times New Roman"="Liberation Serif"
EOF
  if ! wine_log=$(DISPLAY='' wine regedit /S "$1/fonts.reg" 2>&1) || ! wineserver -w; then
    echo "$0: Wine could not take the font settings in $WINEPREFIX. Its log:" >&2
    echo "$wine_log" >&2
    exit 1
  fi
}

stop_wine() {
  wineserver -k 2>/dev/null || true
}
