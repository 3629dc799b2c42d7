#pragma once

namespace duskwend {

/// The screen being shown.
enum class GAME_STATE { NONE, SPLASH_SCREEN, MAIN_MENU, ACTION_PHASE, SERVER };

}  // namespace duskwend
