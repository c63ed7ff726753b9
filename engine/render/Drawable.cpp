/*
 * Keeps a list of the live drawables, which the constructor joins and the destructor leaves, and
 * turns sorting layer names into indices.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"

namespace eng {

namespace {
// Being function-local, the list is built on first use, so even a drawable created during static
// initialisation can register.
std::vector<Drawable*>& Registry() {
    static std::vector<Drawable*> all;
    return all;
}
uint64_t nextSequence = 0;
}  // namespace

Drawable::Drawable() : layer_(SortingLayers::DefaultIndex()), sequence_(nextSequence++) {
    Registry().push_back(this);
}

Drawable::~Drawable() {
    std::erase(Registry(), this);
}

const std::vector<Drawable*>& Drawable::All() {
    return Registry();
}

bool Drawable::SetSortingLayer(std::string_view name) {
    int index = SortingLayers::IndexOf(name);
    if (index < 0) return false;
    layer_ = index;
    layerName_ = std::string(name);
    return true;
}

}  // namespace eng
