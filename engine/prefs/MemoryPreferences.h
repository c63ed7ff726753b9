#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.h"

namespace eng {

// A store held in one JSON object: strings as JSON strings, integers as numbers. Values of any
// other kind (a hand-edited file) are kept as they are and read as missing.
class MemoryPreferences : public Preferences {
  public:
    MemoryPreferences() = default;
    explicit MemoryPreferences(nlohmann::json values);

    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    void SetInt(const std::string& key, int value) override;
    bool HasKey(const std::string& key) const override;
    std::string TypeOf(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // Nothing to write: counts the calls, so tests can see when the game saves. While a failure
    // is set, every flush fails with it as its reason, as a full disk would.
    bool Flush() override;
    void SetFlushFailure(std::string reason) { failure_ = std::move(reason); }
    bool KeepAside(const std::string& key) override;
    std::string ToJsonText() const override {
        return values_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    const nlohmann::json& values() const { return values_; }
    int flushCount() const { return flushes_; }
    // Key and kept text of every KeepAside, in order.
    const std::vector<std::pair<std::string, std::string>>& keptAside() const { return aside_; }

  protected:
    nlohmann::json values_ = nlohmann::json::object();

  private:
    int flushes_ = 0;
    std::string failure_;
    std::vector<std::pair<std::string, std::string>> aside_;
};

}  // namespace eng
