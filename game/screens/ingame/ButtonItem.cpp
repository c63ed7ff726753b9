/*
 * Fills one offer of the endless picker and hands the press back to it. Onstart rearms the item
 * for a kind and pulls its texts and picture from the picker; EventButtonItem then reports that
 * kind, at most once until the next Onstart.
 */
#include "game/screens/ingame/ButtonItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/ingame/UiEnless.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"

namespace game {

namespace {

// Null both when there is no controller and when its UiEnless reference holds some other type, so
// callers need a single test.
UiEnless* Picker() {
    UiController* ui = UiController::Instance;
    return ui ? dynamic_cast<UiEnless*>(ui->UiEnless.get()) : nullptr;
}

}  // namespace

void ButtonItem::Onstart(IteamEndlessType type) {
    Onclick = false;
    Type = type;
    // The handler reads Type at the moment of the press, so later draws need no new binding.
    if (!Setup) {
        Setup = true;
        if (ButtonItems) ButtonItems->SetUpEvent([this] { EventButtonItem(); });
    }
    if (UiEnless* picker = Picker())
        ShowInfo(picker->TitleOf(type), picker->DescriptionOf(type), picker->SpriteOf(type));
}

void ButtonItem::ShowInfo(const std::string& title, const std::string& description,
                          const std::string& sprite) {
    SetPair(TextTitle, TextTitleShadow, title);
    SetPair(TextDes, TextDesShadow, description);
    if (ImageItem) {
        ImageItem->sprite = sprite;
        // The native size comes from the sprite, so this has to follow the assignment.
        ImageItem->SetNativeSize();
    }
}

void ButtonItem::EventButtonItem() {
    if (Onclick) return;
    Onclick = true;
    if (UiEnless* picker = Picker()) picker->EventButtonIteam(Type);
}

}  // namespace game
