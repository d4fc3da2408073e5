# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the two harnesses, scripts/real-window.sh and scripts/wayland.sh: the lines of
# `window_facts places`, read from standard input into the arrays below.
#   by control name: "left top width height", and the caption;
#   by "row column": the cell's name;
#   by the name texts.h gives it: a title.
# A line may end in a carriage return, as a Windows window_facts writes it.

# shellcheck disable=SC2034
declare -A places=() captions=() holes=() titles=()

read_window_places() {
  local line name rest left top width height caption
  while IFS= read -r line; do
    line=${line%$'\r'}
    name=${line%% *} rest=${line#* }
    case "$name" in
      title) titles[${rest%% *}]=${rest#* } ;;
      hole) holes[${rest% *}]=${rest##* } ;;
      *)
        read -r left top width height caption <<<"$rest"
        places[$name]="$left $top $width $height"
        captions[$name]=$caption
        ;;
    esac
  done
  [ -n "${titles[Form1]:-}" ] || fail "window_facts printed no window"
}
