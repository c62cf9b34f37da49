/*
 * Tests the text form of a track and the shelf that keeps tracks on disk. A small draft is written
 * and read back, then damaged in many ways to see that reading yields no draft and one short line
 * of error. The shelf tests run in a temporary data folder and follow a track through saving,
 * listing, removal, export and import, with drafts compared by value at the end of the trip.
 * SmallTrack feeds almost all of these tests, so its values and the order of the written objects
 * matter to them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/editor/TrackFile.h"
#include "game/editor/TrackShelf.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

TrackDraft SmallTrack() {
    TrackDraft draft;
    draft.theme = "snow";
    // The first node's -60 must stay: the NaN and infinity cases search the written text for
    // "-60.0", and if it were not found, replace would throw on the position npos.
    draft.nodes = {{-60, 0, 0}, {0, 0, 10.5f}, {60, 0, -3.25f}};
    draft.items = {{TrackItemKind::Coin, {-30, 1, 4}, 0}, {TrackItemKind::Barrier, {10, 0.6f, 9}, 95}, {TrackItemKind::Ramp, {40, 0.2f, 0}, 80}};
    return draft;
}

TEST(TrackFile, WhatIsWrittenReadsBackAsTheSameDraft) {
    const TrackDraft draft = SmallTrack();
    const TrackFile::ReadResult read = TrackFile::Read(TrackFile::WriteText(draft, "Frosty 2"));
    ASSERT_TRUE(read.draft) << read.error;
    EXPECT_EQ(*read.draft, draft);
    EXPECT_EQ(read.name, "Frosty 2");
}

// The text of a written track with one change made to its parsed data.
std::string Changed(void (*change)(nlohmann::json&)) {
    // The change is made to parsed data and dumped directly, so nothing checks it before Read
    // does.
    nlohmann::json data = TrackFile::Write(SmallTrack(), "Shared");
    change(data);
    return data.dump();
}

// Returns a reference into the data, so an assignment through it changes the track itself. An
// object without a name is passed over, and a missing road throws rather than letting a case go on
// with nothing changed.
nlohmann::json& Road(nlohmann::json& data) {
    for (auto& object : data["objects"]) {
        if (object.value("name", "") == "Road") return object;
    }
    throw std::runtime_error("no road");
}

// The last field is a piece of the expected error, matched anywhere in it, so a case need not
// spell out the whole line.
struct Hostile {
    const char* what;
    std::string text;
    const char* says;
};

// Several cases are well-formed JSON and must be refused for what they hold. A doubled key is one:
// nlohmann's parser accepts it by default. The oversized text is nothing but spaces, so its
// message shows that the length is judged before the content. Cases that pick objects[1],
// objects[3] or components[3] depend on the order in which Write puts them.
TEST(TrackFile, HostileFilesAreRefusedWithOneLineEach) {
    const std::vector<Hostile> cases{
        {"huge node count", Changed([](nlohmann::json& d) {
             // Copies of the first node are added until there are exactly 1000, the count quoted
             // in the expected message.
             auto& children = Road(d)["children"];
             while (children.size() < 1000) children.push_back(children[0]);
         }),
         "too many road nodes (1000, at most 200)"},
        {"NaN position", [] {
             // NaN is no JSON value, so the text already fails in the parser.
             std::string text = TrackFile::WriteText(SmallTrack(), "Shared");
             const size_t at = text.find("-60.0");
             return text.replace(at, 5, "NaN");
         }(),
         "not a track file"},
        {"infinite position", [] {
             // 1e999 follows the JSON grammar for numbers but is too large for a double, which the
             // parser reports as an error.
             std::string text = TrackFile::WriteText(SmallTrack(), "Shared");
             const size_t at = text.find("-60.0");
             return text.replace(at, 5, "1e999");
         }(),
         "not a track file"},
        {"position off the field", Changed([](nlohmann::json& d) { Road(d)["children"][1]["position"][0] = 1e7; }), "a road node lies off the field"},
        {"path out of the folder", Changed([](nlohmann::json& d) { d["objects"][1]["template"] = "../../../etc/passwd"; }),
         "refers to a file that is not part of a track"},
        {"content file", Changed([](nlohmann::json& d) { d["objects"][1]["template"] = "templates/level_kit/driving_rig.json"; }),
         "refers to a file that is not part of a track: \"templates/level_kit/driving_rig.json\""},
        {"other mesh", Changed([](nlohmann::json& d) {
             // This mesh path looks like ordinary content, but the road may not name a different
             // mesh from its own.
             Road(d)["components"][3]["fields"]["LoftingGroups"][0]["SegmentMesh"] = "meshes/embankment_segment.json";
         }),
         "refers to a file that is not part of a track"},
        {"a line break in a quoted name", Changed([](nlohmann::json& d) { d["objects"][1]["template"] = "evil/\nScene refused: x.json"; }),
         "refers to a file that is not part of a track: \"evil/?Scene refused"},
        {"absolute path", Changed([](nlohmann::json& d) { d["objects"][1]["template"] = "/etc/hosts"; }), "refers to a file"},
        {"name with a path", Changed([](nlohmann::json& d) { d["name"] = "../../x"; }), "refers to a file"},
        {"name too long", Changed([](nlohmann::json& d) { d["name"] = std::string(40, 'a'); }), "its name is refused"},
        {"foreign object", Changed([](nlohmann::json& d) { d["objects"].push_back({{"name", "Camera Hack"}}); }),
         "an object that is not part of a track: \"Camera Hack\""},
        {"two roads", Changed([](nlohmann::json& d) { d["objects"].push_back(Road(d)); }), "more than one road"},
        {"no road", Changed([](nlohmann::json& d) { d["objects"].erase(3); }), "no road"},
        {"too large", std::string(TrackFile::kMaxBytes + 1, ' '), "too large for a track"},
        {"deep nesting", std::string(5000, '[') + std::string(5000, ']'), "not a track file"},
        {"not JSON", "PK\x03\x04 a zip file", "not a track file"},
        {"a key twice", "{\"name\": \"a\", \"name\": \"b\", \"objects\": []}", "not a track file"},
    };
    for (const Hostile& c : cases) {
        const TrackFile::ReadResult read = TrackFile::Read(c.text);
        EXPECT_FALSE(read.draft) << c.what;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
        // An error may quote text from the file, so a line break in that text must not split it:
        // "evil/", a break and "Scene refused" come out as "evil/?Scene refused".
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << c.what << ": one line";
        EXPECT_LT(read.error.size(), 200u) << c.what << ": one short line";
    }
}

TEST(TrackFile, NamesAreRefusedWhenTheyCouldBeAPath) {
    const std::vector<std::pair<std::string, bool>> names{{"Track 1", true}, {"my_road-2", true}, {"", false}, {"a/b", false},
                                                          {"..", false}, {"a.json", false}, {" lead", false}, {"C:", false},
                                                          {std::string(25, 'x'), false}, {"tab\there", false}};
    // NameProblem gives an empty string for a name it accepts, so emptiness is compared with the
    // expected verdict.
    for (const auto& [name, ok] : names) EXPECT_EQ(TrackFile::NameProblem(name).empty(), ok) << "'" << name << "'";
}

/// The shelf in a data folder of its own.
class Shelf : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        // Removing the folder first clears what an earlier process with the same id may have left.
        folder_ = std::filesystem::temp_directory_path() / ("curved_shelf_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        platform::PlayerPrefs::SetDataFolder(folder_);
        platform::PlayerPrefs::Use(platform::PreferenceStore::OpenInMemory());
    }
    void TearDown() override {
        platform::PlayerPrefs::Use(nullptr);
        // The data folder setting is global, so it is reset before the folder it points to is
        // deleted.
        platform::PlayerPrefs::SetDataFolder({});
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(Shelf, SavesListsAndRemovesInsideTheDataFolderOnly) {
    std::string error;
    ASSERT_TRUE(TrackShelf::Save("Loop A", SmallTrack(), error)) << error;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "tracks" / "Loop A.json"));
    EXPECT_FALSE(TrackShelf::Save("../escape", SmallTrack(), error));
    // Tracks live in the "tracks" folder, so "../escape" would land here, one level up, if the
    // name were used as a path.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "escape.json"));
    EXPECT_EQ(TrackShelf::FreeName(), "Track 1");
    // "Loop A" is taken, so the first free variant carries a 2, while "Track 1" above is free
    // because no track has that name.
    EXPECT_EQ(TrackShelf::FreeNameLike("Loop A"), "Loop A 2");
    const auto listed = TrackShelf::List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "Loop A");
    ASSERT_TRUE(listed[0].draft);
    EXPECT_EQ(*listed[0].draft, SmallTrack());
    ASSERT_TRUE(TrackShelf::Remove("Loop A", error)) << error;
    EXPECT_TRUE(TrackShelf::List().empty());
}

TEST_F(Shelf, ALinkOrABrokenFileIsListedWithItsLineAndNeverFollowed) {
    std::filesystem::create_directories(folder_ / "tracks");
    // The link points to a real level file, so the refusal is due to the link and not to a missing
    // target.
    std::filesystem::create_symlink(std::filesystem::path(CURVED_CONTENT_DIR) / "scenes" / "level_01.json", folder_ / "tracks" / "Linked.json");
    // The temporary stream closes at the end of the statement, so the cut-off text is on disk
    // before List runs.
    std::ofstream(folder_ / "tracks" / "Broken.json") << "{\"name\": ";
    const auto listed = TrackShelf::List();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].name, "Broken");
    EXPECT_FALSE(listed[0].draft);
    EXPECT_NE(listed[0].error.find("not a track file"), std::string::npos) << listed[0].error;
    EXPECT_EQ(listed[1].name, "Linked");
    EXPECT_FALSE(listed[1].draft);
    // This error is about the kind of file and not its content, unlike the one for the broken
    // file.
    EXPECT_EQ(listed[1].error, "not a plain file");
    std::string error;
    EXPECT_FALSE(TrackShelf::Save("Linked", SmallTrack(), error)) << "a link is never written through";
    // The refused save must also leave the link itself in place, not replace it with a file.
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "tracks" / "Linked.json"));
}

TEST_F(Shelf, AnExportIsOneFileThatImportsBackAsTheSameTrack) {
    std::string error;
    ASSERT_TRUE(TrackShelf::Save("Gift", SmallTrack(), error)) << error;
    const std::filesystem::path sent = TrackShelf::Export("Gift", error);
    ASSERT_FALSE(sent.empty()) << error;
    std::filesystem::create_directories(TrackShelf::ImportFolder());
    // The copy gets a different file name on purpose: the track must come back as "Gift", the name
    // written inside it.
    std::filesystem::copy_file(sent, TrackShelf::ImportFolder() / "from a friend.json");
    const auto taken = TrackShelf::TakeImport();
    ASSERT_TRUE(taken);
    ASSERT_TRUE(taken->draft) << taken->error;
    EXPECT_EQ(*taken->draft, SmallTrack());
    EXPECT_EQ(taken->name, "Gift");
    EXPECT_FALSE(TrackShelf::TakeImport()) << "the import folder was emptied as it was read";
}

}  // namespace
