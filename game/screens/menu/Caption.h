#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldBinding.h"

namespace game {

// A caption with numbers in it: every "{0}" of the format becomes the value, every "{1}" the
// second one.
std::string Caption(std::string_view format, long long value, long long second = 0);

// The home screen's worded texts, from the scene: level, best score, chapter and its progress
// ("{0}" stands for the number), and one title per pager page.
struct HomeCaptions {
    std::string Level, BestScore, Chapter, ChapterProcess;
    std::vector<std::string> PageTitles;

    static void BindFields(eng::FieldList<HomeCaptions>& f) {
        f.Field("Level", &HomeCaptions::Level)
            .Field("BestScore", &HomeCaptions::BestScore)
            .Field("Chapter", &HomeCaptions::Chapter)
            .Field("ChapterProcess", &HomeCaptions::ChapterProcess)
            .Field("PageTitles", &HomeCaptions::PageTitles);
    }
    // The title of a page, or null past the titled pages (the caption then stays as it was).
    const std::string* PageTitle(int page) const {
        return page >= 0 && page < int(PageTitles.size()) ? &PageTitles[size_t(page)] : nullptr;
    }
};

}  // namespace game
