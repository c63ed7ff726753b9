/*
 * Checks which object receives a press, drag or click, and how buttons are found by name. Tests
 * build canvases in a UiScene, feed it pointer frames in screen pixels with y running down, and
 * compare a log of button names. The point (540, 960) is the middle of the screen, where buttons
 * added without a position lie on top of one another. Later tests ask EventSystem::FindButton
 * which button could be clicked, or why not, and read the whole UI through UiSnapshot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSnapshot.h"
#include "tests/engine/UiTestScene.h"

using namespace eng;
using namespace uitest;

namespace {

// Makes buttons that write their names to one log, so its order shows who was clicked. The
// listeners keep a pointer to this object, so it must stay in place and alive while clicks can
// arrive.
struct Clicks {
    std::vector<std::string> log;
    Button* Add(UiScene& ui, const std::string& name, GameObject& parent, Vec2 pos = {},
                Vec2 size = {200, 100}) {
        // The button sits on an image, which gives the pointer something to hit and the button
        // something to tint.
        Button* b = ui.AddImage(name, parent, pos, size)->gameObject().AddComponent<Button>();
        b->AddListener([this, name] { log.push_back(name); });
        return b;
    }
};

TEST(UiEventTest, PressAndReleaseOnAButtonClicksIt) {
    UiScene ui;
    Canvas* canvas = ui.AddCanvas("Canvas");
    Clicks clicks;
    Button* b = clicks.Add(ui, "ButtonHome", canvas->gameObject());
    Vec2 c = ui.CenterOf(b->gameObject());
    ui.Tap(c);
    EXPECT_EQ(clicks.log, std::vector<std::string>{"ButtonHome"});

    // Pressed: tinted while held; released off the button: no click.
    ui.Frame({Down(c)});
    EXPECT_TRUE(b->pressed());
    EXPECT_EQ(b->gameObject().GetComponent<Image>()->tint, b->pressedColor);
    // The button is 200 wide, so 150 to the right of its centre is 50 beyond its edge. The release
    // still has to end the pressed state.
    ui.Frame({Up(c + Vec2{150, 0})});
    EXPECT_FALSE(b->pressed());
    EXPECT_EQ(clicks.log.size(), 1u);

    // A text child over the button does not stop the click; a press elsewhere does nothing.
    GameObject* label = ui.scene.CreateObject("Label", &b->transform(), true);
    label->AddComponent<Text>()->text = "开始";
    ui.Tap(c);
    // This point hits nothing. The count of 2 comes from the first tap and the one made through
    // the label.
    ui.Tap({10, 10});
    EXPECT_EQ(clicks.log.size(), 2u);
}

TEST(UiEventTest, TheTopCanvasTakesThePointerOverALowerOne) {
    UiScene ui;
    Clicks clicks;
    // Created first but sorted above: sort order beats creation order.
    Canvas* top = ui.AddCanvas("Top", 5);
    Canvas* bottom = ui.AddCanvas("Bottom", 0);
    clicks.Add(ui, "Under", bottom->gameObject());
    clicks.Add(ui, "Over", top->gameObject());
    ui.Tap({540, 960});
    EXPECT_EQ(clicks.log, std::vector<std::string>{"Over"});

    // Equal sort orders: the canvas drawn last is on top; in a canvas, the sibling drawn last.
    top->sortOrder = 0;
    // With equal sort orders Bottom wins because it was created later and is drawn last.
    ui.Tap({540, 960});
    EXPECT_EQ(clicks.log.back(), "Under");
    // Same canvas and same place as Under, but a later sibling, so it now lies on top.
    clicks.Add(ui, "UnderLater", bottom->gameObject());
    ui.Tap({540, 960});
    EXPECT_EQ(clicks.log.back(), "UnderLater");
}

TEST(UiEventTest, ADisabledCanvasNeitherTakesNorBlocksThePointer) {
    UiScene ui;
    Clicks clicks;
    Canvas* bottom = ui.AddCanvas("Bottom", 0);
    Canvas* popup = ui.AddCanvas("Popup", 10);
    clicks.Add(ui, "Under", bottom->gameObject());
    clicks.Add(ui, "ButtonClose", popup->gameObject());
    // Switched off, the popup must let the tap through to the canvas below, despite its higher
    // sort order.
    popup->SetEnabled(false);
    ui.Tap({540, 960});
    EXPECT_EQ(clicks.log, std::vector<std::string>{"Under"});

    // A nested canvas switched off hides its part of an enabled parent canvas.
    popup->SetEnabled(true);
    GameObject* inner = &ui.AddRect("Inner", popup->gameObject(), {}, {1080, 1920})->gameObject();
    // This canvas lies inside the popup and has its own enabled state.
    Canvas* nested = inner->AddComponent<Canvas>();
    clicks.Add(ui, "Nested", *inner);
    ui.Tap({540, 960});
    EXPECT_EQ(clicks.log.back(), "Nested");
    // Only the nested part disappears. The tap lands on the popup's own button beneath it, not on
    // the bottom canvas.
    nested->SetEnabled(false);
    ui.Tap({540, 960});
    EXPECT_EQ(clicks.log.back(), "ButtonClose");
}

TEST(UiEventTest, ANonInteractableButtonIgnoresClicksAndStillCoversWhatIsBelow) {
    UiScene ui;
    Clicks clicks;
    Canvas* canvas = ui.AddCanvas("Canvas");
    clicks.Add(ui, "Below", canvas->gameObject());
    Button* b = clicks.Add(ui, "ButtonUnlock", canvas->gameObject());
    b->SetInteractable(false);
    // The tint changes as soon as the call returns, without a frame in between.
    EXPECT_EQ(b->gameObject().GetComponent<Image>()->tint, b->disabledColor);
    ui.Tap({540, 960});
    // The empty log says two things: the disabled button did not fire, and Below, at the same
    // place, did not get the click instead.
    EXPECT_TRUE(clicks.log.empty());
    EXPECT_FALSE(b->pressed());
    b->SetInteractable(true);
    ui.Tap({540, 960});
    EXPECT_EQ(clicks.log, std::vector<std::string>{"ButtonUnlock"});
}

// A game component taking the pointer, as the play screen's full-screen tap control does.
struct TapArea : Component, PointerHandler {
    // Counted apart because a press and a completed click are separate events.
    int clicks = 0, downs = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

TEST(UiEventTest, AGameComponentGetsTapsThroughATransparentImage) {
    UiScene ui;
    Canvas* canvas = ui.AddCanvas("Canvas");
    Image* area = ui.AddImage("TapArea", canvas->gameObject());
    RectTransform* rt = area->rectTransform();
    // Anchors at opposite corners with no extra size stretch the area over the whole canvas. That
    // is why taps near two opposite corners both count.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    // Fully transparent, yet still hit. Whether the image takes the pointer depends on
    // raycastTarget, which is switched off further down to show the difference.
    area->color = Color::Hex("#00000000");
    TapArea* tap = area->gameObject().AddComponent<TapArea>();
    ui.Tap({20, 1900});
    ui.Tap({1000, 30});
    EXPECT_EQ(tap->clicks, 2);
    EXPECT_EQ(tap->downs, 2);
    area->raycastTarget = false;
    ui.Tap({20, 1900});
    EXPECT_EQ(tap->clicks, 2);
}

TEST(UiEventTest, DraggingAButtonOnAPageDragsThePagesInsteadOfClicking) {
    UiScene ui;
    Clicks clicks;
    Canvas* canvas = ui.AddCanvas("Canvas");
    RectTransform* view = ui.AddRect("Pages", canvas->gameObject(), {}, {1080, 1920});
    PageScroller* scroller = view->gameObject().AddComponent<PageScroller>();
    ui.AddRect("Page0", view->gameObject(), {}, {1080, 1920});
    ui.AddRect("Page1", view->gameObject(), {}, {1080, 1920});
    // The button sits on Page0, a child of the scroller, so a press on it can turn into either a
    // click or a drag.
    clicks.Add(ui, "Level1", view->GetChild(0)->gameObject());
    ui.Frame();
    ui.Frame({Down({540, 960})});
    // Ten moves of 10 pixels take the pointer 100 to the left, well past the drag threshold.
    for (int i = 1; i <= 10; ++i)
        ui.Frame({Move({540.0f - 10 * i, 960})});
    EXPECT_TRUE(scroller->moving());
    // Once the pages are being dragged the release must not click, even if the button travelled
    // along under the pointer.
    ui.Frame({Up({440, 960})});
    EXPECT_TRUE(clicks.log.empty());
    // A small wobble under the drag threshold is still a click.
    ui.Frames(30);
    // Pressing the middle again works only if Page0 has settled back there, so the earlier drag of
    // 100 pixels did not turn the page. This time the pointer moves 8 across and 3 down, about 8.5
    // pixels.
    ui.Frame({Down({540, 960})});
    ui.Frame({Move({548, 963})});
    ui.Frame({Up({548, 963})});
    EXPECT_EQ(clicks.log, std::vector<std::string>{"Level1"});
}

TEST(UiEventTest, FindButtonGivesTheReasonAButtonCannotBeClicked) {
    UiScene ui;
    Clicks clicks;
    Canvas* home = ui.AddCanvas("Home");
    Canvas* shop = ui.AddCanvas("Shop", 3);
    Button* play = clicks.Add(ui, "ButtonStart", home->gameObject(), {0, -400});
    Button* settings = clicks.Add(ui, "ButtonSetting", home->gameObject(), {0, 400});
    Button* unlock = clicks.Add(ui, "ButtonUnlock", shop->gameObject(), {300, 0});
    Button* hidden = clicks.Add(ui, "ButtonBack", home->gameObject(), {-300, 0});
    // Covers the full width from 250 to 550 above the centre, and so ButtonSetting at 400.
    // ButtonUnlock at 0 and ButtonStart at -400 stay clear of it.
    Button* mask = clicks.Add(ui, "Mask", shop->gameObject(), {0, 400}, {1080, 300});
    clicks.Add(ui, "ButtonNextPage", home->gameObject(), {1300, 0});  // off the screen
    unlock->SetInteractable(false);
    hidden->gameObject().SetActive(false);
    (void)mask;

    std::string why;
    // On success the button's object is returned. On failure the result is null and the reason is
    // in why.
    EXPECT_EQ(EventSystem::FindButton(ui.scene, "ButtonStart", why), &play->gameObject());
    struct Case {
        const char* name;
        const char* reason;
    } cases[] = {
        {"ButtonNone", "no button ButtonNone"},
        {"ButtonUnlock", "ButtonUnlock is not interactable"},
        {"ButtonBack", "ButtonBack is hidden"},
        {"ButtonNextPage", "ButtonNextPage is hidden"},
        {"ButtonSetting", "ButtonSetting is covered by Mask"},
    };
    for (const Case& c : cases) {
        // The reasons are compared as whole strings, so their wording is part of what callers can
        // rely on.
        EXPECT_EQ(EventSystem::FindButton(ui.scene, c.name, why), nullptr) << c.name;
        EXPECT_EQ(why, c.reason);
    }
    // Takes Mask away together with its canvas, which uncovers ButtonSetting.
    shop->SetEnabled(false);
    EXPECT_EQ(EventSystem::FindButton(ui.scene, "ButtonSetting", why), &settings->gameObject());
    // The button is still not interactable, but now its canvas is off as well. Being hidden is the
    // reason reported first.
    EXPECT_EQ(EventSystem::FindButton(ui.scene, "ButtonUnlock", why), nullptr);
    EXPECT_EQ(why, "ButtonUnlock is hidden");

    // Two buttons of one name (the home's and a pop-up's start): the one that can be clicked.
    Button* popupStart = clicks.Add(ui, "ButtonBack", shop->gameObject(), {-300, -300});
    shop->SetEnabled(true);
    // The inactive ButtonBack on Home is passed over, so the shared name is not ambiguous here.
    EXPECT_EQ(EventSystem::FindButton(ui.scene, "ButtonBack", why), &popupStart->gameObject());
    ui.Tap(EventSystem::ScreenCenterOf(popupStart->gameObject()));
    EXPECT_EQ(clicks.log, std::vector<std::string>{"ButtonBack"});
}

}  // namespace

namespace {

// Two screens with a button of one name: a bare name is ambiguous, an ancestor picks one; the
// tester's view lists both screens with their buttons and visible texts.
TEST(UiEventTest, APathPicksOneOfTwoButtonsOfOneNameAndTheUiViewListsThem) {
    UiScene ui;
    Clicks clicks;
    Canvas* store = ui.AddCanvas("UIGunStore", 1);
    Canvas* costume = ui.AddCanvas("UiCostume", 2);
    // The panel lies 300 above the centre and the store's button 600 below it. Neither button
    // covers the other, so both can be clicked and the bare name really is ambiguous.
    GameObject& panel =
        ui.AddRect("Panel", costume->gameObject(), {0, 300}, {600, 200})->gameObject();
    clicks.Add(ui, "ButtonClose", store->gameObject(), {-300, -600});
    Button* close = clicks.Add(ui, "ButtonClose", panel, {0, 0});
    ui.scene.CreateObject("Title", &close->transform(), true)->AddComponent<Text>()->text = "关闭";
    Text* faded = ui.scene.CreateObject("Hint", &panel.transform(), true)->AddComponent<Text>();
    faded->text = "hidden";
    // Fully transparent text counts as not visible and must be left out of the view.
    faded->color.a = 0;

    std::string why;
    EXPECT_EQ(EventSystem::FindButton(ui.scene, "ButtonClose", why), nullptr);
    // The message gives the full path of both candidates, either of which can be used to ask
    // again.
    EXPECT_EQ(why, "ambiguous ButtonClose: UIGunStore/ButtonClose UiCostume/Panel/ButtonClose");
    // A path may skip levels: Panel is left out here and the button is still found.
    EXPECT_EQ(EventSystem::FindButton(ui.scene, "UiCostume/ButtonClose", why),
              &close->gameObject());
    EXPECT_EQ(EventSystem::FindButton(ui.scene, "UiCostume/Panel/ButtonClose", why),
              &close->gameObject());
    // The names are all real ancestors but in the wrong order, so nothing matches.
    EXPECT_EQ(EventSystem::FindButton(ui.scene, "Panel/UiCostume/ButtonClose", why), nullptr);
    EXPECT_EQ(why, "no button Panel/UiCostume/ButtonClose");

    // A button that cannot be clicked stays in the view and is marked as such.
    close->SetInteractable(false);
    nlohmann::ordered_json view = UiSnapshot(ui.scene);
    // An assertion that stops the test, because the lines below index both entries.
    ASSERT_EQ(view.size(), 2u);
    EXPECT_EQ(view[0]["screen"], "UIGunStore");
    EXPECT_EQ(view[1]["screen"], "UiCostume");
    // ordered_json keeps keys in the order they were added and compares them that way, so name,
    // path and interactable must come in this order.
    EXPECT_EQ(view[1]["buttons"],
              nlohmann::ordered_json::parse(
                  R"([{"name":"ButtonClose","path":"UiCostume/Panel/ButtonClose",
                                          "interactable":false}])"));
    // Title is listed although it sits inside a button, and the transparent Hint is missing.
    EXPECT_EQ(view[1]["texts"], nlohmann::ordered_json::parse(
                                    R"([{"name":"Title","path":"UiCostume/Panel/ButtonClose/Title",
                                        "text":"关闭"}])"));
    // Switching the canvas off removes its screen from the view and its button from the search.
    // The bare name then has one match, the first and only child of the store.
    costume->SetEnabled(false);
    EXPECT_EQ(UiSnapshot(ui.scene).size(), 1u);
    EXPECT_EQ(EventSystem::FindButton(ui.scene, "ButtonClose", why),
              &store->gameObject().transform().GetChild(0)->gameObject());
}

}  // namespace
