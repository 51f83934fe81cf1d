#!/usr/bin/env bash
# Holds the code to the shape docs/ARCHITECTURE.md describes: the includes
# that cross the folders' order are exactly those its table names, and no
# rule is declared under the context. Run by the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

found=$(bash scripts/include-order.sh | grep -v ' includes against the folder order$' | sort || true)
named=$(sed -n 's/^| `\([^`]*\)` → `\([^`]*\)` |.*/\1: \2/p' docs/ARCHITECTURE.md | sort)
if [[ "$found" != "$named" ]]; then
    echo "Includes against the folder order differ from those docs/ARCHITECTURE.md names."
    diff <(echo "$named") <(echo "$found") | sed 's/^</named only:/; s/^>/found only:/' | grep -E '^(named|found) only' || true
    exit 1
fi
bash scripts/context-records.sh
