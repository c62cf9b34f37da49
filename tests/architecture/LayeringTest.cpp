/*
 * Compares the quoted includes of the C++ source folders with a table of allowed folder edges kept
 * in docs/architecture.md. The table is parsed into a map, the tree is scanned into a flat list of
 * includes, and the two are matched to give readable messages; a depth-first search looks for
 * cycles in the table. The helpers take their input as arguments, so the same code runs on the
 * real repository and on a small temporary tree or a table written by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

/// Folder -> the folders it may include. Read from the one table in docs/architecture.md.
using LayerTable = std::map<std::string, std::set<std::string>>;

const char* const kTableBegin = "<!-- layers:begin -->";
const char* const kTableEnd = "<!-- layers:end -->";

// Text outside the backticks is ignored, so "`a`, `b`" gives a and b, and a cell without backticks
// gives an empty list.
std::vector<std::string> BacktickedNames(const std::string& cell) {
    std::vector<std::string> names;
    static const std::regex name("`([^`]+)`");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), name); it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1]);
    }
    return names;
}

/// Rows "| `folder` | `allowed`, `allowed` |" between the two markers.
LayerTable ReadLayerTable(const fs::path& document) {
    // A document that cannot be opened ends the loop at once and gives an empty table, which is
    // why the tests check the size of the table before they use it.
    std::ifstream in(document);
    LayerTable table;
    bool inside = false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(kTableBegin) != std::string::npos) inside = true;
        if (line.find(kTableEnd) != std::string::npos) break;
        // rfind with position 0 is a prefix test; it drops heading and separator rows, whose first
        // cell does not start with a backtick.
        if (!inside || line.rfind("| `", 0) != 0) continue;
        // The search starts at 1 to pass the leading bar. In "| `a` | `b` |" it finds index 6, so
        // the first cell lies before it and the allowed names after it.
        const size_t split = line.find('|', 1);
        const auto folder = BacktickedNames(line.substr(0, split));
        if (folder.size() != 1) continue;
        // The row is created before its allowed names are read, so a folder that may include
        // nothing is still known, with an empty set. Two rows for one folder are merged.
        auto& allowed = table[folder.front()];
        for (const auto& name : BacktickedNames(line.substr(split))) allowed.insert(name);
    }
    return table;
}

struct Include {
    std::string file;     // relative to the root, e.g. platform/render/RenderSystem.cpp
    std::string target;   // as written, e.g. platform/input/Input.h
};

// generic_string gives forward slashes on every platform, as the table and the includes are
// written. A path without a folder gives an empty string.
std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

/// Every `#include "…"` of the C++ files below the given top folders.
std::vector<Include> ReadIncludes(const fs::path& root, const std::vector<std::string>& tops, int& filesRead) {
    // Includes in angle brackets do not match, nor does a line that starts with "//". The pattern
    // itself contains a parenthesis followed by a quote, so the raw string needs its own
    // delimiter.
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    filesRead = 0;
    for (const auto& top : tops) {
        // Iterating over a folder that does not exist would throw; the temporary tree below has
        // only one of the top folders.
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            ++filesRead;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (std::regex_search(line, match, quoted)) includes.push_back({file, match[1]});
            }
        }
    }
    return includes;
}

/// One line per include whose folder edge the table lacks, and per folder the table does not name.
std::vector<std::string> FindViolations(const std::vector<Include>& includes, const LayerTable& table) {
    std::vector<std::string> problems;
    std::set<std::string> unknownFolders;
    for (const auto& include : includes) {
        const std::string from = FolderOf(include.file);
        // A bare name is a file of the same folder.
        const std::string to = include.target.find('/') == std::string::npos ? from : FolderOf(include.target);
        // Tested before the table lookup, so an unlisted folder whose files include only one
        // another is not reported.
        if (from == to) continue;
        const auto row = table.find(from);
        if (row == table.end()) {
            // insert tells whether the name is new, so a folder without a row gives one message
            // however many includes it has.
            if (unknownFolders.insert(from).second) {
                problems.push_back("folder " + from + " is not in the table of allowed edges: add its row");
            }
            continue;
        }
        // Edges are not transitive: rows a -> b and b -> c do not allow a -> c.
        if (!row->second.contains(to)) {
            problems.push_back(include.file + " includes \"" + include.target + "\": the edge " + from + " -> " + to +
                               " is not in the table of allowed edges");
        }
    }
    return problems;
}

/// A cycle of the table, as "a -> b -> a", or empty.
std::string FindCycle(const LayerTable& table) {
    std::map<std::string, int> state;  // 1: on the current path, 2: done
    std::vector<std::string> path;
    std::string cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        if (const auto row = table.find(folder); row != table.end()) {
            for (const auto& next : row->second) {
                // operator[] gives 0 for a folder not seen before. That covers names that occur
                // only as allowed folders: they have no row and are done at once.
                if (state[next] == 1) {
                    // The path may lead into the cycle from outside, so the text starts at the
                    // repeated folder and not at the start of the path.
                    auto start = std::find(path.begin(), path.end(), next);
                    for (auto it = start; it != path.end(); ++it) cycle += *it + " -> ";
                    cycle += next;
                    return true;
                }
                if (state[next] == 0 && visit(next)) return true;
            }
        }
        path.pop_back();
        // Nothing reachable from a done folder closes a cycle, so meeting it again by another
        // route is no error.
        state[folder] = 2;
        return false;
    };
    // Each folder is tried as a start, because a cycle need not be reachable from the first one.
    // The sorted map makes the reported cycle the same in every run.
    for (const auto& [folder, allowed] : table) {
        if (state[folder] == 0 && visit(folder)) break;
    }
    return cycle;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += "  " + line + "\n";
    return text;
}

const std::vector<std::string> kCheckedTops{"platform", "game", "splines", "apps"};

TEST(Layering, EveryIncludeOfTheTreeFollowsTheTableOfAllowedEdges) {
    const fs::path root = CURVED_SOURCE_DIR;
    const LayerTable table = ReadLayerTable(root / "docs/architecture.md");
    ASSERT_GT(table.size(), 10u) << "the table between " << kTableBegin << " and " << kTableEnd
                                 << " in docs/architecture.md was not found";
    int filesRead = 0;
    const auto includes = ReadIncludes(root, kCheckedTops, filesRead);
    // Without includes FindViolations has nothing to report and the test would pass, so a wrong
    // root must fail here.
    ASSERT_GT(filesRead, 200) << "the source tree was not found under " << root;
    ASSERT_GT(includes.size(), 500u);
    const auto problems = FindViolations(includes, table);
    EXPECT_TRUE(problems.empty()) << problems.size() << " include(s) break the layers:\n" << Lines(problems);
}

TEST(Layering, TheTableItselfHasNoCycle) {
    const LayerTable table = ReadLayerTable(fs::path(CURVED_SOURCE_DIR) / "docs/architecture.md");
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(FindCycle(table), "") << "the table of allowed edges declares a cycle";
}

// The check on a tree of three files: an upward include is reported with its file and edge, a
// folder missing from the table is reported once, and a downward or same-folder include is not.
TEST(Layering, AnUpwardIncludeAndAnUnlistedFolderAreReported) {
    TempFolder tree;
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((tree.path() / file).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the scan.
        std::ofstream(tree.path() / file) << text;
    };
    write("platform/low/Low.h", "#pragma once\n#include \"platform/high/High.h\"\n#include \"Other.h\"\n");
    write("platform/high/High.h", "#pragma once\n#include \"platform/low/Low.h\"\n");
    write("platform/stray/Stray.cpp", "  #  include \"platform/low/Low.h\"\n#include \"platform/high/High.h\"\n");
    const LayerTable table{{"platform/low", {}}, {"platform/high", {"platform/low"}}};
    int filesRead = 0;
    const auto includes = ReadIncludes(tree.path(), kCheckedTops, filesRead);
    EXPECT_EQ(filesRead, 3);
    EXPECT_EQ(includes.size(), 5u);
    const auto problems = FindViolations(includes, table);
    const std::vector<std::string> expected{
        "folder platform/stray is not in the table of allowed edges: add its row",
        "platform/low/Low.h includes \"platform/high/High.h\": the edge platform/low -> platform/high is not in the "
        "table of allowed edges",
    };
    // Directory iteration has no specified order, so the messages are sorted before they are
    // compared.
    auto sorted = problems;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected) << Lines(problems);
}

TEST(Layering, ACycleInTheTableIsNamed) {
    const LayerTable table{{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}};
    EXPECT_EQ(FindCycle(table), "a -> b -> c -> a");
    // Here b is reached from both a and c, which is sharing and not a cycle.
    EXPECT_EQ(FindCycle({{"a", {"b"}}, {"b", {}}, {"c", {"a", "b"}}}), "");
}

}  // namespace
