/*
 * Builds each scene of the build list twice from the same text, once entry by entry and once from
 * the parsed whole, and compares the outlines of the two trees.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/json/JsonFile.h"
#include "platform/loading/BuildList.h"
#include "platform/loading/SceneFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "tests/support/SceneOutline.h"

namespace platform {
namespace {

// Every scene of the game is a plain scene file: read entry by entry, it builds the tree that
// reading it whole builds.
TEST(EntryByEntryContent, EverySceneBuildsAsWhenReadWhole) {
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    const std::filesystem::path root = CURVED_CONTENT_DIR;
    TemplateLibrary templates(root);
    int scenes = 0;
    const BuildList list = BuildList::Read(root / "build.json");
    for (const BuildEntry& entry : list.entries()) {
        const std::string text = ReadJsonText(root / entry.file, entry.file);
        Scene byEntries(entry.name, entry.index);
        ASSERT_TRUE(BuildSceneEntries(text, entry.file, byEntries, templates)) << entry.file;
        Scene whole(entry.name, entry.index);
        BuildSceneObjects(ParseJsonText(text, entry.file), entry.file, whole, templates);
        EXPECT_EQ(SceneTreeOutline(byEntries), SceneTreeOutline(whole)) << entry.file;
        // Two empty trees would have equal outlines, so a scene must also have built at least one
        // object.
        EXPECT_GT(byEntries.objects().size(), 0u) << entry.file;
        ++scenes;
    }
    // A build list that came back short or empty would otherwise let the loop pass with little or
    // nothing compared.
    EXPECT_GE(scenes, 30);
    templates.Clear();
    PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace platform
