/*
 * Checks the static file name cleaner on raw and expected pairs, with no scene or former involved.
 */
#include "splines/former/ExportOptionsContainer.h"

#include <gtest/gtest.h>

struct CleanCase {
    std::string raw, cleaned;
};

class CleanFileName : public testing::TestWithParam<CleanCase> {};

TEST_P(CleanFileName, ReplacesForbiddenCharactersOnly) {
    EXPECT_EQ(GetParam().cleaned, ExportOptionsContainer::CleanFileName(GetParam().raw));
}

// The explicit length 3 keeps the embedded null, where a plain literal would end at "a". Dots are
// replaced when the whole name is "." or "..", so "..." and the dots of "../.." stay.
INSTANTIATE_TEST_SUITE_P(Cases, CleanFileName,
                         testing::Values(CleanCase{"a/b Lg#0 result", "a_b Lg#0 result"},
                                         CleanCase{"//x", "__x"}, CleanCase{"my road", "my road"},
                                         CleanCase{std::string("a\0b", 3), "a_b"}, CleanCase{"", ""},
                                         CleanCase{"..", "__"}, CleanCase{".", "_"}, CleanCase{"...", "..."},
                                         CleanCase{"../..", ".._.."}));
