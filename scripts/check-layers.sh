#!/usr/bin/env bash
# Fails, naming each include that breaks them, when the sources break the layer rules of
# docs/architecture.md: inside src/core a folder includes only the folders before it in
# the list below (sound/ is a leaf anyone may include), the core includes no Qt and
# nothing outside it, and each part outside the core includes only what it builds on.
set -euo pipefail
cd "$(dirname "$0")/.."

core_order=(numeric panel model dispatch starfield switches systems flight screens)

# What each part of src/ may include besides itself (by folder under src/).
declare -A allowed_of=(
  [record]="core"
  [sim]="core record"
  [app/art]="core"
  [app/audio]=""
  [app/game]="core record app/art app/audio"
  [app/manual]="core record sim app/art app/audio app/game"
)

broken=0
complain() {
  echo "layers: $1" >&2
  broken=$((broken + 1))
}

# One line per include, "FILE:#include X", read in one pass (a process per file is slow).
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]*[>"]'
while IFS= read -r line; do
  file=${line%%:*}
  inc=${line#*:}
  inc=${inc#*include}
  inc=${inc#"${inc%%[<\"]*}"}  # up to the opening < or "
  case "$inc" in
    '<'*) inc="${inc%%>*}>" ;;
    *) inc=${inc#\"} inc="\"${inc%%\"*}\"" ;;
  esac
  rel=${file#src/}
  case "$rel" in
    core/*)
      dir=${rel#core/}
      [[ "$dir" == */* ]] && dir=${dir%%/*} || dir=""  # "" for a file at the core's top
      rank=-1
      for i in "${!core_order[@]}"; do [ "${core_order[$i]}" = "$dir" ] && rank=$i; done
      case "$inc" in
        '<Q'*) complain "$file includes $inc: the core uses the standard library only" ;;
        '"core/sound/'* | '"core/velorim_version.h"' | '"core/'"$dir"/*) ;;
        '"core/'*)
          target=${inc#\"core/}
          target=${target%%/*}
          trank=-1
          for i in "${!core_order[@]}"; do [ "${core_order[$i]}" = "$target" ] && trank=$i; done
          if [ "$rank" -ge 0 ] && [ "$trank" -ge "$rank" ]; then
            complain "$file includes $inc: core/$dir may include only the folders before it (${core_order[*]})"
          fi
          ;;
        '"'*) complain "$file includes $inc: the core includes only itself" ;;
      esac
      ;;
    *)
      [[ "$inc" == '"'* ]] || continue
      part=${rel%%/*}
      if [ "$part" = app ]; then
        part=${rel#app/}
        part="app/${part%%/*}"
      fi
      allowed="$part ${allowed_of[$part]-?}"
      # Programs built beside the game's library: velorim-shot drives the game with the
      # runner's scripts; the manual's window is built with the manual.
      case "$rel" in
        app/game/shot.cpp) allowed="$allowed sim" ;;
        app/game/manual_window.*) allowed="$allowed app/manual ${allowed_of[app/manual]}" ;;
      esac
      path=${inc#\"}
      path=${path%\"}
      ok=0
      for a in $allowed; do [[ "$path" == "$a/"* ]] && ok=1; done
      [ "$ok" = 1 ] || complain "$file includes $inc: $part builds on ${allowed#"$part "} only"
      ;;
  esac
done < <(git ls-files -z 'src/*.cpp' 'src/*.h' 'src/*.def' | xargs -0 grep -HE "$include_re")

if [ "$broken" -gt 0 ]; then
  echo "layers: $broken include(s) break the rules of docs/architecture.md" >&2
  exit 1
fi
echo "layers: every include of src/ keeps to the layers of docs/architecture.md"
