#!/bin/sh
# Stands in for the application in the launch tests: records how many
# arguments it got and each one on a line, when asked to the files it holds
# open into FV_PIPE_TEST_DESCRIPTORS, then, when asked to, waits until the
# test writes to (or closes) the FIFO named by FV_PIPE_TEST_HOLD.
printf '%s\n' "$#" "$@" > "$FV_PIPE_TEST_RECORD"
if [ -n "$FV_PIPE_TEST_DESCRIPTORS" ]; then
    for open in /proc/$$/fd/*; do readlink "$open"; done > "$FV_PIPE_TEST_DESCRIPTORS"
fi
if [ -n "$FV_PIPE_TEST_HOLD" ]; then
    read -r _ < "$FV_PIPE_TEST_HOLD"
fi
exit 0
