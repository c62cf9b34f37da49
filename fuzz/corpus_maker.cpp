// Writes the seed corpus of every fuzz target and the JSON dictionary:
//   curved_fuzz_corpus <out>
// Scene, template, mesh and build-list seeds are the shipped content files; material and asset
// name seeds are taken out of them; textures, sounds and store files are made here, since the
// game ships none. Inputs too large to keep in the tree (deep nesting) are made here as well.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>

#include "fuzz/FuzzSupport.h"
#include "game/editor/TrackFile.h"
#include "game/replay/RunRecord.h"
#include "platform/audio/AudioClip.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/TypeRegistry.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Creates the parent folders first, so callers can name a new target folder without preparing it.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Copies the JSON files of a whole tree into one flat folder. The subfolder becomes part of the
// name, "cars/car0.json" turning into "cars_car0.json", so files of the same name in different
// subfolders stay apart.
void CopyAll(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string name = fs::relative(entry.path(), from).string();
        for (char& c : name) c = c == '/' ? '_' : c;
        fs::create_directories(to);
        fs::copy_file(entry.path(), to / name, fs::copy_options::overwrite_existing);
    }
}

// Every inline material and every string that names an asset, anywhere in a content file.
void Harvest(const json& value, std::vector<json>& materials, std::set<std::string>& names) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            // Only an array counts as a list of inline materials; anything else under this key is
            // just walked like other values.
            if (key == "materials" && item.is_array()) {
                for (const auto& material : item) materials.push_back(material);
            }
            // The walk also enters the materials just collected, so asset names inside them are
            // found too.
            Harvest(item, materials, names);
        }
    } else if (value.is_array()) {
        for (const auto& item : value) Harvest(item, materials, names);
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        for (const char* prefix : {"builtin:", "tone:", "noise:", "chime:", "meshes/"}) {
            // The set keeps one copy of a name, however many files use it.
            if (text.starts_with(prefix)) names.insert(text);
        }
    }
}

// Builds a mono 16-bit PCM WAV: a 44-byte header and then the samples.
std::string Wav16(const std::vector<int16_t>& samples, int rate) {
    // Writes the lowest byte first whatever the machine's own byte order, as RIFF requires: le(16,
    // 4) gives 10 00 00 00 in hex.
    auto le = [](uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
        return out;
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own first 8 bytes, hence 36 plus the data. Six samples make 12
    // data bytes, a size of 48 and a file of 56. The bytes per second are rate * 2, so 44100 at a
    // rate of 22050.
    std::string wav = "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) +
                      le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(dataBytes, 4);
    // The cast keeps the bit pattern of negative samples: -32768 becomes 0x8000, written as 00 80.
    for (int16_t s : samples) wav += le(static_cast<uint16_t>(s), 2);
    return wav;
}

// Arguments as the command-line target reads them: each ended by a zero byte.
std::string Arguments(const std::vector<std::string>& arguments) {
    std::string bytes;
    for (const std::string& argument : arguments) bytes += argument + '\0';
    return bytes;
}

// Encodes a small RGBA image in memory, with four bytes a pixel and rows packed without padding.
std::string Png(int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4));
    // The cast wraps at 256, so the bytes run 0, 37, 74, 111 and so on, and byte 7 is 259 - 256 =
    // 3. Colour and alpha both vary from pixel to pixel.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 37);
    std::string bytes;
    // The encoder hands its output to the callback, which appends, so the result is right even if
    // it comes in several pieces.
    stbi_write_png_to_func(
        [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size)); },
        &bytes, width, height, 4, pixels.data(), width * 4);
    return bytes;
}

// Writes the words as a fuzzer dictionary of name="value" lines. The component types must be
// registered before this is called, or their names and fields are not in it.
void Dictionary(const fs::path& file) {
    std::set<std::string> words{"objects", "object", "id", "name", "tag", "layer", "active", "position", "rotation",
                                "euler", "scale", "components", "children", "template", "overrides", "type",
                                "fields", "enabled", "path", "ref", "scenes", "file", "vertices", "normals",
                                "tangents", "uv", "colors", "triangles", "color", "texture", "transparent",
                                "center", "size"};
    for (const std::string& type : platform::TypeRegistry::Instance().Names()) {
        words.insert(type);
        for (const auto& field : platform::TypeRegistry::Instance().Find(type)->fields) words.insert(field.name);
    }
    std::string text = "# JSON keys, component types and field names the readers know\n";
    // The text grows with each entry, so its size serves as a unique number; the first entry is
    // kw_62, after the 62 bytes of the heading. The escaped quotes belong to the value, so the
    // fuzzer inserts a complete JSON string such as "name".
    for (const std::string& word : words) text += "kw_" + std::to_string(text.size()) + "=\"\\\"" + word + "\\\"\"\n";
    // These go in without quotes, as bare JSON. 1e999 is beyond the range of a double, and
    // 4294967297 is 2^32 + 1, which would become 1 if cut to 32 bits.
    for (const char* token : {"{", "}", "[", "]", ":", ",", "null", "true", "false", "1e999", "-1", "4294967297"}) {
        text += "tok_" + std::to_string(text.size()) + "=\"" + token + "\"\n";
    }
    Write(file, text);
}

}  // namespace

// Fills one folder below the output for each kind of input. Existing seeds of the same name are
// overwritten, but other files already there are left alone.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: curved_fuzz_corpus <output folder>\n";
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path content = CURVED_CONTENT_DIR;
    CopyAll(content / "scenes", out / "scene_file");
    CopyAll(content / "templates", out / "template_file");
    CopyAll(content / "meshes", out / "mesh_file");
    // Player tracks as the editor writes them: a short one with every item, and one at the node bound.
    TrackDraft track;
    track.theme = "desert";
    track.nodes = {{-60, 0, 0}, {0, 0, 12}, {60, 0, -5}};
    track.items = {{TrackItemKind::Coin, {-30, 1, 3}, 0}, {TrackItemKind::Barrier, {10, 0.6f, 10}, 95}, {TrackItemKind::Ramp, {40, 0.2f, 0}, 80}};
    Write(out / "track_file" / "short.json", TrackFile::WriteText(track, "Short One"));
    // Only the nodes are replaced, so the longest track keeps the theme and the three items of the
    // short one.
    track.nodes.clear();
    // Nodes lie 20 apart along x, with z switching between 0 and 6: node 3 is at (60, 0, 6).
    for (int i = 0; i < TrackDraft::kMaxNodes; ++i) track.nodes.push_back({i * 20.0f, 0, (i % 2) * 6.0f});
    Write(out / "track_file" / "longest.json", TrackFile::WriteText(track, "Longest"));
    fs::create_directories(out / "build_list");
    fs::copy_file(content / "build.json", out / "build_list" / "build.json", fs::copy_options::overwrite_existing);

    std::vector<json> materials;
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // A content file that is not valid JSON makes the parser throw, and nothing here catches
        // it, so the program ends instead of writing a partial harvest.
        Harvest(json::parse(in), materials, names);
    }
    for (size_t i = 0; i < materials.size(); ++i) Write(out / "material" / ("inline" + std::to_string(i) + ".json"), materials[i].dump());
    int n = 0;
    // The set is sorted, so the same content gives the same numbering on each run.
    for (const std::string& name : names) Write(out / "asset_names" / ("name" + std::to_string(n++) + ".txt"), name);

    // Nesting far past the readers' bounds: arrays 50,000 deep and children 10,000 deep.
    Write(out / "scene_file" / "arrays_50000_deep.json",
          R"({"objects": [)" + std::string(50000, '[') + std::string(50000, ']') + "]}");
    std::string children = R"({"objects": [)";
    // Built as text, so no nested value has to exist in memory. One level would read {"objects":
    // [{"children": []}]}; the last "]}" below closes the outer list and object.
    for (int i = 0; i < 10000; ++i) children += R"({"children": [)";
    for (int i = 0; i < 10000; ++i) children += "]}";
    Write(out / "scene_file" / "children_10000_deep.json", children + "]}");

    Write(out / "texture" / "rgba_3x2.png", Png(3, 2));
    Write(out / "texture" / "rgba_1x1.png", Png(1, 1));
    // The samples include both ends of the 16-bit range, 32767 and -32768.
    Write(out / "wav" / "mono16.wav", Wav16({0, 12000, -12000, 32767, -32768, 5}, 22050));

    const fs::path store = out / "prefs_file" / "store.sqlite";
    fs::create_directories(store.parent_path());
    // An old store would be opened and added to, so it is removed first; a missing file is no
    // error here.
    fs::remove(store);
    {
        auto prefs = platform::PreferenceStore::Open(store);
        prefs->SetInt("Total_Coin", 750);
        prefs->SetInt("Current_Car", 2);
        prefs->SetInt("PrchasedVehicle2", 1);
    }  // closing checkpoints the log into the file, so the seed is one file

    {
        // A short run with every kind of step: throttle, steering, both buttons, gear changes.
        RunRecord run;
        run.levelNumber = 3;
        run.vehicleIndex = 1;
        // Matches the number of inputs recorded by the loop below.
        run.finishSteps = 12;
        run.endPosition = {120.5f, 0.4f, -3.25f};
        // Step 5, for example, has full throttle, steering -0.2, shift held, gear 1 and a shift
        // delay of 1. Steps 8 and 9 coast, with the brake on in 9, and steps 10 and 11 set
        // accelBack to -1.
        for (int step = 0; step < 12; ++step) {
            StepInput input;
            input.accelFwd = step < 8 ? 1.0f : 0.0f;
            input.accelBack = step >= 10 ? -1.0f : 0.0f;
            input.steerAmount = 0.1f * static_cast<float>(step % 5) - 0.2f;
            input.brake = step == 9;
            input.shift = step > 4 && step < 7;
            input.gear = step / 4;
            input.neutral = step == 0;
            input.shiftDelay = static_cast<float>(step / 4);
            run.inputs.push_back(input);
        }
        run.poses = {{{1, 0.5f, 0}, {0, 0, 0, 1}}, {{2, 0.5f, 0.1f}, {0, 0.1f, 0, 0.995f}}};
        Write(out / "run_record" / "run.bin", run.Encode());
        // The second seed keeps the poses and all the header values, finishSteps still 12, but has
        // no inputs.
        run.inputs.clear();
        Write(out / "run_record" / "ghost.bin", run.Encode());
    }
    Write(out / "command_line" / "window.bin", Arguments({"--scene", "3", "--width", "800", "--height", "600"}));
    Write(out / "command_line" / "headless.bin", Arguments({"--headless", "--frames", "120", "--data-dir", "/tmp/d"}));

    // Has to come before Dictionary(), which reads type and field names from the registry.
    fuzz::RegisterTypes();
    Dictionary(out / "json.dict");
    return 0;
}
