/*
 * Turns a track into a stable number and keeps that number and the best time as integers in the
 * preference store, under keys built from the track's name. MarkProven stores the fingerprint,
 * IsProven compares it with the draft at hand, and Forget zeroes both values.
 */
#include "game/editor/TrackRecords.h"

#include <cstdio>

#include "game/editor/TrackFile.h"
#include "platform/prefs/PlayerPrefs.h"

namespace TrackRecords {
namespace {

// A fingerprint of the track as it would be written (FNV-1a), never 0, which means "no proof".
int32_t Fingerprint(const TrackDraft& draft) {
    uint32_t hash = 2166136261u;
    // The fixed name keeps the track's own name out of the hash, so only the draft's content
    // decides.
    for (const unsigned char c : TrackFile::WriteText(draft, "proof")) {
        hash ^= c;
        hash *= 16777619u;
    }
    const auto value = static_cast<int32_t>(hash);
    return value == 0 ? 1 : value;
}

}  // namespace

std::string BestTimeKey(const std::string& name) { return "Track_Best_ms_" + name; }
std::string ProofKey(const std::string& name) { return "Track_Proof_" + name; }

int32_t BestMilliseconds(const std::string& name) { return platform::PlayerPrefs::GetInt(BestTimeKey(name)); }

bool RecordTime(const std::string& name, int32_t milliseconds) {
    if (milliseconds <= 0) return false;
    const int32_t best = BestMilliseconds(name);
    // An equal time is not a new record.
    if (best > 0 && best <= milliseconds) return false;
    platform::PlayerPrefs::SetInt(BestTimeKey(name), milliseconds);
    return true;
}

bool IsProven(const std::string& name, const TrackDraft& draft) {
    return platform::PlayerPrefs::GetInt(ProofKey(name)) == Fingerprint(draft);
}

void MarkProven(const std::string& name, const TrackDraft& draft) {
    platform::PlayerPrefs::SetInt(ProofKey(name), Fingerprint(draft));
}

void Forget(const std::string& name) {
    platform::PlayerPrefs::SetInt(BestTimeKey(name), 0);
    platform::PlayerPrefs::SetInt(ProofKey(name), 0);
}

std::string FormatTime(int32_t milliseconds) {
    if (milliseconds <= 0) return "--";
    char text[32];
    // Hundredths are cut, not rounded: 65329 gives 1, 05 and 32, so "1:05.32".
    std::snprintf(text, sizeof text, "%d:%02d.%02d", milliseconds / 60000, (milliseconds / 1000) % 60, (milliseconds % 1000) / 10);
    return text;
}

}  // namespace TrackRecords
