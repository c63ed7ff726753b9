#pragma once
#include <deque>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Text;
}

namespace game {

// The test scene's results: each line goes to the log and to the scene's on-screen list.
void SdkTestLine(const std::string& line);

// Shows the newest result lines of the test scene, newest at the top.
class SdkTestLog : public eng::Component {
  public:
    static constexpr size_t kShownLines = 8;

    eng::Ref<eng::Text> Lines;

    void Add(const std::string& line);
    const std::deque<std::string>& lines() const { return lines_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    std::deque<std::string> lines_;
};

}  // namespace game
