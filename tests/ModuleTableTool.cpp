// Prints the module table, a module a line: its "Modules" label, shortcut letter, window title,
// width and height, tab-separated; for the end-to-end scripts, which go through every module.
#include <cstdio>

#include "window/ModuleTable.h"

int main() {
  for (const ModuleRow& row : ModuleTable())
    std::printf("%s\t%c\t%s\t%g\t%g\n", row.label, row.shortcut, row.title, double(row.width), double(row.height));
}
