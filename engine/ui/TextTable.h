#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

class Scene;

// The player-facing texts by key, one table per language: <assets>/data/text/<language>.json, a
// flat JSON object of key to UTF-8 string. "zh" is the default and the master: every key lives
// there, and a key another table lacks reads the Chinese text (logged once). Formatted texts keep
// their placeholders in the table, "{0}", "{1}"..., filled by Format, so a translation can move
// them. The tables are read on first use, and again after Select or SetRoot.
class TextTable {
  public:
    static constexpr const char* kDefaultLanguage = "zh";

    // The language in use ("zh" until one is selected).
    static const std::string& Language();
    // Makes `language` the one in use when its table exists (true); otherwise keeps the current
    // one (false, logged). Every text read after it is in that language.
    static bool Select(const std::string& language);
    // True when `language` is a plain name (lower-case letters, 2 to 8) with a table file.
    static bool Exists(const std::string& language);
    // The languages with a table, sorted.
    static std::vector<std::string> Languages();

    // The text of `key` in the language in use; an unknown key reads as the key itself (logged
    // once), so a missing text shows on screen where a tester sees it.
    static const std::string& Get(std::string_view key);
    static bool Has(std::string_view key);
    // The text of `key` with "{i}" replaced by args[i]; a placeholder with no argument stays.
    static std::string Format(std::string_view key, const std::vector<std::string>& args);
    template <class... A>
    static std::string Format(std::string_view key, const A&... args) {
        return Format(key, std::vector<std::string>{Arg(args)...});
    }
    // Placeholder filling on its own (tests, texts already looked up).
    static std::string Fill(std::string_view pattern, const std::vector<std::string>& args);

    // The keys of the language in use, sorted (tests compare tables with it).
    static std::vector<std::string> Keys();
    // Counts the changes of language, so a screen can see that its texts are stale.
    static uint32_t revision();

    // Gives every Text in the scene that was built from a key and whose text has no placeholder
    // the text of its key in the language in use. Texts with placeholders are their screen's to
    // refill.
    static void Relocalize(Scene& scene);

    // Forgets the tables read (tests that point the resources elsewhere); the language stays.
    static void Reset();

  private:
    static std::string Arg(const std::string& s) { return s; }
    static std::string Arg(const char* s) { return s; }
    static std::string Arg(std::string_view s) { return std::string(s); }
    template <class N>
    requires std::is_integral_v<N>
    static std::string Arg(const N& n) { return std::to_string(n); }
};

}  // namespace eng
