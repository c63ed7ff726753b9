#pragma once

namespace eng {
class Application;
}

namespace game {

// The developers' fixture scene ("--scene fixture"): the game's art in every sorting layer, a
// mirrored and rotated sprite, a thick line, a particle burst, and a canvas with a half-filled
// image, Chinese texts and a button whose clicks are counted (state member "fixtureClicks") and
// logged, so headless and window tests can see a click arrive. No screen of the game opens it.
void RegisterFixtureScene(eng::Application& app);

}  // namespace game
