/*
 * Reports the shown UI as JSON by running UiTraversal's canvas list and draw-order walk, so what
 * those leave out is absent here too. One walk per canvas fills both arrays, and an object with a
 * Button and a Text appears in each.
 */
#include "engine/ui/UiSnapshot.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTraversal.h"

namespace eng {

nlohmann::ordered_json UiSnapshot(Scene& scene) {
    using Json = nlohmann::ordered_json;
    std::vector<Canvas*> canvases;
    UiTraversal::DrawnCanvases(scene, canvases);
    Json screens = Json::array();
    for (Canvas* canvas : canvases) {
        Json buttons = Json::array(), texts = Json::array();
        // The clip rectangle is ignored, so elements scrolled out of a mask are still listed.
        // Nested canvases that override sorting are skipped by this walk and get an entry of their
        // own.
        UiTraversal::Walk(*canvas, [&](GameObject& o, const UiRect*) {
            if (const Button* b = o.GetComponent<Button>(); b && b->enabled())
                buttons.push_back({{"name", o.name},
                                   {"path", EventSystem::PathOf(o)},
                                   {"interactable", b->interactable()}});
            if (const Text* t = o.GetComponent<Text>();
                t && t->enabled() && t->drawColor().a > 0.0f)
                texts.push_back(
                    {{"name", o.name}, {"path", EventSystem::PathOf(o)}, {"text", t->text}});
        });
        screens.push_back({{"screen", canvas->gameObject().name},
                           {"buttons", std::move(buttons)},
                           {"texts", std::move(texts)}});
    }
    return screens;
}

}  // namespace eng
