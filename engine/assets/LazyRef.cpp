/*
 * Raises the load error for a LazyRef whose named template, once built, lacks the wanted component
 * on its root.
 */
#include "engine/assets/LazyRef.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"

namespace eng::detail {

void FailTemplateIsNotA(const std::string& path, const std::type_info& type) {
    throw AssetError(Resources::TemplateFile(path).string(), "",
                     "template \"" + path + "\" has no " + TypeName(type));
}

}  // namespace eng::detail
