/*
 * Hides the lock images of the levels already open and loads the one picked. Both button handlers
 * end in Select_Level, which shows the loading screen, stores the index and then begins the load;
 * a scene picked by name is first turned into its build index.
 */
#include "game/flow/level_selection.h"

#include "game/keys/ProgressKeys.h"
#include "platform/loading/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void level_selection::Bind(TypeBinder<level_selection>& b) {
    b.Field("Lock_imgs", &level_selection::Lock_imgs)
        .Method("Select_Level", &level_selection::Select_Level)
        .Method("Select_Scene", &level_selection::Select_Scene);
}

void level_selection::Start() {
    for (size_t i = 0; i < Lock_imgs.size(); ++i) {
        // With UnlockedUpTo at 3, images 0 to 3 are hidden and image 4 stays; an empty slot is
        // skipped.
        if (Progress::UnlockedUpTo() >= static_cast<int>(i) && Lock_imgs[i]) {
            Lock_imgs[i]->SetActive(false);
        }
    }
}

void level_selection::Select_Level(int Level_index) {
    ShowLoadingScreen();
    PlayerPrefs::SetInt(ProgressKeys::LevelIndexNumber, Level_index);
    BeginLoad(Level_index);
}

void level_selection::Select_Scene(std::string sceneName) {
    const BuildEntry* entry = Scenes().buildList().ByName(sceneName);
    // An unknown name returns here, before the loading screen covers the map.
    if (!entry) {
        LogError("level_selection: no scene named '" + sceneName + "' in the build list");
        return;
    }
    Select_Level(entry->index);
}
