#!/usr/bin/env bash
# Lists every #include that runs against the order of the game's folders.
#
# The rules' folders stand in the order core < flight < planets < fleet: a
# file may include from its own folder and the folders before it. The
# screens (*/screens/) stand over all the rules and may include any of
# them; among themselves they keep the same order. No rule includes a
# screen. The conductor (core/GameTick.cpp, core/GameStart.cpp), the
# context (core/Game.h) and the program's entry (core/main.cpp), which gather
# every folder by design, are left out.
#
# Prints one "file: included header" line per include against the order and
# the count last; exits 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

exempt=" core/GameTick.cpp core/GameStart.cpp core/Game.h core/main.cpp "

rank() {
    case "$1" in
    core) echo 0 ;;
    flight) echo 1 ;;
    planets) echo 2 ;;
    fleet) echo 3 ;;
    *) echo -1 ;;
    esac
}

count=0
while IFS= read -r file; do
    [[ "$exempt" == *" $file "* ]] && continue
    from=${file%%/*}
    from_rank=$(rank "$from")
    from_screen=0
    [[ "$file" == */screens/* ]] && from_screen=1
    while IFS= read -r header; do
        to=${header%%/*}
        to_rank=$(rank "$to")
        ((to_rank < 0)) && continue
        to_screen=0
        [[ "$header" == */screens/* ]] && to_screen=1
        against=0
        if ((to_screen && !from_screen)); then
            against=1 # a rule includes a screen
        elif ((to_screen == from_screen && to_rank > from_rank)); then
            against=1 # a later folder of the same layer
        fi
        if ((against)); then
            echo "$file: $header"
            count=$((count + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find core flight planets fleet -name '*.h' -o -name '*.cpp' | sort)

echo "$count includes against the folder order"
((count == 0))
