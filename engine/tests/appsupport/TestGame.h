/*
 * Gives tests a game and a scene that record how the engine calls them. The game keeps counts and
 * times, then passes update, draw and Release on to BaseGame, except for an update told to stop.
 * Scenes write lines into a log they can share, which shows the order of calls between them.
 * Public fields choose the answers the engine gets.
 */
#pragma once
// A game object for tests: records what the engine calls on it.
#include "BraskBaseGame.h"
#include "BraskBaseScene.h"

#include <functional>
#include <string>
#include <vector>

namespace BraskTest {

class TestGame : public Brask::BaseGame {
public:
    void InitVirtualScreen(Brask::VirtualScreen& screen) override { screen.setVirtualTransform(1280, 720, Brask::VirtualScreen::FitExpand, Brask::VirtualScreen::OriginCenter); }
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
    void OnResumeUpdate(float ms) override { resumeUpdates.push_back(ms); }
    bool update(float ms) override {
        updates.push_back(ms);
        // With updatesLeft at 2, the updates with index 0 and 1 run as usual and index 2 returns
        // false without reaching BaseGame. The count is then -1, as at the start, so later updates
        // run again.
        if (updatesLeft >= 0 && updatesLeft-- == 0)
            return false;
        return BaseGame::update(ms);
    }
    void draw(bool console) override {
        ++draws;
        BaseGame::draw(console);
    }
    void Release() override {
        ++releases;
        BaseGame::Release();
    }

    std::vector<float> updates;
    std::vector<float> resumeUpdates;
    int draws = 0;
    int releases = 0;
    int updatesLeft = -1; // the update with this index returns false
};

// Records its calls into a shared log, with its name.
class LogScene : public Brask::BaseScene {
public:
    // The log is borrowed and may be null; otherwise it must outlive the scene, whose destructor
    // still writes to it.
    LogScene(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    ~LogScene() override {
        if (log)
            log->push_back("~" + name);
    }
    bool update(float ms) override {
        BaseScene::update(ms);
        if (log && ms > 0)
            log->push_back("update " + name);
        // The callback may change updateResult for this very call, but must not destroy the scene,
        // whose field is read next.
        if (onUpdate)
            onUpdate(this);
        return updateResult;
    }
    void draw(DrawParams params) override {
        if (log)
            log->push_back("draw " + name + " " + std::to_string(params.position));
    }
    void releaseResources() override {
        if (log)
            log->push_back("release " + name);
    }
    void loadResources() override {}
    bool IsFullscreenOpaque() const override { return opaque; }
    bool ForceAlwaysDraw() const override { return forceDraw; }
    int ProcessKeyboardEvent(s3eKeyboardEvent* event) override {
        if (log)
            log->push_back("key " + name + " " + std::to_string(event->m_Key));
        return keyAnswer;
    }
    bool OnBackButtonTapped() override {
        if (log)
            log->push_back("back " + name);
        return backAnswer;
    }

    std::string name;
    std::vector<std::string>* log;
    bool updateResult = true;
    bool opaque = false;
    bool forceDraw = false;
    int keyAnswer = 0;
    bool backAnswer = false;
    std::function<void(LogScene*)> onUpdate;
};

} // namespace BraskTest
