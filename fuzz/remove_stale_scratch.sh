#!/bin/sh
# Removes the scratch folders that fuzz targets and tests left behind when
# they died (a finding aborts them): the folders nbl-scratch.PID.XXXXXX of this
# user under /dev/shm, $TMPDIR and /tmp whose process is gone. The folder of
# a process still running, another fuzzer's for one, is kept.
for parent in /dev/shm "${TMPDIR:-/tmp}" /tmp; do
  for dir in "$parent"/nbl-scratch.*.*; do
    [ -d "$dir" ] && [ -O "$dir" ] || continue
    pid=${dir##*/nbl-scratch.}
    pid=${pid%%.*}
    case $pid in '' | *[!0-9]*) continue ;; esac
    [ -d "/proc/$pid" ] || kill -0 "$pid" 2>/dev/null || rm -rf "$dir"
  done
done
