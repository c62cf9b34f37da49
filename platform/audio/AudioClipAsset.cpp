/*
 * Turns a clip name from scene data into a clip. The name is split at colons; a known first word
 * selects a generator, whose arguments are checked before samples are made, and other names are
 * resolved to a WAV file. The field codec goes through the sharing loader, which looks in a
 * process-wide map first and calls the maker on a miss. Bad input ends in ReadContext::Fail with
 * the clip or file named.
 */
#include "platform/audio/AudioClipAsset.h"

#include <charconv>
#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/MusicLoop.h"
#include "platform/scene/FieldCodec.h"

namespace platform {
namespace {

// Empty text gives no parts, so callers must check before reading the first. A colon at the very
// end adds no empty part, while two in a row give an empty one between them.
std::vector<std::string> SplitColons(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ':');) parts.push_back(part);
    return parts;
}

// A generated clip is a short sound (engine hum, skid, chime); these bounds keep a name from
// asking for gigabytes of samples or for tones no device can play.
constexpr float kMaxSeconds = 60.0f;
constexpr float kMaxHertz = 20000.0f;

/// A number in (0, limit]; `what` names it in the error.
float Number(const std::string& text, float limit, const char* what, const std::string& name, ReadContext& context) {
    // Stays 0 when nothing could be parsed; otherwise it is the count of characters read, so
    // "1.0s" gives 3 of 4 and is refused.
    size_t used = 0;
    float value = 0.0f;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The comparisons are negated so that NaN, which std::stof accepts as text, fails them too;
    // `value <= 0` would let it through.
    if (used == 0 || used != text.size() || !(value > 0.0f) || !(value <= limit)) {
        std::ostringstream bound;
        bound << limit;
        context.Fail("clip '" + name + "': " + what + " '" + text + "' must be a number above 0 and at most " +
                     bound.str());
    }
    return value;
}

float Seconds(const std::string& text, const std::string& name, ReadContext& context) {
    return Number(text, kMaxSeconds, "length in seconds", name, context);
}

float Hertz(const std::string& text, const std::string& name, ReadContext& context) {
    return Number(text, kMaxHertz, "frequency in hertz", name, context);
}

uint32_t Seed(const std::string& text, const std::string& name, ReadContext& context) {
    uint32_t seed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), seed);
    // An error code covers text with no digits, a minus sign and overflow such as 4294967296; the
    // pointer test covers leftovers, as in "12a".
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        context.Fail("clip '" + name + "': seed '" + text + "' must be a whole number from 0 to 4294967295");
    }
    return seed;
}

WaveShape Shape(const std::string& text, const std::string& name, ReadContext& context) {
    static const std::map<std::string, WaveShape> shapes{
        {"sine", WaveShape::Sine}, {"square", WaveShape::Square}, {"saw", WaveShape::Saw}, {"triangle", WaveShape::Triangle}};
    const auto it = shapes.find(text);
    // Relies on Fail not returning, since the next line reads through the iterator.
    if (it == shapes.end()) context.Fail("clip '" + name + "': unknown wave shape '" + text + "'");
    return it->second;
}

// Looks at the first word alone, so a malformed "tone:abc" is reported as a bad generated clip and
// not searched for as a file. A WAV file whose name is just one of these words can't be reached.
bool IsGenerated(const std::vector<std::string>& parts) {
    return !parts.empty() && (parts[0] == "tone" || parts[0] == "noise" || parts[0] == "chime" || parts[0] == "music");
}

// Each form also tests its number of parts; a wrong count falls through to the chime test, where
// the error lists the accepted forms. "noise:0.5" has two parts and takes seed 1. Expects at least
// one part, which IsGenerated ensures.
AudioClipPtr MakeGenerated(const std::vector<std::string>& parts, const std::string& name, ReadContext& context) {
    const std::string& kind = parts[0];
    if (kind == "tone" && (parts.size() == 3 || parts.size() == 4)) {
        const WaveShape shape = parts.size() == 4 ? Shape(parts[3], name, context) : WaveShape::Sine;
        return AudioClip::Tone(Hertz(parts[1], name, context), Seconds(parts[2], name, context), shape);
    }
    if (kind == "noise" && (parts.size() == 2 || parts.size() == 3)) {
        const uint32_t seed = parts.size() == 3 ? Seed(parts[2], name, context) : 1u;
        return AudioClip::Noise(Seconds(parts[1], name, context), seed);
    }
    if (kind == "music" && parts.size() == 2) return MakeMusicLoop(PlanMusic(Seed(parts[1], name, context)));
    if (kind != "chime" || parts.size() != 3) {
        context.Fail("clip '" + name + "': expected tone:<hertz>:<seconds>[:<shape>], noise:<seconds>[:<seed>], "
                     "chime:<hertz>:<seconds> or music:<seed>");
    }
    return AudioClip::Chime(Hertz(parts[1], name, context), Seconds(parts[2], name, context));
}

}  // namespace

AudioClipPtr MakeAudioClipAsset(const std::string& name, ReadContext& context) {
    const std::vector<std::string> parts = SplitColons(name);
    if (IsGenerated(parts)) return MakeGenerated(parts, name, context);
    const std::filesystem::path file = context.ContentPath(name);
    AudioClipPtr clip;
    try {
        clip = AudioClip::LoadWav(file);
    } catch (const std::exception& e) {
        // LoadWav reports trouble by throwing; passing its text to the context makes it fail like
        // other bad field values.
        context.Fail(e.what());
    }
    return clip;
}

void FieldCodec<AudioClipPtr>::Read(const nlohmann::json& data, AudioClipPtr& value, ReadContext& context) {
    if (data.is_null()) {
        value = nullptr;
        return;
    }
    if (!data.is_string()) context.Fail("expected a clip name or WAV file, found " + Describe(data));
    value = LoadAudioClipAsset(data.get<std::string>(), context);
}

AudioClipPtr LoadAudioClipAsset(const std::string& name, ReadContext& context) {
    // Made once per name: many cars share one engine tone.
    static std::map<std::string, AudioClipPtr> made;
    // Generated clips are keyed by their exact text, so "tone:110:1" and "tone:110:1.0" are two
    // clips. Files are keyed by the path they resolve to.
    const std::string key = IsGenerated(SplitColons(name)) ? name : context.ContentPath(name).string();
    if (const auto it = made.find(key); it != made.end()) return it->second;
    AudioClipPtr clip = MakeAudioClipAsset(name, context);
    // Reached after a successful make, so a failed name isn't remembered. The map keeps a
    // reference to each clip until the process ends.
    made.emplace(key, clip);
    return clip;
}

}  // namespace platform
