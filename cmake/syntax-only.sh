#!/bin/sh
# Compile launcher of the header check: the compiler only parses (diagnostics and the dependency file
# still come out), then an empty object stands for the result so the build sees the check as done.
out=
prev=
for arg in "$@"; do
    [ "$prev" = "-o" ] && out=$arg
    prev=$arg
done
"$@" -fsyntax-only && : >"$out"
