#!/usr/bin/env bash
# Validates the desktop integration files of desktop/: the desktop entry (desktop-file-validate),
# the MIME package (update-mime-database into a temporary folder, then xdg-mime query filetype of
# a project file there by its name, of a template by its name, and of a project file without an
# extension by its signature line) and the AppStream metainfo (appstreamcli validate --no-net).
# Usage: check-desktop-files.sh DESKTOP_FOLDER EXAMPLE_PROJECT_FILE. Exits 77 (skipped) when a
# tool is missing; scripts/setup.sh installs them.
set -euo pipefail
desktop="$1"
example="$2"
id=org.calvix.Calvix

for tool in desktop-file-validate update-mime-database xdg-mime gio appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done

desktop-file-validate "$desktop/$id.desktop"
grep -qx 'Exec=calvix %F' "$desktop/$id.desktop"
appstreamcli validate --no-net "$desktop/$id.metainfo.xml"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$desktop/$id.xml" "$work/mime/packages/"
update-mime-database "$work/mime"
cp "$example" "$work/project.CXP"
cp "$example" "$work/template.CXT"
cp "$example" "$work/no-extension"
status=0
for check in "project.CXP application/x-calvix-project" \
             "template.CXT application/x-calvix-template" \
             "no-extension application/x-calvix-project"; do
    read -r file expected <<<"$check"
    # xdg-mime asks gio under GNOME, which reads the shared-mime-info database of XDG_DATA_DIRS.
    got="$(env XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$work" XDG_DATA_DIRS="$work" \
        xdg-mime query filetype "$work/$file")"
    if [ "$got" != "$expected" ]; then
        echo "$file: xdg-mime gives \"$got\", expected \"$expected\""
        status=1
    fi
done
exit $status
