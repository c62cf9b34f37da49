#include "game/keys/SceneNumbering.h"

#include <string>

#include "platform/loading/BuildList.h"

int SceneNumbering::LevelCount(const platform::BuildList& list) {
    int count = 0;
    while (const platform::BuildEntry* entry = list.ByIndex(FirstLevel + count)) {
        if (entry->name != "Level " + std::to_string(count + 1)) break;
        ++count;
    }
    return count;
}
