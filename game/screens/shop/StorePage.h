#pragma once
#include <cstddef>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace game {

// One page of a store: its marker in the page bar and the items it reveals one by one when it
// becomes the current page. The gun, costume and reward stores each name their own list.
class StorePage : public eng::Component {
  public:
    eng::Ref<eng::Image> ImageSideBar;

    // Selected: the marker grows to full size and the items come in one every 0.035 s, each
    // refreshed just before it shows; otherwise the marker shrinks to half and every item hides.
    void EndDrag(bool selected);
    // Shows the next item and schedules the one after it.
    void Active();

  protected:
    virtual size_t ItemCount() const = 0;
    virtual eng::GameObject* Item(size_t i) const = 0;
    virtual void BeforeShow(size_t /*i*/) {}

  private:
    size_t count = 0;
};

}  // namespace game
