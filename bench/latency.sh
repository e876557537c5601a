#!/usr/bin/env bash
# Latency test: `zinkat --latency-test --json` on an Xvfb of its own, 20 warm-up and 300 measured
# trials of Zinkat's field and of a bare widget, alternating. Prints the JSON line (figures in ms)
# and the two ratios the field is held to: p50 and p99 within 1.1 times the bare widget's.
# Usage: bench/latency.sh BUILD_DIR   (scripts/bench passes it; LATENCY_TRIALS for another count)
set -euo pipefail
build_dir=${1:?usage: latency.sh BUILD_DIR}
zinkat=$build_dir/zinkat
[ -x "$zinkat" ] || { echo "latency: $zinkat is missing; build first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "latency: Xvfb is missing (scripts/setup installs it)" >&2; exit 1; }

work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it is ready.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "latency: Xvfb did not start" >&2; exit 1; }

json=$(HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work DISPLAY=":$(cat "$work/display")" \
    QT_QPA_PLATFORM=xcb "$zinkat" --latency-test --trials "${LATENCY_TRIALS:-300}" --json)
echo "$json"
# The ratios, read back from the line itself.
echo "$json" | sed -E 's/.*"ratio":\{"p50":([^,]*),"p99":([^}]*)\}.*/field \/ bare widget: p50 \1x, p99 \2x (goal: both within 1.1x)/'
