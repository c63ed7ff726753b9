#include "game/screens/menu/UiTipsController.h"
namespace game {
void UiTipsController::ShowTextTips(const std::string&) {}
void UiTipsController::ShowCoinTips(const std::string&) {}
}  // namespace game
