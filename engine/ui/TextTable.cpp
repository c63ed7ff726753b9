/*
 * Looks texts up in JSON tables held in one process-wide state. Every lookup goes through Loaded,
 * which reads the tables when none are loaded or the resource root has moved, so Select and Reset
 * merely mark them stale. Get tries the chosen language, then the master table, then falls back to
 * the key itself. The references it returns point into that state and last only until the tables
 * are next read or Reset, so copy a text that must be kept.
 */
#include "engine/ui/TextTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string language = TextTable::kDefaultLanguage;
    // The root the tables were read from: a test that moves the resources gets its own tables.
    fs::path root;
    bool loaded = false;
    Table master, chosen;
    // Keys already warned about; it also owns the strings that Get returns for unknown keys.
    std::set<std::string, std::less<>> reported;
    uint32_t revision = 0;
};

State& S() {
    static State s;
    return s;
}

fs::path TableFile(const std::string& language) {
    return Resources::Root() / "data" / "text" / (language + ".json");
}

// The name becomes part of a file path, so separators and dots are refused: "en" passes, "../en"
// and "EN" do not.
bool PlainName(const std::string& language) {
    return language.size() >= 2 && language.size() <= 8 &&
           std::all_of(language.begin(), language.end(),
                       [](char c) { return c >= 'a' && c <= 'z'; });
}

Table ReadTable(const std::string& language) {
    std::string file = TableFile(language).string();
    std::ifstream in(file);
    if (!in) throw AssetError(file, "", "cannot read the text table");
    // Parsing runs with exceptions off: malformed JSON comes back discarded and is reported as an
    // AssetError naming the file.
    Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw AssetError(file, "", "a text table is one JSON object of key to text");
    Table table;
    for (auto& [key, value] : json.items()) {
        if (!value.is_string()) throw AssetError(file, "/" + key, "a text must be a string");
        table.emplace(key, value.get<std::string>());
    }
    return table;
}

State& Loaded() {
    State& s = S();
    if (s.loaded && s.root == Resources::Root()) return s;
    s.root = Resources::Root();
    s.master = ReadTable(TextTable::kDefaultLanguage);
    // In the default language the chosen table stays empty, as the master already holds its texts.
    s.chosen = s.language == TextTable::kDefaultLanguage ? Table{} : ReadTable(s.language);
    // New tables may lack other keys, so each set of tables gets its own warnings.
    s.reported.clear();
    s.loaded = true;
    return s;
}

void ReportOnce(State& s, std::string_view key, const std::string& message) {
    if (s.reported.insert(std::string(key)).second) Log::Warn(message);
}

// Looser than Fill: "{x}" counts as a placeholder here although Fill would leave it as it stands.
bool HasPlaceholder(const std::string& text) {
    size_t open = text.find('{');
    return open != std::string::npos && text.find('}', open) != std::string::npos;
}

}  // namespace

const std::string& TextTable::Language() {
    return S().language;
}

bool TextTable::Exists(const std::string& language) {
    std::error_code ec;
    return PlainName(language) && fs::is_regular_file(TableFile(language), ec);
}

bool TextTable::Select(const std::string& language) {
    // Checked before anything changes, so a refused language leaves the tables and the revision as
    // they were.
    if (!Exists(language)) {
        Log::Warn("no text table for the language '" + language + "': keeping '" + S().language +
                  "'");
        return false;
    }
    State& s = S();
    // Selecting the language already in use neither rereads the tables nor moves the revision.
    if (language != s.language) {
        s.language = language;
        s.loaded = false;
        ++s.revision;
    }
    return true;
}

std::vector<std::string> TextTable::Languages() {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception. Iteration order is unspecified, hence the sort.
    for (const auto& entry : fs::directory_iterator(Resources::Root() / "data" / "text", ec)) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        if (PlainName(name)) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

const std::string& TextTable::Get(std::string_view key) {
    State& s = Loaded();
    if (s.language != kDefaultLanguage) {
        if (auto it = s.chosen.find(key); it != s.chosen.end()) return it->second;
    }
    auto it = s.master.find(key);
    if (it == s.master.end()) {
        ReportOnce(s, key, "no text for the key '" + std::string(key) + "'");
        // ReportOnce has already stored the key, so this only finds it. The result refers to the
        // stored string, which outlives the caller's view.
        auto [pos, _] = s.reported.emplace(key);
        return *pos;
    }
    if (s.language != kDefaultLanguage)
        ReportOnce(s, key,
                   "the key '" + std::string(key) + "' has no '" + s.language + "' text: Chinese");
    return it->second;
}

bool TextTable::Has(std::string_view key) {
    State& s = Loaded();
    // Asks the master table alone: a key without a translation still counts as present.
    return s.master.count(key) > 0;
}

// "{0}/{1}" with "3" and "10" gives "3/10". Inserted text is not scanned again, so an argument
// that reads "{1}" stays as it is. "{}", "{x}" and an index past the arguments are copied
// unchanged.
std::string TextTable::Fill(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        size_t close = pattern.find('}', i);
        if (pattern[i] == '{' && close != std::string_view::npos && close > i + 1) {
            std::string_view digits = pattern.substr(i + 1, close - i - 1);
            // At most three digits, which keeps the number well within what stoul can convert;
            // "{1000}" is plain text.
            if (std::all_of(digits.begin(), digits.end(),
                            [](char c) { return c >= '0' && c <= '9'; }) &&
                digits.size() < 4) {
                size_t index = std::stoul(std::string(digits));
                if (index < args.size()) {
                    out += args[index];
                    // Jumps to the closing brace; the loop's own increment then steps past it.
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string TextTable::Format(std::string_view key, const std::vector<std::string>& args) {
    return Fill(Get(key), args);
}

std::vector<std::string> TextTable::Keys() {
    State& s = Loaded();
    // Lists the chosen table's own keys, without those that would fall back to the master. The map
    // keeps them in order.
    const Table& table = s.language == kDefaultLanguage ? s.master : s.chosen;
    std::vector<std::string> out;
    for (const auto& [key, _] : table)
        out.push_back(key);
    return out;
}

uint32_t TextTable::revision() {
    return S().revision;
}

void TextTable::Relocalize(Scene& scene) {
    std::vector<Text*> texts;
    for (GameObject* root : scene.roots())
        root->GetComponentsInChildren<Text>(texts, true);
    for (Text* text : texts) {
        if (text->textKey.empty()) continue;
        const std::string& value = Get(text->textKey);
        // The arguments are not kept with the Text, so writing such a value would put a bare "{0}"
        // on the screen.
        if (!HasPlaceholder(value)) text->text = value;
    }
}

// The revision stays as well, so a screen that compares it sees no change of language.
void TextTable::Reset() {
    State& s = S();
    s.loaded = false;
    s.master.clear();
    s.chosen.clear();
    s.reported.clear();
}

}  // namespace eng
