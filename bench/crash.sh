#!/usr/bin/env bash
# Crash test: a child process writes the player's files over and over (history files of growing
# size, the account list, the settings store, adds and deletes of accounts) and is killed with
# SIGKILL at a random moment, over a thousand times in all. After every kill each file must be
# the complete old or the complete new version and pass its check.
# Usage: bench/crash.sh BUILD_DIR   (scripts/bench passes it; CRASH_SEED repeats a run)
set -euo pipefail
build_dir=${1:?usage: crash.sh BUILD_DIR}
child=$build_dir/bench/crash_child
[ -x "$child" ] || { echo "crash: $child is missing; build first" >&2; exit 1; }

seed=${CRASH_SEED:-$$}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One scenario: setup, then kills at random moments between LO and HI ms after the child started
# (it needs about 15 ms to start, the history child longer to build its lines), with a check after
# each. Prints the sums of the check lines, the kills and the child failures.
scenario() {
    local kind=$1 kills=$2 lo=$3 hi=$4 dir=$work/$1 i pid rc us failures=0
    RANDOM=$((seed + ${#kind}))
    mkdir -p "$dir"
    "$child" setup "$kind" "$dir"
    for ((i = 0; i < kills; i++)); do
        "$child" run "$kind" "$dir" &
        pid=$!
        us=$((lo * 1000 + RANDOM * (hi - lo) * 1000 / 32768))
        sleep "$(printf '%d.%06d' $((us / 1000000)) $((us % 1000000)))"
        kill -KILL "$pid" 2>/dev/null || true
        rc=0
        wait "$pid" 2>/dev/null || rc=$?
        if [ "$rc" -ne 137 ]; then
            echo "crash: $kind child ended by itself (status $rc)" >&2
            failures=$((failures + 1))
        fi
        "$child" check "$kind" "$dir" >>"$dir/checks" 2>>"$dir/problems" || failures=$((failures + 1))
    done
    awk -v kind="$kind" -v kills="$kills" -v failures="$failures" '
        { c += $2; l += $4; d += $6; m += $8; o += $10; a += $12; s += $14; t += $16; if ($8 + $10 > 0) dis++ }
        END { printf "%s %d %d %d %d %d %d %d %d %d %d %d\n", kind, kills, c, l, d, m, o, a, dis, s, t, failures }
    ' "$dir/checks"
}

start=$(date +%s%N)
scenario history 300 25 250 >"$work/history.sum" &
scenario profile 250 10 60 >"$work/profile.sum" &
scenario registry 250 10 60 >"$work/registry.sum" &
scenario accounts 300 10 60 >"$work/accounts.sum" &
wait
# The database's scenario alone: its child starts with a load of 10,000 games.
scenario database "${CRASH_DATABASE_KILLS:-500}" 60 700 >"$work/database.sum"
elapsed_ms=$((($(date +%s%N) - start) / 1000000))

echo "seed $seed"
status=0
cat "$work"/{history,profile,registry,accounts,database}.sum | awk -v secs="$((elapsed_ms / 1000)).$((elapsed_ms % 1000 / 100))" '
    {
        printf "%-9s %4d kills (%d during a save), %5d files checked, %d lost", $1, $2, $5, $3, $4
        if ($1 == "accounts")
            printf "; list and files disagreed after %d kills: %d listed without a file, %d files without an entry (%d taken back by adding the name, %d unreachable)", $9, $6, $7, $8, $7 - $8
        if ($10) printf "; %d temporary files left by the kills, %d of them still there after the next start", $10, $11
        if ($12) printf "; %d child failures", $12
        printf "\n"
        k += $2; c += $3; l += $4; f += $12
    }
    END {
        printf "total     %4d kills, %d files checked, %d files lost, %s s\n", k, c, l, secs
        exit (l > 0 || f > 0)
    }' || status=1

# The first lines the checks wrote about lost files, if any.
for kind in history profile registry accounts database; do
    grep -s "lost" "$work/$kind/problems" | head -5 || true
done
exit $status
