/*
 * Takes the example scene out of the contributor's guide and runs it as a real scene, so the guide
 * cannot drift from what the game accepts. GuideExample cuts the JSON text out of the Markdown,
 * and the test loads it, looks for error lines, then checks the car's override, the road's mesh
 * and the horn button.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/race/VehicleControl.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIScript.h"

using namespace platform;

namespace {

std::string FileText(const std::string& path) {
    // A file that cannot be opened gives an empty string, which GuideExample passes on as "no
    // example found".
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The JSON block under "### Example" in the contributor's guide.
std::string GuideExample() {
    const std::string guide = FileText(std::string(CURVED_SOURCE_DIR) + "/docs/adding.md");
    const size_t heading = guide.find("### Example");
    if (heading == std::string::npos) return {};
    const std::string open = "```json\n";
    // Searching from the heading passes over JSON blocks earlier in the guide.
    const size_t start = guide.find(open, heading);
    if (start == std::string::npos) return {};
    const size_t end = guide.find("\n```", start + open.size());
    if (end == std::string::npos) return {};
    // Leaves out both fences and the newline before the closing one. The opening fence is 8
    // characters, so with start 100 and end 150 the example is the 42 characters from 108.
    return guide.substr(start + open.size(), end - start - open.size());
}

// The guide's example scene loads cleanly, its template override and button binding work.
TEST(DocumentedScene, TheGuidesExampleLoadsRunsAndItsButtonPlaysTheHorn) {
    const std::string example = GuideExample();
    ASSERT_FALSE(example.empty()) << "docs/adding.md has no ```json block under ### Example";
    HeadlessRunner runner;
    // In place before the scene is loaded, so errors from loading are caught too.
    LogCapture log;
    ASSERT_TRUE(runner.scenes().RunSceneData(nlohmann::json::parse(example), "guide example"));
    runner.Step(10);
    for (const LogLine& line : log.lines) EXPECT_NE(line.kind, LogKind::Error) << line.text;

    // The override must change what the template says, or the example shows nothing.
    const nlohmann::json carTemplate = nlohmann::json::parse(FileText(std::string(CURVED_CONTENT_DIR) + "/templates/cars/car0.json"));
    bool templateActive = false;
    for (const auto& component : carTemplate["object"]["components"]) {
        // A field the template does not state counts as false, so the assertion below also fails
        // when the template merely stops setting it.
        if (component["type"] == "VehicleControl") templateActive = component["fields"].value("activeControl", false);
    }
    ASSERT_TRUE(templateActive) << "car0.json no longer drives by default: give the guide's example another override";
    GameObject* car = GameObject::Find("Parked Car");
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->GetComponent<VehicleControl>(), nullptr);
    EXPECT_FALSE(car->GetComponent<VehicleControl>()->activeControl);

    GameObject* road = GameObject::Find("Road");
    ASSERT_NE(road, nullptr);
    EXPECT_NE(road->GetComponent<MeshFilter>()->sharedMesh, nullptr);

    AudioSource* horn = GameObject::Find("Horn")->GetComponent<AudioSource>();
    ASSERT_NE(horn, nullptr);
    // Silence before the click shows that the button, not the scene's start, sets the horn off.
    EXPECT_FALSE(horn->isPlaying());
    ASSERT_TRUE(UIScript::Click("Horn Button"));
    runner.Step(3);
    EXPECT_TRUE(horn->isPlaying());
}

}  // namespace
