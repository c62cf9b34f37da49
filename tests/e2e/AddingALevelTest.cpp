#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/keys/SceneNumbering.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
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

/// The shipped content copied to a throw-away folder with the guide's level 21 added to it.
class AddingALevel : public LevelPlayer {
protected:
    void SetUp() override {
        LevelPlayer::SetUp();
        const GuideLevel level = LevelTwentyOneFromTheGuide();
        ASSERT_FALSE(level.file.empty()) << "docs/adding.md shows no level 21";
        std::filesystem::copy(CURVED_CONTENT_DIR, content_.path(), std::filesystem::copy_options::recursive);
        std::ofstream(content_ / "scenes/level_21.json") << level.file;
        json build = json::parse(std::ifstream(content_ / "build.json"));
        json& scenes = build["scenes"];
        for (auto it = scenes.begin(); it != scenes.end(); ++it) {
            if ((*it)["name"] == "Level 20") {
                scenes.insert(it + 1, json::parse(level.entry));
                break;
            }
        }
        std::ofstream(content_ / "build.json") << build.dump(1);
        runner_.scenes().SetContentRoot(content_.path());
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
    }

    TempFolder content_;
};

// The guide's one file and one line make a 21st level the game counts, loads, checks and that the
// autopilot drives to its finish.
TEST_F(AddingALevel, TheGuidesLevelTwentyOneIsCountedAndPlayed) {
    EXPECT_EQ(SceneNumbering::LevelCount(runner_.scenes().buildList()), 21);

    LogCapture log;
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(21));
    runner_.Step(2);
    for (const LogLine& line : log.lines) EXPECT_NE(line.kind, LogKind::Error) << line.text;
    EXPECT_EQ(runner_.scene().name(), "Level 21");
    ASSERT_NE(Car(), nullptr);
    EngageAutopilot();
    GameObject* finish = GameObject::Find("Finish Line");
    ASSERT_NE(finish, nullptr);
    ASSERT_TRUE(runner_.RunUntil([&] { return !finish->activeInHierarchy() || !finish->GetComponent<BoxCollider>()->enabled(); }, 60.0f));
    EXPECT_TRUE(finish->activeInHierarchy()) << "finished without touching the barrier";
}

}  // namespace
