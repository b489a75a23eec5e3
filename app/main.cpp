// The program as it is started: the command-line worksheet check runs here on QtCore alone, so
// that a script's or a check's run does not wait for the widget libraries to be loaded; any other
// start is handed to the desktop program beside this one, which takes over the process with the
// same arguments.

#include "app/SapWorksheetCheck.h"
#include "platform/LargePageHeap.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The desktop program's file name, in this program's folder.
constexpr const char* kDesktopProgram = "calvix-desktop";

// This program's folder with a trailing slash; empty when it cannot be read.
std::string OwnFolder() {
    std::string path(4096, '\0');
    const ssize_t size = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (size <= 0)
        return {};
    path.resize(static_cast<std::size_t>(size));
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--sap-worksheet") == 0) {
        // Before the heap fills: the product database alone takes megabytes.
        PlaceHeapOnLargePages();
        return RunSapWorksheetCheckProcess(argc, argv);
    }
    const std::string desktop = OwnFolder() + kDesktopProgram;
    execv(desktop.c_str(), argv);
    std::fprintf(stderr, "Cannot start %s: %s\n", desktop.c_str(), std::strerror(errno));
    return 127;
}
