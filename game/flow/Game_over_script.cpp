#include "game/flow/Game_over_script.h"

#include "game/ads/GoogleAdMobController.h"
#include "game/flow/PauseMenu.h"
#include "game/flow/finishScript.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/Text.h"

using namespace platform;

void Game_over_script::Bind(TypeBinder<Game_over_script>& b) {
    b.Field("gameover_panel", &Game_over_script::gameover_panel)
        .Field("Finish_cube", &Game_over_script::Finish_cube)
        .Field("reason", &Game_over_script::reason);
}

void Game_over_script::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Vehicle")) return;
    EndTheRun(gameover_panel, Finish_cube, reason);
}

void Game_over_script::EndTheRun(const Ref<GameObject>& panel, const Ref<GameObject>& finish, const std::string& reason) {
    // A won run stays won: past the arch no barrier, fall or floor takes the reward away.
    if (const finishScript* line = finish ? finish->GetComponent<finishScript>() : nullptr; line && line->reached()) return;
    GoogleAdMobController::adcounter = 1;
    if (panel) {
        panel->SetActive(true);
        const Transform* line = panel->transform()->Find("Game Over Card/Game Over Line");
        Text* text = line ? line->gameObject()->GetComponent<Text>() : nullptr;
        if (text) text->text = reason;
    }
    if (finish) finish->SetActive(false);
    // The game-over panel is the screen now; a pause panel must not open under it.
    if (PauseMenu* menu = panel ? panel->scene()->FindObjectOfType<PauseMenu>() : nullptr) menu->EndOfRun(panel.get());
}
