#include "platform/audio/AudioClipAsset.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/scene/FieldCodec.h"
#include <sstream>
#include <vector>

namespace platform {
namespace {

std::vector<std::string> SplitColons(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ':');) parts.push_back(part);
    return parts;
}

float Number(const std::string& text, const std::string& name, ReadContext& context) {
    size_t used = 0;
    float value = 0.0f;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || !(value > 0.0f)) {
        context.Fail("clip '" + name + "': '" + text + "' is not a positive number");
    }
    return value;
}

WaveShape Shape(const std::string& text, const std::string& name, ReadContext& context) {
    static const std::map<std::string, WaveShape> shapes{
        {"sine", WaveShape::Sine}, {"square", WaveShape::Square}, {"saw", WaveShape::Saw}, {"triangle", WaveShape::Triangle}};
    const auto it = shapes.find(text);
    if (it == shapes.end()) context.Fail("clip '" + name + "': unknown wave shape '" + text + "'");
    return it->second;
}

AudioClipPtr MakeGenerated(const std::vector<std::string>& parts, const std::string& name, ReadContext& context) {
    const std::string& kind = parts[0];
    if (kind == "tone" && (parts.size() == 3 || parts.size() == 4)) {
        const WaveShape shape = parts.size() == 4 ? Shape(parts[3], name, context) : WaveShape::Sine;
        return AudioClip::Tone(Number(parts[1], name, context), Number(parts[2], name, context), shape);
    }
    if (kind == "noise" && (parts.size() == 2 || parts.size() == 3)) {
        const uint32_t seed = parts.size() == 3 ? static_cast<uint32_t>(Number(parts[2], name, context)) : 1u;
        return AudioClip::Noise(Number(parts[1], name, context), seed);
    }
    if (kind != "chime" || parts.size() != 3) {
        context.Fail("clip '" + name + "': expected tone:<hertz>:<seconds>[:<shape>], noise:<seconds>[:<seed>] or "
                     "chime:<hertz>:<seconds>");
    }
    return AudioClip::Chime(Number(parts[1], name, context), Number(parts[2], name, context));
}

}  // namespace

void FieldCodec<AudioClipPtr>::Read(const nlohmann::json& data, AudioClipPtr& value, ReadContext& context) {
    if (data.is_null()) {
        value = nullptr;
        return;
    }
    if (!data.is_string()) context.Fail("expected a clip name or WAV file, found " + data.dump());
    value = LoadAudioClipAsset(data.get<std::string>(), context);
}

AudioClipPtr LoadAudioClipAsset(const std::string& name, ReadContext& context) {
    // Made once per name: many cars share one engine tone.
    static std::map<std::string, AudioClipPtr> made;
    const std::vector<std::string> parts = SplitColons(name);
    const bool generated = !parts.empty() && (parts[0] == "tone" || parts[0] == "noise" || parts[0] == "chime");
    const std::string key = generated ? name : context.ContentPath(name).string();
    if (const auto it = made.find(key); it != made.end()) return it->second;
    AudioClipPtr clip;
    if (generated) {
        clip = MakeGenerated(parts, name, context);
    } else {
        try {
            clip = AudioClip::LoadWav(key);
        } catch (const std::exception& e) {
            context.Fail(e.what());
        }
    }
    made.emplace(key, clip);
    return clip;
}

}  // namespace platform
