/*
 * Checks a ground template against what its movement pattern and role rely on, and returns the
 * faults as text. The checks run in sequence and add to one list, so a single call reports several
 * faults together; only a missing Ground component ends it early. Nothing is changed or repaired.
 */
#include "game/core/GroundCheck.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Ground.h"

namespace game {

namespace {

bool Needs(GroundAiType type, std::initializer_list<GroundAiType> types) {
    for (GroundAiType t : types)
        if (t == type) return true;
    return false;
}

}  // namespace

std::vector<std::string> CheckGroundTemplate(const eng::GameObject& root, const std::string& name) {
    std::vector<std::string> faults;
    // Builds one line from template, field and reason, for example "Map/Map07: JumpCenter:
    // missing, the enemy lands there".
    auto fault = [&](const std::string& field, const std::string& what) {
        faults.push_back(name + ": " + field + ": " + what);
    };
    const Ground* ground = root.GetComponent<Ground>();
    if (!ground) {
        fault("components", "no Ground component");
        // The remaining checks read the component, so there is nothing more to test without it.
        return faults;
    }
    using A = GroundAiType;
    A ai = ground->AiType;
    if (!ground->PostPlayerCenter) fault("PostPlayerCenter", "missing, the hero lands there");
    if (!ground->JumpCenter) fault("JumpCenter", "missing, the enemy lands there");
    if (!ground->JumpRight) fault("JumpRight", "missing, a knocked-back boss lands there");
    if (!ground->ParentPost) fault("ParentPost", "missing, the side mirror needs it");
    if (ai == A::MoveOne && !ground->JumpLeft) fault("JumpLeft", "missing, MoveOne walks to it");
    if (Needs(ai, {A::GroundJump, A::TopMove, A::VerticalMove, A::CarMove}) &&
        ground->ListPosAiJump.empty())
        fault("ListPosAiJump", "empty, the pattern hops on it");
    if (Needs(ai, {A::GroundMove, A::TopMove, A::CarMove}) && ground->ListPosAiMove.empty())
        fault("ListPosAiMove", "empty, the pattern moves along it");
    if (Needs(ai, {A::TopMove, A::VerticalMove, A::CarMove}) && ground->BoxGroundJump.empty())
        fault("BoxGroundJump", "empty, the pattern moves its first collider");
    // Applies to every pattern, so an empty list under TopMove, VerticalMove or CarMove gives two
    // lines, one for the movement and one for the bullets.
    if (ground->BoxGroundJump.empty())
        fault("BoxGroundJump", "empty, bullets need a ground to hit");
    for (size_t i = 0; i < ground->BoxGroundJump.size(); ++i)
        if (!ground->BoxGroundJump[i])
            fault("BoxGroundJump/" + std::to_string(i), "not a collider");
    // Holes are reported by zero-based index, such as "ListPosAiJump/2" for the third point, even
    // when the pattern does not use the list.
    for (size_t i = 0; i < ground->ListPosAiJump.size(); ++i)
        if (!ground->ListPosAiJump[i]) fault("ListPosAiJump/" + std::to_string(i), "missing point");
    for (size_t i = 0; i < ground->ListPosAiMove.size(); ++i)
        if (!ground->ListPosAiMove[i]) fault("ListPosAiMove/" + std::to_string(i), "missing point");
    if (!ground->SpGroundTree) fault("SpGroundTree", "missing, the night tint needs the tree");
    return faults;
}

}  // namespace game
