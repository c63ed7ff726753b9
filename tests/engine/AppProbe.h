/*
 * Gives the application tests a repeatable application and a component that records what reaches
 * it. A test builds the application from the headless options, attaches a probe to its own log,
 * runs frames and compares the log's lines, each of which ends in the frame number. The log
 * belongs to the test and is shared by pointer.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/object/Component.h"
#include "engine/object/Time.h"
#include "engine/platform/Input.h"

namespace apptest {

using namespace eng;

// A headless application with an in-memory store: nothing of a test lands on disk.
inline Options Headless(int width = 1080, int height = 1920) {
    Options o;
    o.headless = true;
    o.screenWidth = width;
    o.screenHeight = height;
    // A fixed clock, so a test's result does not depend on the day it runs.
    o.clock = DateTime{2026, 12, 23, 8, 30, 0};
    return o;
}

// Writes what reaches a component, frame by frame, into a shared log.
struct Probe : Component {
    std::vector<std::string>* log = nullptr;
    std::function<void()> onUpdate;

    void Note(const std::string& what) {
        // Needs log to be set first. A back key in frame 4 reads "back@4".
        log->push_back(what + "@" + std::to_string(Time::frameCount));
    }
    void Update(float) override {
        if (Input::GetKeyDown(Key::Back)) Note("back");
        for (const PointerEvent& e : Input::pointerEvents())
            Note((e.kind == PointerEvent::Kind::Down ? "down "
                  : e.kind == PointerEvent::Kind::Up ? "up "
                                                     : "move ") +
                 std::to_string(int(e.screen.x)) + "," + std::to_string(int(e.screen.y)));
        if (onUpdate) onUpdate();
    }
    void LateUpdate(float) override { Note("late"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

// The log must stay alive while the application can still run or broadcast.
inline Probe* AddProbe(Application& app, std::vector<std::string>& log) {
    Probe* p = app.scene().CreateObject("Probe")->AddComponent<Probe>();
    p->log = &log;
    return p;
}

// The log without the per-frame LateUpdate lines.
inline std::vector<std::string> Events(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& l : log)
        if (l.rfind("late", 0) != 0) out.push_back(l);
    return out;
}

}  // namespace apptest
