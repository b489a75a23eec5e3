#include "app/Application.h"
#include "platform/LargePageHeap.h"

int main(int argc, char* argv[]) {
    // Before the heap fills: the product database alone takes tens of megabytes at start.
    PlaceHeapOnLargePages();
    return RunCalvix(argc, argv);
}
