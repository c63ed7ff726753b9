#pragma once

namespace eng {

// The game's frame inside a window: the game is a portrait phone game, so a landscape or odd
// window shows it in the middle, between bars, at the nearest phone shape (9:16 when wider,
// 9:21 when taller); a window of a phone's shape is the frame itself.
struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
};

FrameRect PortraitFrame(int windowWidth, int windowHeight);

}  // namespace eng
