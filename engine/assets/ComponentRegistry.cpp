#include "engine/assets/ComponentRegistry.h"

namespace eng {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

}  // namespace eng
