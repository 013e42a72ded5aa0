#pragma once
// The real steps of the script on the shipped tutorial game, run one at a
// time with the queue left for the test to read.
#include "ShippedTutorial.h"
#include "VURNDataLoader.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <algorithm>
#include <string>
#include <vector>

namespace TutorialTest {

using VURN::Tutorial;
using Item = VURN::TutorialTools::TutItem;

// The real steps; the queue is left for the test to read.
class StepProbe : public Tutorial {
public:
    using Tutorial::Tutorial;
    void NextPhase() override {}

    void Run(int step, bool resumed = false) {
        phase = step;
        welcomeBackPending = resumed;
        PerformPhase();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& item : items)
            if (item->type == TILine)
                texts.push_back(item->text.c_str());
        return texts;
    }
    bool Says(const char* key) const {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), key) != texts.end();
    }
    const Item& Last() const { return *items.back(); }
    // The types of the game events queued, in order.
    std::vector<int> Events() const {
        std::vector<int> types;
        for (const auto& item : items)
            if (item->type == TIEvent && item->event)
                types.push_back(item->event->GetType());
        return types;
    }
    // The first spoken line; empty when there is none.
    std::string FirstLine() const {
        const auto texts = Texts();
        return texts.empty() ? std::string() : texts.front();
    }
};

class StepWorld : public TutorialTest::ShippedTutorialWorld {
public:
    StepWorld() : TutorialTest::ShippedTutorialWorld(Brask::COLOR_RED) {
        dealt = Deal();
        probe = new StepProbe(scene.get(), session.get());
    }
    ~StepWorld() { probe = nullptr; }
    VURN::PlayerImage& Me() const { return *players[0]->GetPlayerImage(); }
    void HandOf(int cards) {
        Me().civilHand.clear();
        for (int i = 0; i < cards; ++i)
            Me().AddCivilToHand(loader->TouchCertainCivil(Brask::String("PYRAMIDS")), false, -1);
    }

    bool dealt = false;
    Brask::Ptr<StepProbe> probe;
};

} // namespace TutorialTest
