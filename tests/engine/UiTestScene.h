/*
 * Gives UI tests a scene, short builders for canvases and elements, and a frame loop driven by
 * hand. Screen, Time, Input and EventSystem are global, so UiScene resets them when built and
 * restores the default screen size when destroyed; two live scenes would share them. Tests build
 * elements, pass pointer events to Frame and then look at the result.
 */
#pragma once
#include <string>

#include "engine/object/Scene.h"
#include "engine/object/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"

namespace uitest {

using namespace eng;

// A scene with UI at a chosen screen size, and a frame loop that feeds pointer events.
struct UiScene {
    Scene scene;

    explicit UiScene(int w = 1080, int h = 1920) {
        Screen::width = w;
        Screen::height = h;
        Time::Reset();
        Input::EndFrame();
        EventSystem::Reset();
    }
    ~UiScene() {
        Screen::width = 1080;
        Screen::height = 1920;
        Input::EndFrame();
    }

    Canvas* AddCanvas(const std::string& name, int sortOrder = 0) {
        GameObject* o = scene.CreateObject(name, nullptr, true);
        Canvas* c = o->AddComponent<Canvas>();
        c->sortOrder = sortOrder;
        return c;
    }
    // An element with centred anchors and pivot at a position in its parent.
    RectTransform* AddRect(const std::string& name, GameObject& parent, Vec2 pos = {},
                           Vec2 size = {100, 100}) {
        // Each element needs a RectTransform from the start, as the next line uses it unchecked.
        GameObject* o = scene.CreateObject(name, &parent.transform(), true);
        RectTransform* rt = o->rectTransform();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return rt;
    }
    Image* AddImage(const std::string& name, GameObject& parent, Vec2 pos = {},
                    Vec2 size = {100, 100}) {
        return AddRect(name, parent, pos, size)->gameObject().AddComponent<Image>();
    }

    // One frame: the events, then the scene's update at 60 frames a second.
    void Frame(std::initializer_list<PointerEvent> events = {}) {
        for (const PointerEvent& e : events)
            Input::Push(e);
        Time::Advance(1.0f / 60);
        EventSystem::Process(scene);
        scene.Update(Time::deltaTime);
        scene.LateUpdate(Time::deltaTime);
        scene.FlushDestroyed();
        Input::EndFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Press and release arrive in the same frame, with no time between them.
    void Tap(Vec2 screen) {
        Frame({{PointerEvent::Kind::Down, screen}, {PointerEvent::Kind::Up, screen}});
    }
    // Runs a layout first, so changes made since the last frame count; asking for a position thus
    // also updates the scene.
    Vec2 CenterOf(GameObject& o) {
        UiLayout::LayoutScene(scene);
        return EventSystem::ScreenCenterOf(o);
    }
};

// Events for Frame, in screen pixels. A drag is a Down, some Moves and an Up, spread over
// successive frames.
inline PointerEvent Down(Vec2 p) {
    return {PointerEvent::Kind::Down, p};
}
inline PointerEvent Move(Vec2 p) {
    return {PointerEvent::Kind::Move, p};
}
inline PointerEvent Up(Vec2 p) {
    return {PointerEvent::Kind::Up, p};
}

}  // namespace uitest
