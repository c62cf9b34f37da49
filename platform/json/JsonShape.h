#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What is wrong with the shape of a JSON text, found by one scan before it is parsed; empty when
/// nothing is. The scan catches what the parser would let through or choke on: brackets nested
/// deeper than `maxDepth` (the parsed values are copied and freed recursively), a key given twice
/// in one object (the parser keeps the last silently, so two readings of a file could differ),
/// and a NUL byte (the parser stops there and ignores the text after it).
std::string JsonShapeProblem(std::string_view text, int maxDepth);

}  // namespace platform
