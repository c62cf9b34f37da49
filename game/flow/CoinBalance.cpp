/*
 * Copies the stored coin total into the Text on the same object every frame, doing nothing without
 * one.
 */
#include "game/flow/CoinBalance.h"

#include <string>

#include "game/keys/ProgressKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void CoinBalance::Update() {
    if (auto* label = GetComponent<platform::Text>()) label->text = std::to_string(platform::PlayerPrefs::GetInt(ProgressKeys::TotalCoin));
}
