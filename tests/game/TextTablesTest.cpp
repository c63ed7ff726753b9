/*
 * Checks the shipped text tables and the asset files that refer to them, reading the JSON directly
 * without starting the game. One test compares the Chinese and English tables key by key in both
 * directions, including placeholders and leftover Chinese. The other walks the scene and template
 * folders, collects the text keys and looks them up in the Chinese table alone, which is enough
 * because the first test holds both tables to the same keys.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/ChineseText.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kAssets = SKYSHOT_ASSETS_DIR;

// A missing or malformed file makes parse throw, which fails the test that asked for it.
Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

std::map<std::string, std::string> Table(const char* language) {
    return ReadJson(kAssets / "data" / "text" / (std::string(language) + ".json"))
        .get<std::map<std::string, std::string>>();
}

// A multiset ignores order but keeps counts: "{0} of {1}" matches "{1}: {0}", while "{0} {0}" does
// not match "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::multiset<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        out.insert(it->str());
    return out;
}

using testtext::HasChinese;

// Goes through the whole tree, since a key can sit at any depth. Repeated keys are kept, and a
// textKey that is not a string is passed over.
void CollectKeys(const Json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        if (auto it = node.find("textKey"); it != node.end() && it->is_string())
            out.push_back(it->get<std::string>());
        for (const auto& [_, v] : node.items())
            CollectKeys(v, out);
    } else if (node.is_array()) {
        for (const Json& v : node)
            CollectKeys(v, out);
    }
}

TEST(TextTablesTest, EnglishHasEveryChineseKeyWithItsPlaceholdersAndNoChinese) {
    auto zh = Table("zh"), en = Table("en");
    for (const auto& [key, text] : zh) {
        auto it = en.find(key);
        if (it == en.end()) {
            ADD_FAILURE() << "no English text for " << key;
            continue;
        }
        EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << key;
        EXPECT_FALSE(HasChinese(it->second)) << key << ": " << it->second;
    }
    for (const auto& [key, _] : en)
        EXPECT_TRUE(zh.count(key)) << "English only: " << key;
}

TEST(TextTablesTest, EveryKeyTheScenesAndTemplatesNameIsInTheTable) {
    auto zh = Table("zh");
    int files = 0;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::vector<std::string> keys;
            CollectKeys(ReadJson(entry.path()), keys);
            // Counts the files that name at least one key, so the check after the loops fails if
            // the search found nothing to test.
            files += !keys.empty();
            for (const std::string& key : keys)
                EXPECT_TRUE(zh.count(key)) << entry.path() << ": " << key;
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
