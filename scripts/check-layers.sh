#!/usr/bin/env bash
# Fails, naming each include that breaks them, when the sources break the layer rules of
# docs/architecture.md: inside src/core a folder includes only the folders before it in
# the list below (sound/ is a leaf anyone may include), the core includes no Qt and
# nothing outside it, and each part outside the core includes only what it builds on.
set -euo pipefail
cd "$(dirname "$0")/.."

core_order=(numeric panel model dispatch starfield switches systems flight screens)

# What each part of src/ may include besides itself (by folder under src/).
allowed_outside() {
  case "$1" in
    record) echo "core" ;;
    sim) echo "core record" ;;
    app/art) echo "core" ;;
    app/audio) echo "" ;;
    app/game) echo "core record app/art app/audio" ;;
    app/manual) echo "core record sim app/art app/audio app/game" ;;
    *) echo "?" ;;
  esac
}

broken=0
complain() {
  echo "layers: $1" >&2
  broken=$((broken + 1))
}

while IFS= read -r -d '' file; do
  rel=${file#src/}
  case "$rel" in
    core/*)
      dir=$(cut -d/ -f2 <<<"$rel")
      [ "$dir" = "${rel#core/}" ] && dir=""  # a file at the core's top
      rank=-1
      for i in "${!core_order[@]}"; do [ "${core_order[$i]}" = "$dir" ] && rank=$i; done
      while IFS= read -r inc; do
        case "$inc" in
          '<Q'*) complain "$file includes $inc: the core uses the standard library only" ;;
          '"core/sound/'* | '"core/velorim_version.h"' | '"core/'"$dir"/*) ;;
          '"core/'*)
            target=$(cut -d/ -f2 <<<"${inc#\"}")
            trank=-1
            for i in "${!core_order[@]}"; do [ "${core_order[$i]}" = "$target" ] && trank=$i; done
            if [ "$rank" -ge 0 ] && [ "$trank" -ge "$rank" ]; then
              complain "$file includes $inc: core/$dir may include only the folders before it (${core_order[*]})"
            fi
            ;;
          '"'*) complain "$file includes $inc: the core includes only itself" ;;
        esac
      done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\([<"][^>"]*[>"]\).*/\1/p' "$file")
      ;;
    *)
      part=$(cut -d/ -f1 <<<"$rel")
      [ "$part" = app ] && part="app/$(cut -d/ -f2 <<<"$rel")"
      allowed="$part $(allowed_outside "$part")"
      # Programs built beside the game's library: velorim-shot drives the game with the
      # runner's scripts; the manual's window is built with the manual.
      case "$rel" in
        app/game/shot.cpp) allowed="$allowed sim" ;;
        app/game/manual_window.*) allowed="$allowed app/manual $(allowed_outside app/manual)" ;;
      esac
      while IFS= read -r inc; do
        case "$inc" in
          '"'*)
            path=${inc#\"}
            path=${path%\"}
            ok=0
            for a in $allowed; do [[ "$path" == "$a/"* ]] && ok=1; done
            [ "$ok" = 1 ] || complain "$file includes $inc: $part builds on ${allowed#"$part "} only"
            ;;
        esac
      done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\("[^"]*"\).*/\1/p' "$file")
      ;;
  esac
done < <(git ls-files -z 'src/*.cpp' 'src/*.h' 'src/*.def')

if [ "$broken" -gt 0 ]; then
  echo "layers: $broken include(s) break the rules of docs/architecture.md" >&2
  exit 1
fi
echo "layers: every include of src/ keeps to the layers of docs/architecture.md"
