#pragma once
// A tutorial over a game scene on the Noop renderer. ScriptedTutorial is
// the driver with a fake script: step n queues what the test gave for it.
#include "SceneWorld.h"
#include "VURNGameSession.h"
#include "VURNTutorial.h"
#include "VURNTutorialSpeakingBubble.h"
#include "VURNTutorialTools.h"

#include <functional>
#include <vector>

namespace TutorialTest {

class ScriptedTutorial : public VURN::TutorialTools {
public:
    using Step = std::function<void(ScriptedTutorial&)>;
    using VURN::TutorialTools::TutorialTools;

    void InitTutorial() override {}
    // Past the last step given, nothing more runs.
    void NextPhase() override {
        if (phase + 1 >= (int)steps.size())
            return;
        ++phase;
        PerformPhase();
    }
    void PerformPhase() override {
        items.clear();
        ++performed;
        steps[(size_t)phase](*this);
        Proceed();
    }
    int CheckAction(Brask::String, QOR::Component*) override { return 0; }
    void ShowUIComponent(Brask::String name) override { shown.push_back(name); }
    void DoAnim(Brask::String name) override { anims.push_back(name); }

    // Step 0 is the start; `Start` runs it.
    void Start() { PerformPhase(); }

    std::vector<Step> steps;
    int phase = 0;
    int performed = 0;
    std::vector<Brask::String> shown;
    std::vector<Brask::String> anims;
};

// A scene world whose first seat is this device's player.
class TutorialSceneWorld : public SceneTest::SceneWorld {
public:
    explicit TutorialSceneWorld(int seats = 2) : SceneTest::SceneWorld(SceneTest::Surface{}, true, 1234, nullptr, seats) {
        session->SetThisPlayer(players[0].get());
    }

    Brask::Ptr<ScriptedTutorial> Scripted(std::vector<ScriptedTutorial::Step> steps) {
        Brask::Ptr<ScriptedTutorial> tutorial(new ScriptedTutorial(scene.get(), session.get()));
        tutorial->steps = std::move(steps);
        return tutorial;
    }
};

} // namespace TutorialTest
