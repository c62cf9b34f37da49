/*
 * Returns the first lofting group, creating the list or its first entry when either is missing or
 * null.
 */
#include "splines/former/SplineFormer.h"

LoftingGroup& SplineFormer::FirstGroup() {
    if (!LoftingGroups) LoftingGroups.emplace();
    if (LoftingGroups->empty()) LoftingGroups->push_back(std::make_shared<LoftingGroup>());
    if (!LoftingGroups->front()) LoftingGroups->front() = std::make_shared<LoftingGroup>();
    return *LoftingGroups->front();
}
