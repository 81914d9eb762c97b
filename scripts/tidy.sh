#!/usr/bin/env bash
# clang-tidy, configured by .clang-tidy, over the program's own sources (src, tools, bench) in
# the compile database of an already built tree. Prints nothing and succeeds when there is no
# warning. Usage: scripts/tidy.sh [build-folder] [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc)}
mkdir -p "$build/tidy"
# Without GCC's precompiled header: clang would take cmake_pch.hxx.gch for a PCH of its own and
# stop with "not a valid precompiled PCH file". Generated sources (moc, rcc) are left out.
/usr/bin/python3 - "$build" <<'PY'
import json, os, re, sys
build = sys.argv[1]
root = os.path.realpath(".")
pch = re.compile(r" -include \S*cmake_pch\.hxx| -Winvalid-pch")
def ours(f):
    rel = os.path.relpath(os.path.realpath(f), root)
    return rel.split(os.sep)[0] in ("src", "tools", "bench")
db = [dict(e, command=pch.sub("", e["command"]))
      for e in json.load(open(os.path.join(build, "compile_commands.json"))) if ours(e["file"])]
json.dump(db, open(os.path.join(build, "tidy", "compile_commands.json"), "w"), indent=1)
with open(os.path.join(build, "tidy", "files"), "w") as files:
    files.write("\n".join(sorted({e["file"] for e in db})) + "\n")
PY
if ! xargs -a "$build/tidy/files" -P "$jobs" -n 1 \
        clang-tidy -p "$build/tidy" --quiet --warnings-as-errors='*' \
        --extra-arg=-Wno-unknown-warning-option >"$build/tidy/log" 2>&1; then
    grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$build/tidy/log" >&2
    echo "clang-tidy: see above (full log: $build/tidy/log)" >&2
    exit 1
fi
