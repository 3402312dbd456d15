#!/bin/sh
# Screenshots of every baked map: one at the start of a game and one well into a game the bot
# plays on a later level of that map with the clock kept running, so the slime is big. Needs
# xvfb-run.
#   tools/shots/mapshots.sh OUT_DIR [BUILD_DIR]     (BUILD_DIR default: build/dev)
set -eu
if [ $# -lt 1 ]; then
    echo "usage: $0 OUT_DIR [BUILD_DIR]" >&2
    exit 2
fi
out=$1
build=${2:-build/dev}
game="$build/slimefeast"
maps="$build/resources/Maps"
[ -x "$game" ] || { echo "no game at $game: build first" >&2; exit 2; }
[ -d "$maps" ] || { echo "no baked maps in $maps" >&2; exit 2; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shot NAME SECONDS OPTIONS...: a fresh save, the bot on, SECONDS of play, then the picture.
# Past the game's own time the clock gets 10 minutes more once the game runs.
shot() {
    name=$1 seconds=$2
    shift 2
    rm -rf "$work/save"
    if [ "$seconds" -gt 25 ]; then
        printf 'autoplay on\nwait 2\naddtime 600\nwait %s\nscreenshot %s/%s.png\n' "$((seconds - 2))" "$out" "$name"
    else
        printf 'autoplay on\nwait %s\nscreenshot %s/%s.png\n' "$seconds" "$out" "$name"
    fi > "$work/shot.script"
    # Frames of 0.05 s of game time, as the balance report plays: a long game draws a sixth of the
    # frames it would at the default step.
    if xvfb-run -a -s "-screen 0 600x1200x24" "$game" --size 540x1170 --save-dir "$work/save" --fixed-dt 0.05 \
        --script "$work/shot.script" "$@" > "$work/log" 2>&1; then
        echo "$out/$name.png"
    else
        echo "failed: $name ($*)" >&2
        tail -3 "$work/log" >&2
    fi
}

for file in "$maps"/*.json; do
    map=$(basename "$file" .json)
    case $map in
    Map_Tutorial)
        shot "${map}_start" 1 --scene TutorialPlay
        shot "${map}_mid" 20 --scene TutorialPlay ;;
    Map_[0-9]*)
        k=${map#Map_}
        first=$((2 * k + 1))
        later=$((2 * k + 2))
        [ "$later" -gt 9 ] && later=9
        [ "$first" -gt 9 ] && first=9
        shot "${map}_start" 1 --level "$first"
        shot "${map}_mid" 90 --level "$later" ;;
    *)
        shot "${map}_start" 1 --map "$map"
        shot "${map}_mid" 20 --map "$map" ;;
    esac
done
