// Writes levels 2 to the build list's last, the moving hazards' templates and the extra road
// pieces into a content folder (by default the project's own): levelgen [content folder]
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelgen/WriteCommand.h"

int main(int argc, char** argv) {
    return levelgen::RunWriteCommand(std::vector<std::string>(argv + 1, argv + argc), CURVED_CONTENT_DIR, std::cout, std::cerr);
}
