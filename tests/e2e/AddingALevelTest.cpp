#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/flow/LevelMapPages.h"
#include "game/flow/level_selection.h"
#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/support/TempFolder.h"

using namespace platform;
using nlohmann::json;

namespace {

std::string GuideText() {
    std::ifstream in(std::string(CURVED_SOURCE_DIR) + "/docs/adding.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The level file and the build-list line the contributor's guide gives for level 21.
struct GuideLevel {
    std::string file;
    std::string entry;
};

GuideLevel LevelTwentyOneFromTheGuide() {
    const std::string guide = GuideText();
    const size_t from = guide.find("Level 21, say");
    if (from == std::string::npos) return {};
    const std::string open = "```json\n";
    const size_t start = guide.find(open, from);
    const size_t end = start == std::string::npos ? start : guide.find("```", start + open.size());
    const size_t line = guide.find("`{\"name\": \"Level 21\"", end);
    const size_t lineEnd = line == std::string::npos ? line : guide.find('`', line + 1);
    if (end == std::string::npos || lineEnd == std::string::npos) return {};
    return {guide.substr(start + open.size(), end - start - open.size()), guide.substr(line + 1, lineEnd - line - 1)};
}

/// The shipped content copied to a throw-away folder with the guide's level 21 added to it,
/// after the shipped levels.
class AddingALevel : public LevelPlayer {
protected:
    void SetUp() override {
        LevelPlayer::SetUp();
        shippedLevels_ = SceneNumbering::LevelCount(runner_.scenes().buildList());
        const GuideLevel level = LevelTwentyOneFromTheGuide();
        ASSERT_FALSE(level.file.empty()) << "docs/adding.md shows no level 21";
        std::filesystem::copy(CURVED_CONTENT_DIR, content_.path(), std::filesystem::copy_options::recursive);
        // The guide's example is numbered for today's twenty levels; it becomes whichever level
        // follows the shipped ones.
        const std::string name = SceneNumbering::LevelName(shippedLevels_ + 1);
        std::string file = level.file;
        const std::string guideName = "\"name\": \"Level 21\"";
        ASSERT_NE(file.find(guideName), std::string::npos);
        file.replace(file.find(guideName), guideName.size(), "\"name\": \"" + name + "\"");
        std::ofstream(content_ / "scenes/added_level.json") << file;
        json entry = json::parse(level.entry);
        EXPECT_EQ(entry["file"], "scenes/level_21.json");
        entry["name"] = name;
        entry["file"] = "scenes/added_level.json";
        json build = json::parse(std::ifstream(content_ / "build.json"));
        json& scenes = build["scenes"];
        for (auto it = scenes.begin(); it != scenes.end(); ++it) {
            if ((*it)["name"] == SceneNumbering::LevelName(shippedLevels_)) {
                scenes.insert(it + 1, entry);
                break;
            }
        }
        std::ofstream(content_ / "build.json") << build.dump(1);
        runner_.scenes().SetContentRoot(content_.path());
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
    }

    /// Runs until a screen of that name is the running one and has had a frame.
    void Reach(const std::string& scene) {
        ASSERT_TRUE(ReachScene(scene)) << "still in " << runner_.scene().name();
        runner_.Step(2);
    }

    TempFolder content_;
    int shippedLevels_ = 0;
};

// The guide's one file and one line make a new level the game counts, loads, checks and that the
// autopilot drives to its finish.
TEST_F(AddingALevel, TheGuidesLevelIsCountedAndPlayed) {
    const std::string name = SceneNumbering::LevelName(shippedLevels_ + 1);
    EXPECT_EQ(SceneNumbering::LevelCount(runner_.scenes().buildList()), shippedLevels_ + 1);

    LogCapture log;
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(name));
    runner_.Step(2);
    for (const LogLine& line : log.lines) EXPECT_NE(line.kind, LogKind::Error) << line.text;
    EXPECT_EQ(runner_.scene().name(), name);
    ASSERT_NE(Car(), nullptr);
    EngageAutopilot();
    GameObject* finish = GameObject::Find("Finish Line");
    ASSERT_NE(finish, nullptr);
    ASSERT_TRUE(runner_.RunUntil([&] { return !finish->activeInHierarchy() || !finish->GetComponent<BoxCollider>()->enabled(); }, 60.0f));
    EXPECT_TRUE(finish->activeInHierarchy()) << "finished without touching the barrier";
}

// Nothing else moves: home's buttons still reach their screens, and the level map grows the new
// level's tile, on a page of its own when the others are full, with its lock found by number.
TEST_F(AddingALevel, HomeAndTheLevelMapFindTheirScenesAndTheNewTile) {
    const int added = shippedLevels_ + 1;
    PlayerPrefs::SetInt(ProgressKeys::HighestLevelStarted, shippedLevels_);
    for (const char* screen : {"Garage", "Bikes", "Settings"}) {
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::Home));
        runner_.Step(2);
        ASSERT_TRUE(Tap(screen));
        Reach(screen);
    }
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::Home));
    runner_.Step(2);
    ASSERT_TRUE(Tap("Play"));
    Reach("Level Map");

    auto* pages = runner_.scene().FindObjectOfType<LevelMapPages>();
    ASSERT_NE(pages, nullptr);
    const int perPage = pages->TilesPerPage;
    const int pageCount = (added + perPage - 1) / perPage;
    EXPECT_EQ(static_cast<int>(pages->Pages.size()), pageCount);
    EXPECT_EQ(pages->page(), (added - 1) / perPage) << "opens on the page of the furthest open level";
    EXPECT_EQ(GameObject::Find("Page Label")->GetComponent<Text>()->text,
              std::to_string(pages->page() + 1) + " / " + std::to_string(pageCount));

    auto* selection = runner_.scene().FindObjectOfType<level_selection>();
    ASSERT_EQ(static_cast<int>(selection->Lock_imgs.size()), added);
    const std::string tile = "Level " + std::to_string(added) + " Tile";
    ASSERT_NE(GameObject::Find(tile), nullptr) << "the new level's tile is on the page shown";
    ASSERT_TRUE(selection->Lock_imgs.back());
    EXPECT_EQ(selection->Lock_imgs.back()->name, "Lock " + std::to_string(added));
    EXPECT_FALSE(selection->Lock_imgs.back()->activeSelf()) << "open once the last shipped level was started";
    EXPECT_EQ(GameObject::Find("Level " + std::to_string(added) + " Number")->GetComponent<Text>()->text,
              std::to_string(added));

    ASSERT_TRUE(Tap(tile));
    Reach(SceneNumbering::LevelName(added));
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::LevelIndexNumber), runner_.scenes().buildList().ByName(SceneNumbering::LevelName(added))->index);
}

}  // namespace
