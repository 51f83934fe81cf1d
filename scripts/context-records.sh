#!/usr/bin/env bash
# Lists every header reachable from core/Game.h that declares a function
# taking the game (Game&): under the context sit records only, so the
# context never depends on a rule.
#
# Prints one "header: line" per such declaration and the count last; exits
# 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A seen=()
queue=(core/Game.h)
while ((${#queue[@]})); do
    header=${queue[0]}
    queue=("${queue[@]:1}")
    [[ -n "${seen[$header]:-}" || ! -f "$header" ]] && continue
    seen[$header]=1
    while IFS= read -r included; do
        queue+=("$included")
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$header")
done

count=0
for header in $(printf '%s\n' "${!seen[@]}" | sort); do
    [[ "$header" == core/Game.h ]] && continue
    while IFS= read -r line; do
        echo "$header: $line"
        count=$((count + 1))
    done < <(sed 's://.*::' "$header" | grep -E '\bGame[[:space:]]*&' || true)
done

echo "$count rules declared under core/Game.h (${#seen[@]} headers)"
((count == 0))
