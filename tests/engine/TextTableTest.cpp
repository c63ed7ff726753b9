/*
 * Looks texts up by key in a chosen language, fills their numbered placeholders, and carries a
 * change of language into texts already in a scene. The chosen language, resource root and current
 * scene are shared static state, so the fixture sets them before each test and puts them back
 * afterwards. The root is pointed at the fixtures before a language is selected. For texts on
 * screen the order is Select first, then Relocalize over the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TreeLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "engine/ui/UiComponents.h"
#include "tests/engine/UiTestScene.h"

using namespace eng;

namespace {

// Fixture tables: zh has every key; en lacks "Shop.Pair"; a file that is not .json is no language.
class TextTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterUiComponents();
        Resources::SetRoot(std::string(SKYSHOT_FIXTURES_DIR) + "/ui");
        Resources::SetScene(&ui.scene);
        TextTable::Select("zh");
    }
    void TearDown() override {
        TextTable::Select("zh");
        Resources::SetScene(nullptr);
        Resources::SetRoot({});
    }
    // Builds one node from JSON into the fixture's scene, runs the work the loader put off, and
    // returns the node's Text. The context and the build result end with this call while callers
    // keep using the pointer, so the node has to live on in the scene.
    Text* Build(const char* node) {
        LoadContext ctx("inline.json");
        BuiltTree t = BuildTree(Json::parse(node), ui.scene, nullptr, ctx);
        ctx.AddTop(*t.root);
        ctx.RunLater();
        return t.root->GetComponent<Text>();
    }
    uitest::UiScene ui;
};

TEST_F(TextTableTest, KeysReadInTheChosenLanguageWithChineseBehindIt) {
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    } cases[] = {
        {"zh", "Map.Soon", "敬请期待"}, {"en", "Map.Soon", "Coming soon"},
        {"en", "Shop.Pair", "{0}/{1}"},  // no English text: the Chinese one
        {"en", "Map.Gone", "Map.Gone"},  // no text at all: the key shows where a tester sees it
        {"zh", "Map.Gone", "Map.Gone"},
    };
    for (const Case& c : cases) {
        // English is chosen three times running here, so selecting the current language has to
        // succeed too.
        ASSERT_TRUE(TextTable::Select(c.language));
        EXPECT_EQ(TextTable::Get(c.key), c.text) << c.language << " " << c.key;
    }
}

TEST_F(TextTableTest, FormatFillsNumberedPlaceholdersWhereverTheTableMovedThem) {
    // The number stands in the middle of the Chinese text and at the end of the English one; the
    // caller passes the same argument to both.
    EXPECT_EQ(TextTable::Format("Shop.Unlock", 4), "关卡 4 解锁");
    EXPECT_EQ(TextTable::Format("Shop.Pair", 3, std::string("16")), "3/16");
    TextTable::Select("en");
    EXPECT_EQ(TextTable::Format("Shop.Unlock", 4), "Unlocks at level 4");
    // Indices may repeat and come in any order: "{1} {0} {1}" with a and b gives "b a b". Braces
    // with a letter, with nothing inside or without an end are copied as they are, and so is an
    // index of twenty nines, which is too large for a 64-bit integer.
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {"{1} {0} {1}", {"a", "b"}, "b a b"},
        {"{0}/{1}", {"7"}, "7/{1}"},  // a missing argument leaves its placeholder
        {"{x} {} {0", {"a"}, "{x} {} {0"},
        {"{99999999999999999999}", {"a"}, "{99999999999999999999}"},
        {"无 {0}", {"{1}"}, "无 {1}"},  // an argument is never filled again
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextTable::Fill(c.pattern, c.args), c.out) << c.pattern;
}

TEST_F(TextTableTest, OnlyALanguageWithATableCanBeChosen) {
    EXPECT_EQ(TextTable::Languages(), (std::vector<std::string>{"en", "zh"}));
    // Not just unknown names fail: so do an empty one, a path, a different letter case, part of a
    // name and a name with its extension. Each refusal leaves the language at zh.
    for (const char* bad : {"fr", "", "../ui/data/text/zh", "EN", "e", "zh.json"}) {
        EXPECT_FALSE(TextTable::Exists(bad)) << bad;
        EXPECT_FALSE(TextTable::Select(bad)) << bad;
        EXPECT_EQ(TextTable::Language(), "zh");
    }
    // The revision goes up by one for a real change of language and stays put when the current one
    // is selected again, so comparing it with a remembered value tells whether the language has
    // changed.
    uint32_t before = TextTable::revision();
    EXPECT_TRUE(TextTable::Select("en"));
    EXPECT_EQ(TextTable::revision(), before + 1);
    EXPECT_TRUE(TextTable::Select("en"));
    EXPECT_EQ(TextTable::revision(), before + 1);
}

TEST_F(TextTableTest, SceneTextsNameAKeyAndFollowAChangeOfLanguage) {
    Text* plain =
        Build(R"({"name": "Plain", "rect": {}, "components": [{"type": "Text", "text": "SDK"}]})");
    Text* soon = Build(
        R"({"name": "Soon", "rect": {}, "components": [{"type": "Text", "textKey": "Map.Soon"}]})");
    Text* chapter = Build(R"({"name": "Chapter", "rect": {}, "components": [
        {"type": "Text", "textKey": "Map.Chapter", "textArgs": ["2"]}]})");
    EXPECT_EQ(plain->text, "SDK");
    EXPECT_EQ(soon->text, "敬请期待");
    EXPECT_EQ(chapter->text, "章节 2");

    TextTable::Select("en");
    // Runs after Select, so that keyed texts are read from the new language. A text without a key,
    // such as "SDK", is left alone.
    TextTable::Relocalize(ui.scene);
    EXPECT_EQ(plain->text, "SDK");
    EXPECT_EQ(soon->text, "Coming soon");
    // A text with placeholders is its screen's to refill: it keeps what it shows.
    EXPECT_EQ(chapter->text, "章节 2");
    // Built after the switch, so it is filled in English at once, while the older chapter text
    // beside it still shows Chinese.
    Text* built = Build(R"({"name": "Later", "rect": {}, "components": [
        {"type": "Text", "textKey": "Map.Chapter", "textArgs": ["3"]}]})");
    EXPECT_EQ(built->text, "Chapter 3");
}

}  // namespace
