#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/AssetError.h"

namespace eng {

// Reads and parses a JSON file; AssetError names the file when it cannot be read or parsed.
std::shared_ptr<const Json> ParseJsonFile(const std::filesystem::path& file);

// Template files parsed ahead on worker threads. A scene names a few dozen templates, which
// name more: parsing them one after another is a third of a start. Once a file is parsed, the
// templates it names are queued at the front; the loader, building the tree in order on its own
// thread, takes each parsed file when it reaches it, or parses it itself when no worker has started
// on it. Nothing else is shared: a failed parse is simply not handed over, so the loader reports
// it.
class JsonPrefetch {
  public:
    JsonPrefetch() = default;
    ~JsonPrefetch();
    JsonPrefetch(const JsonPrefetch&) = delete;
    JsonPrefetch& operator=(const JsonPrefetch&) = delete;

    // Queues the templates `json` names, found as files under `templatesDir`.
    void QueueNamedIn(const Json& json, const std::filesystem::path& templatesDir);
    // Queues one file (a scene); the templates it names follow it once it is parsed.
    void QueueFile(const std::filesystem::path& file, const std::filesystem::path& templatesDir);
    // The file under this key (its normal path) if a worker parsed it or is parsing it (then
    // waits); null when the caller should parse it itself.
    std::shared_ptr<const Json> Take(const std::string& key);
    // Whether a worker has the file queued, under way or parsed, for Take.
    bool Has(const std::string& key);
    // Waits until every queued file is parsed (tests).
    void WaitIdle();
    // Waits for the work under way and forgets every file.
    void Reset();
    // Runs on a worker with each file it parsed, right after the file is handed over: more of
    // what the file names (its sprites) is made ahead there, in the order the loader meets the
    // files. It must be safe beside the loader.
    using ParsedHook = void (*)(const Json& file);
    static void SetParsedHook(ParsedHook hook);

  private:
    enum class Stage { Queued, Parsing, Parsed, Failed };
    struct Slot {
        Stage stage = Stage::Queued;
        std::filesystem::path file;
        std::shared_ptr<const Json> json;
    };
    // Where the templates a file names join the queue: behind it, or ahead of it, so that they
    // are parsed in the order the loader, building depth first, meets them.
    enum class Place { Last, Next };
    void QueueLocked(const Json& json, Place place);
    // A slot for a file never queued before, and its key; empty when it was.
    std::string SlotLocked(std::filesystem::path file);
    void StartWorkersLocked();
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_, parsed_;
    std::deque<std::string> queue_;
    std::unordered_map<std::string, Slot> slots_;
    std::unordered_set<std::string> seen_;  // queued once each, taken or not
    std::filesystem::path templatesDir_;
    std::vector<std::thread> workers_;
    int busy_ = 0;
    bool stop_ = false;
};

}  // namespace eng
