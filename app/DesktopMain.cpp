#include "app/Application.h"
#include "app/automation/front/CommandLineFront.h"
#include "platform/LargePageHeap.h"

int main(int argc, char* argv[]) {
    // Before the heap fills: the product database alone takes tens of megabytes at start.
    PlaceHeapOnLargePages();
    // The command line's calls, the worksheet check and the automation service run without the
    // main window.
    if (const std::optional<int> handled = RunAutomationFront(argc, argv))
        return *handled;
    return RunCalvix(argc, argv);
}
