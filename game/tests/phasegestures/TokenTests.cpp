// Tokens dragged out of the banks through the gesture engine: a tap on a
// bank does nothing, an empty bank lifts nothing, a drop that leads nowhere
// puts the token back and tells the tutorial, a drop on a target asks for
// its event, and a drag cut off by an arriving event or a sub-state puts
// the token back, so the banks always show the rules' counts. A card in
// play tapped opens its zoom view under the name the tutorial hears.
#include "PhaseWorld.h"

#include "InPlayBoard.h"
#include "QORToken.h"
#include "QORTokenBank.h"
#include "VURNCivilCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBanks.h"
#include "VURNZoomArea.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using PA = VURN::GameSession::PoliticsAndActions;
using PhaseTest::PhaseWorld;
using PhaseTest::Wire;

enum Bank { Yellow, Workers, Blue };

QOR::TokenBank& BankOf(VURN::Player& seat, Bank bank) {
    VURN::TokenBanks& banks = *seat.GetTokenBanks();
    if (bank == Yellow)
        return *banks.GetTokenBankYellow();
    if (bank == Workers)
        return *banks.GetTokenBankFreeWorkers();
    return *banks.GetTokenBankBlue();
}

// Seat 0 on turn in its action phase with its banks shown and touchable.
struct TokenWorld : PhaseWorld {
    TokenWorld() {
        state->Set(PA::Actions, PA::SubStepNone, players[0].get());
        for (Bank bank : {Yellow, Workers, Blue})
            PhaseWorld::Touchable(BankOf(*players[0], bank));
    }
    int Count(Bank bank) { return BankOf(*players[0], bank).GetTokenCount(); }
    QOR::TokenBank& Of(Bank bank) { return BankOf(*players[0], bank); }
    // The test board does not lay the banks out where a finger reaches
    // them: the drags are handed to the board for the bank.
    void DragFrom(Bank bank, CIwFVec2 to, bool lift = true) { HandDrag(Of(bank), to, lift); }
    bool Asked(const char* action) const {
        return tutorial && std::count(tutorial->asked.begin(), tutorial->asked.end(), action) > 0;
    }
    // A card of seat 0 in play on its tableau, shown by a picture there.
    Brask::Ptr<VURN::CivilCard> OnTableau(const char* id) {
        Brask::Ptr<VURN::CivilCard> card = MenuTest::InPlay(*this, 0, id);
        VURN::PlayerArea& tableau = *players[0]->GetPlayerArea();
        tableau.AddCivilCard(card);
        tableau.PutCardToRightMapObject(card.get());
        Frame();
        return card;
    }
    // Where the card shows in the zoom area opened on `view` of seat 0's
    // tableau (the tableau's own pictures lie under its tilted camera).
    CIwFVec2 InZoom(VURN::CivilCard& card, int view) {
        scene->ShowZoomArea(players[0].get(), view);
        for (int i = 0; i < 20; ++i)
            Frame(50);
        return PhaseWorld::On(card);
    }
};

TEST(PhaseTokens, ATapOnABankIsTakenAndChangesNothing) {
    for (Bank bank : {Yellow, Workers, Blue}) {
        SCOPED_TRACE(bank);
        TokenWorld world;
        const int before = world.Count(bank);
        EXPECT_TRUE(world.HandTap(world.Of(bank)));
        EXPECT_EQ(world.Count(bank), before);
        EXPECT_FALSE(world.scene->IsDragging());
        EXPECT_TRUE(world.capture->sent.empty());
    }
}

TEST(PhaseTokens, AnEmptyBankLiftsNothing) {
    for (Bank bank : {Yellow, Workers, Blue}) {
        SCOPED_TRACE(bank);
        TokenWorld world;
        QOR::TokenBank& tokens = BankOf(*world.players[0], bank);
        while (tokens.GetTokenCount() > 0)
            tokens.TakeToken();
        world.DragFrom(bank, CIwFVec2(200, 200), false);
        EXPECT_EQ(world.state->GetLiftedToken(), nullptr);
        EXPECT_FALSE(world.scene->IsDragging());
        world.HandLift(world.Of(bank), CIwFVec2(200, 200));
        EXPECT_EQ(world.Count(bank), 0);
        EXPECT_TRUE(world.capture->sent.empty());
    }
}

TEST(PhaseTokens, ATokenDroppedWhereNothingTakesItGoesBackAndTheTutorialHearsIt) {
    for (Bank bank : {Yellow, Workers, Blue}) {
        SCOPED_TRACE(bank);
        TokenWorld world;
        world.AttachTutorial();
        const int before = world.Count(bank);
        world.DragFrom(bank, CIwFVec2(30, 30), false);
        ASSERT_NE(world.state->GetLiftedToken(), nullptr);
        EXPECT_EQ(world.Count(bank), before - 1) << "lifted while dragged";
        EXPECT_EQ(world.state->IsFreeWorkerDragActive(), bank == Workers);
        world.HandLift(world.Of(bank), CIwFVec2(30, 30));
        EXPECT_EQ(world.Count(bank), before);
        EXPECT_EQ(world.state->GetLiftedToken(), nullptr);
        EXPECT_FALSE(world.state->IsFreeWorkerDragActive());
        EXPECT_FALSE(world.scene->IsDragging());
        EXPECT_TRUE(world.Asked("drag-cancel"));
        EXPECT_TRUE(world.capture->sent.empty());
    }
}

TEST(PhaseTokens, ADragCutOffByAnArrivingEventOrASubStatePutsItsTokenBack) {
    struct Case {
        const char* name;
        std::function<void(TokenWorld&)> cut;
    };
    const Case cases[] = {
        {"an event arrives",
         [](TokenWorld& w) {
             // From a seat that does not drive it: refused, but the board is settled first.
             Brask::Ptr<QOR::BaseGameEvent> event(new VURN::EventPassPolitic(w.players[1].get()));
             w.state->Arrive(event);
         }},
        {"a sub-state came and went", [](TokenWorld& w) { w.state->OnResume(); }},
    };
    for (const Case& c : cases)
        for (Bank bank : {Yellow, Workers, Blue}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(bank);
            TokenWorld world;
            const int before = world.Count(bank);
            world.DragFrom(bank, CIwFVec2(400, 300), false);
            ASSERT_EQ(world.Count(bank), before - 1);
            c.cut(world);
            EXPECT_EQ(world.Count(bank), before);
            EXPECT_FALSE(world.scene->IsDragging());
            world.HandLift(world.Of(bank), CIwFVec2(400, 300));
            EXPECT_EQ(world.Count(bank), before) << "the late lift changes nothing";
        }
}

TEST(PhaseTokens, AFreeWorkerBuildsWhatWorkersBuildAndNothingElse) {
    struct Case {
        const char* card;
        int view;
        bool builds;
    };
    for (const Case& c : {Case{"WARRIORS", VURN::ZoomArea::VTArmy, true},
                          Case{"PYRAMIDS", VURN::ZoomArea::VTWonders, false}}) {
        SCOPED_TRACE(c.card);
        TokenWorld world;
        world.AttachTutorial();
        VURN::PlayerImage& image = world.Image(0);
        image.civilActions = 4;
        image.freeWorkers = 1;
        image.militaryResources = 10; // resources that pay for units only
        Brask::Ptr<VURN::CivilCard> card = world.OnTableau(c.card);
        ASSERT_EQ(image.CanBuildTechWithAnyAction(card->GetCivil(), false), c.builds);
        const int before = world.Count(Workers);
        world.DragFrom(Workers, world.InZoom(*card, c.view));
        EXPECT_EQ(world.Count(Workers), before);
        if (!c.builds) {
            EXPECT_TRUE(world.Asked("drag-cancel"));
            EXPECT_TRUE(world.capture->sent.empty());
            continue;
        }
        EXPECT_TRUE(world.Asked("build"));
        ASSERT_EQ(world.scene->GetDecisionMenu(), nullptr) << "nothing to choose on this board";
        VURN::EventBuildStuff expected(world.players[0].get(), card->GetCivil(), nullptr, -1, false);
        EXPECT_EQ(world.SentWire(), std::vector<std::string>{Wire(expected)});
    }
}

TEST(PhaseTokens, ABlueTokenBuildsAStageOnlyOnTheWonderUnderConstruction) {
    for (bool onWonder : {true, false}) {
        SCOPED_TRACE(onWonder ? "wonder" : "elsewhere");
        TokenWorld world;
        world.AttachTutorial();
        Brask::Ptr<VURN::CivilCard> wonder = world.OnTableau("PYRAMIDS");
        const CIwFVec2 onCard = world.InZoom(*wonder, VURN::ZoomArea::VTWonders);
        world.DragFrom(Blue, onWonder ? onCard : CIwFVec2(30, 30));
        if (!onWonder) {
            EXPECT_TRUE(world.Asked("drag-cancel"));
            EXPECT_TRUE(world.capture->sent.empty());
            continue;
        }
        EXPECT_TRUE(world.Asked("build-wonder"));
        ASSERT_EQ(world.scene->GetDecisionMenu(), nullptr) << "nothing to choose on this board";
        VURN::EventBuildWonder expected(world.players[0].get(), 1, nullptr, -1, false);
        EXPECT_EQ(world.SentWire(), std::vector<std::string>{Wire(expected)});
    }
}

TEST(PhaseTokens, ASpectatorLiftsNoToken) {
    for (Bank bank : {Yellow, Workers, Blue}) {
        SCOPED_TRACE(bank);
        TokenWorld world;
        world.session->SetSpectate(true);
        const int before = world.Count(bank);
        world.DragFrom(bank, CIwFVec2(30, 30), false);
        EXPECT_EQ(world.state->GetLiftedToken(), nullptr);
        EXPECT_EQ(world.Count(bank), before);
        world.HandLift(world.Of(bank), CIwFVec2(30, 30));
        EXPECT_TRUE(world.capture->sent.empty());
    }
}

TEST(PhaseTokens, AYellowTokenOnAUnitBuildsItWithMolvedariOnlyWithThatLeader) {
    for (bool leader : {true, false}) {
        SCOPED_TRACE(leader ? "MOLVEDARI" : "no leader");
        TokenWorld world;
        world.AttachTutorial();
        VURN::PlayerImage& image = world.Image(0);
        image.leader = leader ? world.Civil("BRANNOC_MOLVEDARI") : nullptr;
        image.militaryActions = 2;
        image.yellowBank = 5;
        image.food = 10;
        image.militaryResources = 10;
        Brask::Ptr<VURN::CivilCard> unit = world.OnTableau("WARRIORS");
        ASSERT_EQ(image.CanBuildUnitWithMolvedari(unit->GetCivil(), false, false), leader);
        const int before = world.Count(Yellow);
        world.DragFrom(Yellow, world.InZoom(*unit, VURN::ZoomArea::VTArmy));
        EXPECT_EQ(world.Count(Yellow), before) << "the token is back until the event moves it";
        EXPECT_FALSE(world.Asked("drag-cancel")) << "a card took the drop";
        if (!leader) {
            EXPECT_TRUE(world.capture->sent.empty());
            continue;
        }
        ASSERT_EQ(world.scene->GetDecisionMenu(), nullptr) << "nothing to choose on this board";
        VURN::EventMolvedari expected(world.players[0].get(), unit->GetCivil(), false);
        EXPECT_EQ(world.SentWire(), std::vector<std::string>{Wire(expected)});
    }
}

// A card in play tapped on the board opens its zoom view unless the
// tutorial refuses the view's name.
TEST(PhaseBoardCards, ATapOnACardInPlayAsksTheTutorialForItsZoomView) {
    struct Case {
        const char* card;
        const char* asked;
        int view;
    };
    for (const Case& c : {Case{"WARFARE", "zoom-special-techs", VURN::ZoomArea::VTSpecTechs},
                          Case{"WARRIORS", "zoom-units", VURN::ZoomArea::VTArmy}})
        for (bool refused : {false, true}) {
            SCOPED_TRACE(std::string(c.card) + (refused ? ", refused" : ", allowed"));
            TokenWorld world;
            PhaseTest::AskedTutorial& tutorial = world.AttachTutorial();
            if (refused)
                tutorial.refused.insert(c.asked);
            Brask::Ptr<VURN::CivilCard> card = world.OnTableau(c.card);
            ASSERT_FALSE(world.scene->IsZoomAreaShown());
            // The tap as the board's routing hands it to the state's card handling.
            Brask::TapGestureEvent tap;
            EXPECT_TRUE(world.state->ProcessGestureCivilCards(Brask::Ptr<QOR::Component>(card.get()), &tap));
            EXPECT_TRUE(world.Asked(c.asked));
            EXPECT_EQ(world.scene->IsZoomAreaShown(), !refused);
            if (!refused) {
                EXPECT_EQ(world.scene->GetZoomArea()->GetViewType(), c.view);
            }
        }
}

} // namespace
