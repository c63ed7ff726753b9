/*
 * Loads a library on first use and looks up its symbols, keeping the last failure as text.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace eng {

bool SharedLibrary::Open() {
    if (!tried_) {
        // Set before loading, so a failed load is not tried again and its error_ stays.
        tried_ = true;
        handle_ = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            const char* why = dlerror();
            error_ = soname_ + " cannot be loaded (" + (why ? why : "unknown reason") + ")";
        }
    }
    return handle_ != nullptr;
}

void* SharedLibrary::Find(const char* symbol) {
    if (!Open()) return nullptr;
    dlerror();
    void* address = dlsym(handle_, symbol);
    if (!address) error_ = soname_ + " has no " + symbol;
    return address;
}

}  // namespace eng
