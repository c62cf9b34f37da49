#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// On a hazard: when the player's vehicle hits it, the run is over. The game-over panel opens,
/// the finish line goes away so the run cannot be completed, and an interstitial is asked for.
/// It stays armed: every later hit does the same again.
class Game_over_script : public platform::Behaviour {
    CURVED_COMPONENT(Game_over_script, platform::Behaviour)
    static void Bind(platform::TypeBinder<Game_over_script>& b);

    /// Its buttons call Restart and Skip_it of the level's in-race menu.
    platform::Ref<platform::GameObject> gameover_panel;
    /// The object carrying the finish controller and its collider.
    platform::Ref<platform::GameObject> Finish_cube;
    /// What the panel tells the player, in its "Game Over Card/Game Over Line".
    std::string reason = "You hit a barrier.";

    void OnCollisionEnter(const platform::Collision& collision) override;

    /// What any end of a run does: the panel opens saying why, the finish goes, an interstitial is
    /// asked for. Nothing, once the vehicle has reached the finish.
    static void EndTheRun(const platform::Ref<platform::GameObject>& panel, const platform::Ref<platform::GameObject>& finish,
                          const std::string& reason);
};
