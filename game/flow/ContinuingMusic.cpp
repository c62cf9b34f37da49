/*
 * Notes the playing clip and its position every frame in static fields, which outlive the scene,
 * so Start can seek a new source that holds the same clip.
 */
#include "game/flow/ContinuingMusic.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

using namespace platform;

void ContinuingMusic::Start() {
    AudioSource* source = GetComponent<AudioSource>();
    if (source && source->clip && source->clip.get() == lastClip_) source->SetTime(lastTime_);
}

void ContinuingMusic::Update() {
    const AudioSource* source = GetComponent<AudioSource>();
    if (!source || !source->clip || !source->isPlaying()) return;
    lastClip_ = source->clip.get();
    lastTime_ = source->time();
}
