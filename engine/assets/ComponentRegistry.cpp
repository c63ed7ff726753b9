/*
 * Holds the two function-local statics behind component registration, the table of readers and the
 * list that owns their bindings, each built on first use.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/assets/FieldBinding.h"

namespace eng {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

namespace detail {
void KeepBinding(std::unique_ptr<BindingBase> binding) {
    static std::vector<std::unique_ptr<BindingBase>> bindings;
    bindings.push_back(std::move(binding));
}
}  // namespace detail

}  // namespace eng
