#include "engine/assets/JsonPrefetch.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/Resources.h"

namespace eng {

namespace fs = std::filesystem;

std::shared_ptr<const Json> ParseJsonFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file.string(), "", "cannot read the file");
    // Read whole and parsed from memory: a stream copy and the parser's stream adapter cost
    // more than the parse on the ~300 files a start reads.
    std::string text;
    std::error_code ec;
    if (uintmax_t size = fs::file_size(file, ec); !ec) {
        text.resize(size_t(size));
        in.read(text.data(), std::streamsize(text.size()));
        text.resize(size_t(in.gcount()));
    } else {
        std::stringstream whole;
        whole << in.rdbuf();
        text = whole.str();
    }
    if (in.bad()) throw AssetError(file.string(), "", "cannot read the file");
    auto json = std::make_shared<Json>();
    try {
        *json = Json::parse(text.data(), text.data() + text.size());
    } catch (const Json::parse_error& e) {
        throw AssetError(file.string(), "", "malformed JSON: " + detail::PlainJsonError(e.what()));
    }
    return json;
}

namespace {

template <class F>
void ForEachTemplate(const Json& node, const F& f) {
    if (node.is_object()) {
        if (auto it = node.find("template"); it != node.end() && it->is_string())
            f(it->get_ref<const std::string&>());
        for (const auto& [_, v] : node.items())
            ForEachTemplate(v, f);
    } else if (node.is_array()) {
        for (const Json& v : node)
            ForEachTemplate(v, f);
    }
}

std::atomic<JsonPrefetch::ParsedHook> gParsedHook{nullptr};

// One core stays the loader's; a two-core machine still gains one worker. Past four, the
// workers only wait on each other for memory.
int WorkerCount() {
    int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 4);
}

}  // namespace

JsonPrefetch::~JsonPrefetch() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

void JsonPrefetch::QueueNamedIn(const Json& json, const fs::path& templatesDir) {
    if (WorkerCount() == 0) return;
    {
        std::lock_guard lock(mutex_);
        templatesDir_ = templatesDir;
        QueueLocked(json, Place::Last);
        StartWorkersLocked();
    }
    wake_.notify_all();
}

void JsonPrefetch::QueueFile(const fs::path& file, const fs::path& templatesDir) {
    if (WorkerCount() == 0) return;
    {
        std::lock_guard lock(mutex_);
        templatesDir_ = templatesDir;
        if (std::string key = SlotLocked(file); !key.empty()) queue_.push_back(std::move(key));
        StartWorkersLocked();
    }
    wake_.notify_all();
}

std::string JsonPrefetch::SlotLocked(fs::path file) {
    std::string key = file.lexically_normal().string();
    if (!seen_.insert(key).second) return {};
    slots_[key].file = std::move(file);
    return key;
}

void JsonPrefetch::StartWorkersLocked() {
    if (workers_.empty() && !queue_.empty())
        for (int i = 0; i < WorkerCount(); ++i)
            workers_.emplace_back([this] { Work(); });
}

void JsonPrefetch::QueueLocked(const Json& json, Place place) {
    std::vector<std::string> named;
    ForEachTemplate(json, [&](const std::string& name) {
        if (!Resources::PathProblem(name).empty()) return;  // the loader reports it
        if (std::string key = SlotLocked(templatesDir_ / (name + ".json")); !key.empty())
            named.push_back(std::move(key));
    });
    queue_.insert(place == Place::Next ? queue_.begin() : queue_.end(),
                  std::make_move_iterator(named.begin()), std::make_move_iterator(named.end()));
}

std::shared_ptr<const Json> JsonPrefetch::Take(const std::string& key) {
    std::unique_lock lock(mutex_);
    auto it = slots_.find(key);
    if (it == slots_.end()) return nullptr;
    if (it->second.stage == Stage::Queued) {
        // Not started: parsing it here beats waiting behind the queue.
        queue_.erase(std::find(queue_.begin(), queue_.end(), key));
        slots_.erase(it);
        return nullptr;
    }
    parsed_.wait(lock, [&] { return it->second.stage != Stage::Parsing; });
    std::shared_ptr<const Json> json = std::move(it->second.json);
    slots_.erase(it);
    return json;
}

bool JsonPrefetch::Has(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto it = slots_.find(key);
    return it != slots_.end() && it->second.stage != Stage::Failed;
}

void JsonPrefetch::SetParsedHook(ParsedHook hook) {
    gParsedHook.store(hook);
}

void JsonPrefetch::WaitIdle() {
    std::unique_lock lock(mutex_);
    parsed_.wait(lock, [&] { return queue_.empty() && busy_ == 0; });
}

void JsonPrefetch::Reset() {
    std::unique_lock lock(mutex_);
    queue_.clear();
    parsed_.wait(lock, [&] { return busy_ == 0; });
    slots_.clear();
    seen_.clear();
}

void JsonPrefetch::Work() {
    pthread_setname_np(pthread_self(), "json-prefetch");  // told apart in a profile
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        std::string key = std::move(queue_.front());
        queue_.pop_front();
        Slot& slot = slots_[key];
        slot.stage = Stage::Parsing;
        fs::path file = slot.file;
        ++busy_;
        lock.unlock();
        std::shared_ptr<const Json> json;
        try {
            json = ParseJsonFile(file);
        } catch (...) {
        }
        lock.lock();
        --busy_;
        // Reset may have forgotten the slot meanwhile.
        if (auto it = slots_.find(key); it != slots_.end()) {
            it->second.stage = json ? Stage::Parsed : Stage::Failed;
            it->second.json = json;
            // The loader builds a copy's own templates before it moves on to the next copy.
            if (json) QueueLocked(*json, Place::Next);
        }
        parsed_.notify_all();
        if (!queue_.empty()) wake_.notify_all();
        // The file's own sprites next, by the same worker: the loader meets them in the order
        // it meets the files, and a sprite left for later is one the loader tessellates itself.
        if (ParsedHook hook = gParsedHook.load(); hook && json) {
            ++busy_;
            lock.unlock();
            try {
                hook(*json);
            } catch (...) {
            }
            lock.lock();
            --busy_;
            parsed_.notify_all();
        }
    }
}

}  // namespace eng
