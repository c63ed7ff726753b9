#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Button;
}

namespace game {

class OtherPanel : public eng::Component {
  public:
    eng::Ref<eng::Button> getQueryGameDateURL;
    eng::Ref<eng::Button> setGameArchive;
    eng::Ref<eng::Button> getGameArchive;
    eng::Ref<eng::Button> clearGameArchive;
    eng::Ref<eng::Button> UmCustomEvent;
    eng::Ref<eng::Button> UmCustomEvents;
    eng::Ref<eng::Button> getBlockedWords;
    eng::Ref<eng::Button> requestChannelValue;

    // Binds the buttons once, as soon as the panel wakes, so even a click in its first frame
    // counts.
    void Awake() override;
};

}  // namespace game
