#pragma once
#include <string>

namespace eng {

// The key-value preferences store: strings and integers, kept in memory until Flush.
class Preferences {
  public:
    virtual ~Preferences() = default;
    // The store of the running application (an in-memory store until one is set).
    static Preferences& Current();
    static void SetCurrent(Preferences* store);

    virtual std::string GetString(const std::string& key,
                                  const std::string& fallback = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the whole store; false (and logged) when it could not be written.
    virtual bool Flush() = 0;
    // Keeps a copy of the key's stored string where nothing in the store can overwrite it (the
    // file store writes `<data-dir>/<key>.bad-<time>`), so a value the game cannot read is not lost
    // when the game saves over it. False when the key holds no string or the copy failed.
    virtual bool KeepAside(const std::string& key) = 0;
    // Every key with its value as one JSON object text (strings as strings, integers as numbers):
    // what a tester reads of the store.
    virtual std::string ToJsonText() const = 0;
};

}  // namespace eng
