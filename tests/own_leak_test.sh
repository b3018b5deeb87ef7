#!/bin/sh
# The sanitizer build still reports a leak of our own: its program must fail with the report.
# Usage: own_leak_test.sh <own_leak>
if output=$(ASAN_OPTIONS=detect_leaks=1 "$1" 2>&1); then
    echo "a leak of our own went unreported"
    exit 1
fi
echo "$output" | grep -q "detected memory leaks" || { echo "$output"; exit 1; }
echo "our own leak is reported"
