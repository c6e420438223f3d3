/*
 * Starts the viewer with the program's arguments and returns its exit code.
 */
#include "ui/frame/viewer.h"

int main(int argc, char** argv) {
    return morvek::ui::RunViewer(argc, argv);
}
