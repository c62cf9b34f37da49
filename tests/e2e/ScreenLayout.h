#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

/// What a player sees and presses on a screen: every active image, slider and button (its
/// rectangle) and every active text (the box its glyphs covered in the last frame drawn), under
/// `root` or the whole scene; backdrops that cover the whole screen are left out. Finds what
/// leaves the screen and what overlaps: two boxes that cross, where neither holds the other (a
/// label on its button, an icon on its badge), unless both are plain pictures on one dial or card
/// (a needle and its hub).
class ScreenLayout {
public:
    struct Box {
        platform::GameObject* object = nullptr;
        float left = 0, bottom = 0, right = 0, top = 0;
        /// A plain image: neither read nor pressed.
        bool picture = false;
    };

    ScreenLayout(platform::Scene& scene, platform::GameObject* root, int width, int height) : width_(width), height_(height) {
        std::vector<platform::GameObject*> roots;
        if (root) roots.push_back(root);
        else roots = scene.GetRootGameObjects();
        for (platform::GameObject* object : roots) Collect(*object->transform());
    }

    const std::vector<Box>& boxes() const { return boxes_; }

    /// One line per box off the screen and per pair that overlaps.
    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        for (size_t i = 0; i < boxes_.size(); ++i) {
            const Box& a = boxes_[i];
            if (!Holds({nullptr, 0, 0, static_cast<float>(width_), static_cast<float>(height_)}, a)) {
                problems.push_back("'" + a.object->name + "' leaves the screen");
            }
            for (size_t j = 0; j < i; ++j) {
                const Box& b = boxes_[j];
                const bool apart = a.right <= b.left + kSlack || b.right <= a.left + kSlack || a.top <= b.bottom + kSlack || b.top <= a.bottom + kSlack;
                if (!apart && !Holds(a, b) && !Holds(b, a) && !OnOneCard(a, b)) {
                    problems.push_back("'" + a.object->name + "' overlaps '" + b.object->name + "'");
                }
            }
        }
        return problems;
    }

private:
    static constexpr float kSlack = 0.5f;

    static bool Holds(const Box& outer, const Box& inner) {
        return inner.left >= outer.left - kSlack && inner.bottom >= outer.bottom - kSlack && inner.right <= outer.right + kSlack &&
               inner.top <= outer.top + kSlack;
    }

    bool OnOneCard(const Box& a, const Box& b) const {
        if (!a.picture || !b.picture) return false;
        for (const Box& card : boxes_) {
            if (card.picture && card.object != a.object && card.object != b.object && Holds(card, a) && Holds(card, b)) return true;
        }
        return false;
    }

    void Collect(platform::Transform& at) {
        platform::GameObject* object = at.gameObject();
        if (!object->activeInHierarchy()) return;
        if (auto* text = object->GetComponent<platform::Text>(); text && !text->text.empty()) {
            const platform::Vector4 glyphs = text->drawnBounds();
            boxes_.push_back({object, glyphs.x, glyphs.y, glyphs.z, glyphs.w});
        } else if (object->GetComponent<platform::Image>() || object->GetComponent<platform::Slider>() ||
                   object->GetComponent<platform::Button>()) {
            // The screen bounds of the turned rectangle (a dial's needle, an arrow turned round).
            Box box{object, 1e9f, 1e9f, -1e9f, -1e9f, !object->GetComponent<platform::Button>() && !object->GetComponent<platform::Slider>()};
            for (const platform::Vector2 corner : object->GetComponent<platform::UIRect>()->ScreenCorners()) {
                box.left = std::min(box.left, corner.x);
                box.bottom = std::min(box.bottom, corner.y);
                box.right = std::max(box.right, corner.x);
                box.top = std::max(box.top, corner.y);
            }
            const bool backdrop = box.right - box.left >= static_cast<float>(width_) && box.top - box.bottom >= static_cast<float>(height_);
            if (!backdrop) boxes_.push_back(box);
        }
        for (platform::Transform* child : at.children()) Collect(*child);
    }

    int width_;
    int height_;
    std::vector<Box> boxes_;
};
