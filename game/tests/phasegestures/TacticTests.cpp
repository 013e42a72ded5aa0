// The tactic token dragged onto a common tactic while the zoom area shows
// the army: the tactic is adopted for two military actions once a turn;
// a drop that cannot adopt puts the token back and sends nothing.
#include "PhaseWorld.h"

#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTacticToken.h"
#include "VURNZoomArea.h"

#include <functional>

namespace {

using PA = VURN::GameSession::PoliticsAndActions;
using PhaseTest::PhaseWorld;
using PhaseTest::Wire;

// Seat 0 in its action phase with the army view open, its tactic token and
// the common tactic LEGION (improved) lying on the board.
struct TacticWorld : PhaseWorld {
    TacticWorld() {
        state->Set(PA::Actions, PA::SubStepNone, players[0].get());
        scene->ShowZoomArea(players[0].get(), VURN::ZoomArea::VTArmy);
        legion = InPlay("LEGION");
        legion->SetImproved(true);
        session->GetCommonTactics().push_back(legion);
        scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(legion.get()), 1200, 300);
        legion->SetVisible(true);
        token = players[0]->GetTacticToken();
        scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(token.get()), 300, 900);
        token->SetDrawLayer(9);
        PhaseWorld::Touchable(*token);
        Image(0).militaryActions = 2;
        Frame();
    }
    Brask::Ptr<VURN::MilitaryCard> legion;
    Brask::Ptr<VURN::TacticToken> token;
};

TEST(PhaseTactic, TheTokenDroppedOnACommonTacticAdoptsItOnlyWhenTheRulesAllow) {
    struct Case {
        const char* name;
        std::function<void(TacticWorld&)> prepare;
        bool adopts;
    };
    const Case cases[] = {
        {"two military actions", [](TacticWorld&) {}, true},
        {"one military action", [](TacticWorld& w) { w.Image(0).militaryActions = 1; }, false},
        {"a tactic adopted this turn", [](TacticWorld& w) { w.Image(0).tacticAdopted = true; }, false},
        {"the seat's own tactic",
         [](TacticWorld& w) {
             w.session->SetPlayerTactic(w.players[0].get(), w.legion);
             w.Image(0).tactic = w.legion->GetMilitary();
             w.Image(0).tacticImproved = true;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TacticWorld world;
        world.session->SetOnline(true);
        c.prepare(world);
        ASSERT_TRUE(world.token);
        world.HandDrag(*world.token, PhaseWorld::On(*world.legion));
        EXPECT_FALSE(world.scene->IsDragging());
        EXPECT_TRUE(world.capture->sent.empty()) << "an adoption is not definitive";
        if (!c.adopts) {
            EXPECT_TRUE(world.state->applied.empty());
            continue;
        }
        VURN::EventChangeTacticNew expected(world.players[0].get(), world.legion->GetMilitary(), true);
        ASSERT_EQ(world.state->applied.size(), 1u);
        EXPECT_EQ(Wire(*world.state->applied[0]), Wire(expected));
    }
}

TEST(PhaseTactic, TheTokenIsNotDraggedOutsideTheArmyView) {
    TacticWorld world;
    world.scene->HideZoomArea();
    world.HandDrag(*world.token, PhaseWorld::On(*world.legion));
    EXPECT_TRUE(world.state->applied.empty());
    EXPECT_TRUE(world.capture->sent.empty());
}

} // namespace
