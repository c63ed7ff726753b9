#include <string>

#include <gtest/gtest.h>

#include "game/platform/ModifiedUtf8.h"

using game::FromModifiedUtf8;
using game::ToModifiedUtf8;

// Standard UTF-8 and what the JNI sees, in both directions.
TEST(ModifiedUtf8, ConvertsNulAndCharactersBeyondThePlaneAndKeepsTheRest) {
    struct Case {
        std::string utf8, modified;
    } cases[] = {
        {"", ""},
        {"ad ok", "ad ok"},
        {"暂无广告", "暂无广告"},  // three-byte characters stay
        {std::string("a\0b", 3),
         "a\xC0\x80"
         "b"},                                                 // NUL is never a lone zero byte
        {"\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},      // U+1F600 as a surrogate pair
        {"x\xF4\x8F\xBF\xBFy", "x\xED\xAF\xBF\xED\xBF\xBFy"},  // U+10FFFF, the last one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToModifiedUtf8(c.utf8), c.modified) << c.utf8;
        EXPECT_EQ(FromModifiedUtf8(c.modified), c.utf8) << c.utf8;
    }
}

TEST(ModifiedUtf8, BrokenInputPassesThroughUnchanged) {
    for (std::string broken : {std::string("\xF0\x9F"), std::string("\xED\xA0\xBD"),
                               std::string("\xFF\xFE"), std::string("\xC0")}) {
        EXPECT_EQ(ToModifiedUtf8(broken), broken);
        EXPECT_EQ(FromModifiedUtf8(broken), broken);
    }
}
