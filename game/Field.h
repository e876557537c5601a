#pragma once

namespace game {

// The playing field of the main window, in pixels: every place and press of a game lies in it.
constexpr int kFieldWidth = 641;
constexpr int kFieldHeight = 526;

}  // namespace game
