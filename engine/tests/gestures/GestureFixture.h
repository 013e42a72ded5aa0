#pragma once
// A scene stack of rectangular widgets behind a recording dispatcher that
// routes as the framework's game object does, a fake clock, and scripted
// pointer and touch input through the platform callbacks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BraskBaseScene.h"
#include "BraskGestureEngine.h"

namespace GestureTest {

using Log = std::vector<std::string>;

// "Tap 102,101", "DragMove 0 160,100 d60,0", ...
std::string Describe(const Brask::GestureEvent* event);

class Widget : public Brask::GestureAccepter {
public:
    Widget(std::string name, float x0, float y0, float x1, float y1)
        : name(std::move(name)), x0(x0), y0(y0), x1(x1), y1(y1) {}

    bool Contains(float x, float y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }

    std::string name;
    float x0, y0, x1, y1;
    std::vector<const char*> refused;   // event classes answered with false
    const Widget* whole = nullptr;      // the widget this one is a part of

    bool IsPartOf(const Brask::GestureAccepter* other) const override {
        for (const Widget* up = whole; up; up = up->whole)
            if (up == other)
                return true;
        return false;
    }
};

class Scene : public Brask::BaseScene {
public:
    Scene(std::string name, Log* log) : name(std::move(name)), log(log) {}

    Brask::GestureAccepter* GetGestureAccepter(float x, float y, const char* eventName) override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    void ProcessUncaughtGesture(float x, float y, const char* eventName) override;

    std::string name;
    Log* log;
    std::vector<Widget*> widgets;   // last is on top
    enum UncaughtLog { UNCAUGHT_NONE, UNCAUGHT_TAPS, UNCAUGHT_ALL };
    UncaughtLog uncaughtLog = UNCAUGHT_NONE;
};

// Walks the scenes from the top, as the framework's game object does.
class Dispatcher : public Brask::GestureDispatcher {
public:
    Brask::GestureAccepter* GetGestureAccepter(float x, float y, const char* eventName) override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    bool CloseVirtualKeyboard() override;

    std::vector<Brask::Ptr<Scene>> scenes;   // first is the top
    bool keyboardOpen = false;
};

// The engine with a fake clock, fed through the platform callbacks.
class Rig {
public:
    explicit Rig(bool touchScreen, int dpi = 254);
    ~Rig();

    static uint64_t Now();

    void Down(int id, int x, int y);
    void Move(int id, int x, int y);
    void Up(int id, int x, int y);
    void Wheel(bool up, int x, int y);
    void Wait(int ms);

    bool touchScreen;
    Brask::GestureEngine engine;
    Dispatcher dispatcher;
    Log log;
    static uint64_t clock;
};

} // namespace GestureTest
