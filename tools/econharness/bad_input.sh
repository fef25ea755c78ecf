#!/bin/sh
# Bad command lines: each must exit with its code and name what was wrong.
# Usage: bad_input.sh ECONHARNESS
tool="$1"
fails=0
check() {
    want="$1" name="$2"
    shift 2
    out=$("$tool" "$@" 2>&1)
    got=$?
    case "$out" in
        *"$name"*) named=yes ;;
        *) named=no ;;
    esac
    if [ "$got" != "$want" ] || [ "$named" != yes ]; then
        echo "FAIL: $* -> exit $got (want $want), output: $out"
        fails=$((fails + 1))
    fi
}
check 2 --seeds --seeds 1-x
check 2 --seeds --seeds 9-3
check 2 --seeds --seeds 1-2,x
check 2 --seed --seed twelve
check 2 --actions --actions 0
check 2 --frobnicate --frobnicate
check 2 --fault --fault nope
check 2 --kills --kills 3
check 1 /proc/econharness-nowhere --data /proc/econharness-nowhere --seed 1 --actions 1
check 1 /nonexistent-starhold --soak /nonexistent-starhold --kills 1
echo "bad input: $fails failed"
[ "$fails" -eq 0 ]
