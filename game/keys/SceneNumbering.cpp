/*
 * Counts levels by walking the build list from FirstLevel until an entry is absent or misnamed, so
 * "Level 1", "Level 2", "Level 4" count as 2.
 */
#include "game/keys/SceneNumbering.h"

#include <string>

#include "platform/loading/BuildList.h"

std::string SceneNumbering::LevelName(int number) { return "Level " + std::to_string(number); }

int SceneNumbering::LevelCount(const platform::BuildList& list) {
    int count = 0;
    while (const platform::BuildEntry* entry = list.ByIndex(FirstLevel + count)) {
        if (entry->name != LevelName(count + 1)) break;
        ++count;
    }
    return count;
}
