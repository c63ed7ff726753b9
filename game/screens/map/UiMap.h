#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class Image;
class PageScroller;
class Text;
}  // namespace eng

namespace game {

class UiButton;
class UiMap;
class UiMapPopUp;
class ParentMap;
struct LevelData;

// One page mark of the chapter map.
class NavMap : public eng::Component {
  public:
    eng::Ref<eng::Image> ImageSideBar;

    void EndDrag(bool selected);
};

// One level button: its stars, its look by state, and what a tap does (preselect the newest open
// level, open the replay pop-up for a won one, nothing for a locked one).
class ButtonMap : public eng::Component {
  public:
    eng::Ref<UiButton> ButtonSelectMap;
    int Index = 0;
    int NameMap = 1;
    int IndexChapter = 1;
    int IndexParentMap = 0;
    eng::Ref<eng::GameObject> StarParent;
    std::vector<eng::Ref<eng::GameObject>> ListStarOn;
    eng::Ref<eng::Image> ImageButton;
    eng::Ref<eng::Text> TextLevel;

  private:
    bool Setup = false;

  public:
    // The level number's wording ("{0}" the number); empty leaves the authored text.
    std::string LevelFormat;

    void OnStart(UiMap& map, ParentMap& page);
    void EventButtonSellectMap();

  private:
    // The saved entry of this level and its stars within 0..3; null past the saved list.
    const LevelData* Entry() const;
    int Stars() const;
    UiMap* map_ = nullptr;
    ParentMap* page_ = nullptr;
};

// One chapter page: its level buttons and its star total.
class ParentMap : public eng::Component {
  public:
    std::vector<eng::Ref<ButtonMap>> ListButtonMap;
    eng::Ref<eng::Text> TextProcess;
    int Star = 0;
    std::string SpriteNormal, SpriteSelected;
    eng::Color ColorTextNormal, ColoerTextSelected;
    // The star total's wording: "{0}" the stars won, "{1}" the most the page's levels can give.
    std::string ProcessFormat = "{0}/{1}";

    void OnStart(UiMap& map);
};

// The level-mode entry screen: chapters as pages of level buttons, the newest open level
// preselected and started by the pulsing play button.
class UiMap : public UiBase {
  public:
    eng::Ref<game::UiMapPopUp> UiMapPopUp;
    std::vector<eng::Ref<ParentMap>> ListParentMap;
    eng::Ref<UiButton> ButtonSelectMap;
    eng::Ref<UiButton> ButtonHome;
    int Chapter = 1;
    int Map = 1;

  private:
    bool Setup = false;
    bool Loadmaped = false;

  public:
    eng::Ref<eng::PageScroller> Scroller;
    eng::Ref<eng::Text> TextChapter;
    std::vector<eng::Ref<NavMap>> ListNavMap;
    // The title of each page (scene data); past the list the title stays as it was.
    std::vector<std::string> PageTitles;

    void Awake() override;
    void Onshow() override;
    void Close() override;
    void EventButtonSelectMap();
    void EventChangerPage();
    void Deactive();
    void OnStart();
    void ButtonStartAnimation();

  private:
    void AfterFade();
};

// The replay pop-up of a won level: its chapter, its number within the chapter and its stars.
class UiMapPopUp : public UiBase {
  public:
    eng::Ref<UiButton> ButtonStart;
    eng::Ref<UiButton> ButtonBack;
    eng::Ref<eng::Transform> MainPanel;
    eng::Ref<eng::Text> TextChapterShadow, TextChapter;
    eng::Ref<eng::Text> TextProcessShadow, TextProcess;
    std::vector<eng::Ref<eng::GameObject>> ListStar;
    int IndexMap = 1;
    int IndexChapter = 1;
    int Star = 0;
    eng::Ref<eng::Image> ImageMask;
    eng::Ref<eng::GameObject> ButtonStartObject;

  private:
    bool Setup = false;
    bool LoadMaped = false;

  public:
    eng::Ref<game::UiMap> UiMap;
    // "{0}" the chapter; "{0}" the level's number within its chapter.
    std::string ChapterFormat = "Chapter {0}", ProcessFormat = "{0}/ 16";

    void Onshow() override;
    void Close() override;
    void EventButtonStart();
    void Deactive();
};

// A pulse on a button while its screen's canvas is on: up to 1.1 and back, half a second each.
void Breathe(eng::Transform& button, const UiBase& screen);

}  // namespace game
