// The test program's wiring: scenes built by hand in the tests reach their screens from the run
// as the game's do.
#include <gtest/gtest.h>

#include "game/GameSetup.h"

namespace {

class Floors : public ::testing::Environment {
  public:
    void SetUp() override { game::ConnectFloors(); }
};

[[maybe_unused]] ::testing::Environment* const floors =
    ::testing::AddGlobalTestEnvironment(new Floors);

}  // namespace
