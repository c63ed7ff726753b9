/*
 * Serves reads and writes from one JSON object, `values_`, and checks a value's kind when reading,
 * so a mismatch gives the caller's fallback instead of an exception. Flush and KeepAside touch
 * nothing outside memory; they record the calls for later inspection.
 */
#include "engine/prefs/MemoryPreferences.h"

#include <limits>

namespace eng {

MemoryPreferences::MemoryPreferences(nlohmann::json values) : values_(std::move(values)) {
    // Setting by key throws on a JSON array or scalar, so anything but an object is replaced by an
    // empty one here.
    if (!values_.is_object()) values_ = nlohmann::json::object();
}

std::string MemoryPreferences::GetString(const std::string& key,
                                         const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void MemoryPreferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

int MemoryPreferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return fallback;
    // A hand-edited number beyond int reads as missing rather than wrapped.
    if (it->is_number_unsigned()) {
        // Compared as unsigned because a value above the int64_t range would turn negative if read
        // as signed. 3000000000 exceeds 2147483647 and gives the fallback.
        auto v = it->get<uint64_t>();
        return v <= uint64_t(std::numeric_limits<int>::max()) ? int(v) : fallback;
    }
    auto v = it->get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? int(v)
                                                                                        : fallback;
}

void MemoryPreferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
}

bool MemoryPreferences::HasKey(const std::string& key) const {
    return values_.contains(key);
}

std::string MemoryPreferences::TypeOf(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? "" : it->type_name();
}

void MemoryPreferences::DeleteKey(const std::string& key) {
    values_.erase(key);
}

void MemoryPreferences::DeleteAll() {
    values_ = nlohmann::json::object();
}

bool MemoryPreferences::Flush() {
    ++flushes_;
    // An empty `failure_` counts as success and clears the error of an earlier flush.
    return FlushEnded(failure_);
}

bool MemoryPreferences::KeepAside(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    std::string text = it->is_string() ? it->get<std::string>() : it->dump();
    // Text is compared per key, so a changed value under the same key is kept as another entry.
    for (const auto& [k, kept] : aside_)
        if (k == key && kept == text) return true;
    aside_.emplace_back(key, std::move(text));
    return true;
}

}  // namespace eng
