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
    // The JSON kind of the key's value ("string", "number", "object", "array", "boolean",
    // "null"), or "" when the key is missing: how a value the game cannot use is described.
    virtual std::string TypeOf(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the whole store; false (and logged) when it could not be written. What was set stays
    // in memory, so the next flush tries again.
    virtual bool Flush() = 0;
    // Why the last flush failed ("cannot write ...: No space left on device"); empty once a flush
    // succeeded.
    const std::string& flushError() const { return flushError_; }
    // Flushes that failed since the store was opened.
    int failedFlushes() const { return failedFlushes_; }
    // Keeps a copy of the key's stored value where nothing in the store can overwrite it (the
    // file store writes `<data-dir>/<key>.bad-<time>`), so a value the game cannot read is not lost
    // when the game saves over it: a string's own text, any other value as the store file wrote
    // it. A copy identical to one kept before is not made twice. False when the key is missing or
    // the copy failed.
    virtual bool KeepAside(const std::string& key) = 0;
    // Every key with its value as one JSON object text (strings as strings, integers as numbers):
    // what a tester reads of the store.
    virtual std::string ToJsonText() const = 0;

  protected:
    // Records how a flush ended (an empty reason is a success) and returns whether it succeeded.
    bool FlushEnded(std::string error) {
        flushError_ = std::move(error);
        if (!flushError_.empty()) ++failedFlushes_;
        return flushError_.empty();
    }

  private:
    std::string flushError_;
    int failedFlushes_ = 0;
};

}  // namespace eng
