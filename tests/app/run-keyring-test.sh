#!/bin/sh
# Runs the settings' keyring test (SettingsKeyring.*) of the test executable $1 against a fresh,
# unlocked gnome-keyring in a private D-Bus session. Exit 77 (skipped) without gnome-keyring or
# dbus-run-session.
set -eu
if [ "${CALVIX_IN_KEYRING_SESSION:-}" != 1 ]; then
    command -v dbus-run-session >/dev/null 2>&1 || exit 77
    command -v gnome-keyring-daemon >/dev/null 2>&1 || exit 77
    CALVIX_IN_KEYRING_SESSION=1 exec dbus-run-session -- sh "$0" "$@"
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'calvix-test' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
CALVIX_KEYRING_TEST=1 "$1" --gtest_filter='SettingsKeyring.*'
