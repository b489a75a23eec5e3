#!/bin/sh
# The automation service started by the session bus from the activation file that
# "calvix --regserver" writes: a bus of its own (dbus-run-session) whose service folder is below
# a temporary XDG_DATA_HOME, and the test ServiceActivation of the test executable ($1) on it.
# Exit 77 (skipped) without dbus-run-session.
set -eu
command -v dbus-run-session >/dev/null 2>&1 || exit 77
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/data" "$folder/config" "$folder/runtime"
chmod 0700 "$folder/runtime"
export XDG_DATA_HOME="$folder/data" XDG_CONFIG_HOME="$folder/config" XDG_RUNTIME_DIR="$folder/runtime"
export CALVIX_ACTIVATION_DATA_HOME="$folder/data"
# Without a bus session the activated service would wait for nothing: it ends with the bus.
exec dbus-run-session -- "$1" --gtest_filter='ServiceActivation.*'
