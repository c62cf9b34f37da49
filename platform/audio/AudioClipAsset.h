#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/scene/FieldCodecFwd.h"

namespace platform {

/// A clip named in scene data, made once per name and shared:
///   "tone:<hertz>:<seconds>[:sine|square|saw|triangle]"  e.g. "tone:110:1.0" (engine hum)
///   "noise:<seconds>[:<seed>]"                           e.g. "noise:0.5" (skids)
///   "chime:<hertz>:<seconds>"                            e.g. "chime:880:0.6" (coins)
///   any other text: a WAV file under the content folder, e.g. "sounds/horn.wav".
/// Generated clips last at most 60 s at up to 20000 Hz; a seed is a whole number.
/// Refuses the scene file (naming the field) when the name cannot be made into a clip.
AudioClipPtr LoadAudioClipAsset(const std::string& name, ReadContext& context);
/// The same, made anew on every call (no sharing).
AudioClipPtr MakeAudioClipAsset(const std::string& name, ReadContext& context);

template <>
struct FieldCodec<AudioClipPtr> : PlainCodec {
    static void Read(const nlohmann::json& data, AudioClipPtr& value, ReadContext& context);
};

}  // namespace platform
