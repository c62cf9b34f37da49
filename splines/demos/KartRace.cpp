/*
 * Turns the lap counts kept by the map into a finishing order and a results text. Each Update
 * polls the map's places and appends the index of every kart that has newly finished. When the
 * player's kart is among them, control passes to a bot and the panel opens. From then on the text
 * is rebuilt every frame, so the karts still racing can change places in it until they finish too.
 */
#include "splines/demos/KartRace.h"

#include <algorithm>

#include "platform/loading/SceneManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/Text.h"
#include "splines/demos/KartScript.h"
#include "splines/demos/WaypointMap.h"

using namespace platform;

namespace Curvato::Demos::Scripts {


void KartRace::Bind(TypeBinder<KartRace>& b) {
    b.Field("_map", &KartRace::_map)
        .Field("_laps", &KartRace::_laps, 1, 99)
        .Field("_finishPanel", &KartRace::_finishPanel)
        .Field("_resultsText", &KartRace::_resultsText)
        .Method("Restart", &KartRace::Restart);
}

void KartRace::Restart() {
    // A negative build index leaves the current scene running.
    const int index = gameObject()->scene()->buildIndex();
    if (index >= 0) Scenes().LoadScene(index);
}

void KartRace::Start() {
    if (_finishPanel) _finishPanel->SetActive(false);
}

void KartRace::Update() {
    if (!_map) return;
    const std::vector<KartPlace>& places = _map->Places();
    for (size_t i = 0; i < places.size(); ++i) {
        // The first crossing starts lap 1, so the one after the last lap is crossing number laps + 1.
        if (places[i].Laps <= _laps || std::find(_finished.begin(), _finished.end(), i) != _finished.end()) continue;
        // An index is never removed again, so later laps can't change the order. Karts that finish
        // in the same frame are entered in the order of the map's places.
        _finished.push_back(i);
        if (!places[i].KartTransform || places[i].KartTransform->gameObject() != _map->_player.get()) continue;
        _playerFinished = true;
        // The player's kart rolls on through a cool-down lap under a bot's hands.
        if (auto* kart = places[i].KartTransform->GetComponent<KartScript>()) kart->controlType = KartScript::ControlType::Bot;
        if (_finishPanel) _finishPanel->SetActive(true);
    }
    if (_playerFinished && _resultsText) _resultsText->text = ResultsText();
}

std::string KartRace::ResultsText() const {
    if (!_map) return {};
    const std::vector<KartPlace>& places = _map->Places();
    auto name = [&](size_t index) {
        const KartPlace& place = places[index];
        return place.KartTransform ? place.KartTransform->gameObject()->name : std::string("?");
    };
    std::string text;
    int position = 0;
    for (size_t index : _finished) text += std::to_string(++position) + ".  " + name(index) + "\n";
    // Numbering runs on from the finishers: with two karts home, the best-ranked racer gets 3.
    // Finishers are skipped here because the map goes on ranking them.
    for (size_t index : _map->Standings()) {
        if (std::find(_finished.begin(), _finished.end(), index) != _finished.end()) continue;
        text += std::to_string(++position) + ".  " + name(index) + "  (racing)\n";
    }
    // Drops the line break after the last entry; the check matters because pop_back on an empty
    // string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace Curvato::Demos::Scripts
