#!/usr/bin/env bash
# --help-script lists every script command, one a line with its arguments and help, and exits 0.
set -u
binary=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
"$binary" --help-script > "$work/help.txt"
status=$?
[ "$status" -eq 0 ] || { echo "--help-script exited $status" >&2; exit 1; }
commands="scene setting frames seconds press release move tap swipe click key hold pad pad-axis pause resume dump expect screenshot"
for command in $commands; do
  [ "$(grep -cE "^$command( [^ ].*)?  +[^ ]" "$work/help.txt")" -eq 1 ] ||
    { echo "--help-script does not list $command once, with its help" >&2; cat "$work/help.txt" >&2; exit 1; }
done
[ "$(wc -l < "$work/help.txt")" -eq "$(wc -w <<< "$commands")" ] ||
  { echo "--help-script lists more than the commands" >&2; cat "$work/help.txt" >&2; exit 1; }
grep -qE '^swipe C R DIR \[DIST\]  +' "$work/help.txt" || { echo "swipe's arguments are not shown" >&2; exit 1; }
exit 0
