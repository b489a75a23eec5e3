#pragma once

#include <QString>

// Stand-ins for the shell's special folders. Every folder is returned without
// a trailing separator.
namespace ProgramFolders {

// Folder of the running executable.
QString ExecutableFolder();

// Folder of the program's shipped data files: $CALVIX_DATA_DIR when set, else
// the installed share/calvix beside the executable's prefix, else the data/
// folder of the source tree (for runs from the build tree).
QString ProgramDataFolder();

// The machine-wide application-data folder (the shared settings and data of
// the maker live below it). On this platform: $XDG_DATA_HOME.
QString AllUsersAppDataFolder();

// The current user's application-data folder. On this platform:
// $XDG_CONFIG_HOME.
QString UserAppDataFolder();

} // namespace ProgramFolders
