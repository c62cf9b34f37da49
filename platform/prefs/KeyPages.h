#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace platform {

/// A stored number as a page holds it: a whole number or, when another program wrote one, a real.
using PageNumber = std::variant<int64_t, double>;

/// The key cells found straight on the pages of a store file that SQLite cannot walk whole (a
/// damaged inner page of the key table hides every page below it): every page of the key table,
/// read in its latest committed copy (the log's, when the log holds one), pages on the free list
/// left out. A key found on two pages with different numbers is left out too, since which copy
/// is newer cannot be told. Cells that do not look like a key and a number are skipped, and a
/// file whose header does not carry `applicationId` gives nothing.
std::map<std::string, PageNumber> ReadKeyPages(const std::filesystem::path& file, int32_t applicationId);

}  // namespace platform
