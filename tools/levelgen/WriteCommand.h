#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace levelgen {

/// The generator's command line: `levelgen [content folder]` writes every generated file into the
/// folder (the project's own when none is named); `--help` prints the usage. What was written goes
/// to `out`, each fault to `err` as one line. Returns the process's exit status: 0 when every file
/// was written whole, 1 when a file could not be, 2 for a command line it does not understand.
int RunWriteCommand(const std::vector<std::string>& arguments, const std::string& defaultContent, std::ostream& out,
                    std::ostream& err);

}  // namespace levelgen
