#!/usr/bin/env bash
# Fails when a source file includes from a layer above its own. The layers, lowest first:
#   engine < shell/base < services < economy < story < wardrobe, minigames, dogcare
#          < shell (the game manager, scenes, sound, developer panel) < content < app
# A folder may include its own layer and the layers listed for it below; folders of one rank
# (wardrobe, minigames, dogcare) do not include each other. Inside the engine, the dialogue
# runtime (engine/dialogue) knows no interface: engine/ui and the dialogue's standard
# interface (engine/dialogueui) are above it. Tests and benchmarks may include anything.
# Usage: check_layers.sh [ROOT] (default: the repository), or --self-test.
set -euo pipefail

# Folder -> the folders it may include from.
engine="engine engine/dialogue engine/ui"
declare -A allowed=(
    [engine/dialogue]="engine engine/dialogue"
    [engine/ui]="$engine"
    [engine]="$engine"
    [shell/base]="$engine shell/base"
    [services]="$engine shell/base services"
    [economy]="$engine shell/base services economy"
    [story]="$engine shell/base services economy story"
    [wardrobe]="$engine shell/base services economy story wardrobe"
    [minigames]="$engine shell/base services economy story minigames"
    [dogcare]="$engine shell/base services economy story dogcare"
    [shell]="$engine shell/base services economy story wardrobe minigames dogcare shell"
    [content]="$engine shell/base services economy story wardrobe minigames dogcare shell content"
    [app]="$engine shell/base services economy story wardrobe minigames dogcare shell content app"
)

# The layer of a path: the sub-layers first, else its first folder.
layer_of() {
    case "$1" in
        shell/base/*) echo shell/base ;;
        engine/dialogue/*) echo engine/dialogue ;;
        engine/ui/* | engine/dialogueui/*) echo engine/ui ;;
        */*) echo "${1%%/*}" ;;
        *) echo "" ;;
    esac
}

check() {
    local root="$1" faults=0 file line target from to
    cd "$root"
    while IFS=: read -r file line target; do
        from=$(layer_of "$file")
        to=$(layer_of "$target")
        [[ -n "${allowed[$from]+x}" && -n "${allowed[$to]+x}" ]] || continue
        if [[ " ${allowed[$from]} " != *" $to "* ]]; then
            echo "$file:$line includes $target, from $to, a layer $from may not use"
            faults=$((faults + 1))
        fi
    done < <(grep -rnoE --include='*.h' --include='*.cpp' '^#include "[^"]+"' \
                 "${!allowed[@]}" 2>/dev/null | sed -E 's/#include "([^"]+)"$/\1/' | sort -u)
    if ((faults > 0)); then
        echo "$faults include(s) run upward between layers"
        return 1
    fi
}

self_test() {
    local tree
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' RETURN
    mkdir -p "$tree/engine/core" "$tree/engine/dialogue" "$tree/shell/base" "$tree/story"
    printf '#include "engine/core/A.h"\n#include "story/B.h"\n' > "$tree/engine/core/A.h"
    printf '#include "engine/core/A.h"\n#include "engine/dialogueui/E.h"\n' \
        > "$tree/engine/dialogue/E.cpp"
    printf '#include "shell/GameManager.h"\n' > "$tree/shell/base/C.cpp"
    printf '#include "shell/base/C.h"\n#include "economy/D.h"\n' > "$tree/story/B.h"
    local report
    if report=$(check "$tree"); then
        echo "self-test: upward includes were not found"
        return 1
    fi
    local expected="engine/core/A.h:2 includes story/B.h, from story, a layer engine may not use
engine/dialogue/E.cpp:2 includes engine/dialogueui/E.h, from engine/ui, a layer engine/dialogue may not use
shell/base/C.cpp:1 includes shell/GameManager.h, from shell, a layer shell/base may not use
3 include(s) run upward between layers"
    if [[ "$report" != "$expected" ]]; then
        printf 'self-test: unexpected report:\n%s\n' "$report"
        return 1
    fi
}

if [[ "${1:-}" == "--self-test" ]]; then
    self_test
else
    check "${1:-$(dirname "$0")/..}"
fi
