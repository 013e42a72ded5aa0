// What an applied action shows on the board: the smoke of a construction or
// the collapse of a destruction on the changed building, the players
// overview refreshed, and while another seat's turn is replayed with its
// log shown, that action's log lines in a box next to the building, read
// for a time that grows with the text.
#include "StateScreensWorld.h"

#include "QORLog.h"
#include "QORLogArea.h"
#include "QORBMLabel.h"
#include "QORParticle.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGameEventsCivil.h"
#include "VURNMapObject.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNPlayerOverview.h"
#include "VURNPlayersOverview.h"
#include "VURNTechSlot.h"

using StateScreensTest::StateScreens;
using StateScreensTest::TurnState;

namespace {

class BoardScreens : public StateScreens {
protected:
    void SetUp() override {
        StateScreens::SetUp();
        world.session->SetRound(4);
    }
    // A technology of the catalogue in play on the seat's board and in its
    // rules, with workers and blue tokens, and the seat able to act.
    VURN::Civil* InPlay(int seat, const char* id, int workers, int tokens) {
        VURN::Civil* card = world.loader->TouchCertainCivil(id);
        EXPECT_NE(card, nullptr) << id;
        VURN::PlayerImage& image = world.Image(seat);
        image.DevelopTech(card);
        if (VURN::TechSlot* slot = image.GetTechSlotForTech(card)) {
            slot->workers = (int8_t)workers;
            slot->blueTokens = (int8_t)tokens;
        }
        image.RecountResources();
        image.civilActions = 4;
        image.freeWorkers = 2;
        Brask::Ptr<VURN::CivilCard> shown(new VURN::CivilCard(card));
        world.Seat(seat).GetPlayerArea()->DoAddCivilCard(shown);
        onBoard.push_back(shown);
        if (workers > 0)
            world.Seat(seat).GetPlayerArea()->CreateYellowTokens(shown, workers);
        return card;
    }
    // Takes the cards put in play off seat 0's board.
    void ClearBoard() {
        for (const auto& card : onBoard)
            world.Seat(0).GetPlayerArea()->RemoveCivilCard(card);
        onBoard.clear();
    }
    VURN::MapObject* PlaceOf(int seat, VURN::Civil* card) {
        return world.Seat(seat).GetPlayerArea()->GetMapObjectByCivil(card).get();
    }
    // The event as it arrives from the seat's own device.
    void Arrive(VURN::BaseGameEvent* event, int seat) {
        Brask::Ptr<VURN::BaseGameEvent> held(event);
        event->SetPlayer(&world.Seat(seat));
        event->SetSendingPlayerID(world.Seat(seat).GetID());
        state->ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent>(event));
    }

    std::vector<Brask::Ptr<VURN::CivilCard>> onBoard;
};

TEST_F(BoardScreens, ABuildingShowsItsConstructionOrDestructionWhereSomeoneWatches) {
    const struct {
        const char* name;
        const char* card;
        bool destroy, headless;
        bool front, back;
    } cases[] = {
        // A card each: its place on the board keeps its effects.
        {"a construction", "MINE_I", false, false, true, true},
        {"a destruction", "TEMPLE_I", true, false, true, false},
        {"a destruction in a headless game", "FARM_I", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(StateScreensTest::Viewers()[0]);
        world.game->SetHeadless(c.headless);
        VURN::Civil* mine = InPlay(0, c.card, 2, 6);
        state->Put(TurnState::Actions, &world.Seat(0));
        VURN::MapObject* place = PlaceOf(0, mine);
        ASSERT_NE(place, nullptr);
        ASSERT_EQ(place->GetFrontParticle(), nullptr);
        const int workersBefore = world.Image(0).GetTechSlotForTech(mine)->workers;
        Brask::Ptr<VURN::BaseGameEvent> event;
        if (c.destroy)
            event = new VURN::EventDestroyStuff(&world.Seat(0), mine);
        else
            event = new VURN::EventBuildStuff(&world.Seat(0), mine, nullptr, -1, false);
        EXPECT_EQ(state->ApplyCivil(*event), TurnState::EventExit::Show);
        EXPECT_EQ(world.Image(0).GetTechSlotForTech(mine)->workers, workersBefore + (c.destroy ? -1 : 1));
        EXPECT_EQ(place->GetFrontParticle() != nullptr, c.front);
        EXPECT_EQ(place->GetBackParticle() != nullptr, c.back);
        ClearBoard();
    }
}

TEST_F(BoardScreens, AReplayedActionShowsItsLogNextToTheBuildingAndWaitsToBeRead) {
    // The session writes its log lines to its own board.
    world.session->UseScene(world.scene.get());
    ASSERT_NE(world.scene->GetLogArea(), nullptr);
    QOR::Log* log = world.scene->GetLogArea()->GetLog();
    const struct {
        const char* name;
        int speed;
        bool box;
    } cases[] = {{"the log shown", 3, true}, {"a medium replay", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(StateScreensTest::Viewers()[0]);
        world.session->SetThisPlayer(&world.Seat(1));
        ReplayAt(c.speed);
        VURN::Civil* mine = InPlay(0, "MINE_I", 3, 0);
        state->Put(TurnState::Actions, &world.Seat(0));
        Arrive(new VURN::EventDestroyStuff(&world.Seat(0), mine), 0);
        QOR::Component* box = state->GetReplayTextBox();
        ASSERT_EQ(box != nullptr, c.box);
        const float base = (float)TurnState::GetReplayBaseDelay(c.speed, world.session->GetSpeed());
        if (!box) {
            EXPECT_FLOAT_EQ(state->GetPause(), base);
            continue;
        }
        EXPECT_EQ(box->GetParent(), world.Seat(0).GetPlayerDesk());
        ASSERT_FALSE(box->GetChildren().empty());
        auto* label = dynamic_cast<QOR::BMLabel*>(box->GetChildren().front().get());
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(log->transcript.isEmpty());
        EXPECT_STREQ(label->GetText(), log->transcript.c_str());
        EXPECT_FLOAT_EQ(state->GetPause(), (float)(int)(label->GetWidth() * label->GetHeight() / 40) + base);
        // Below the building, or above it where the board ends first.
        VURN::MapObject* place = PlaceOf(0, mine);
        const float centre = place->GetWorldPosOfCenter2().y;
        const float half = place->GetHeight() * place->GetWorldScaleY() / 2;
        const float top = box->GetY();
        const bool below = std::abs(top - (centre + half + 20)) < 0.5f;
        const bool above = std::abs(top + box->GetScaledHeight() - (centre - half - 20)) < 0.5f;
        EXPECT_TRUE(below || above) << top;
        EXPECT_GE(box->GetX(), 0);
        EXPECT_LE(box->GetX() + box->GetScaledWidth(), world.scene->GetRootArea()->GetWidth() + 0.5f);

        // The next action refills the same box.
        Arrive(new VURN::EventDestroyStuff(&world.Seat(0), mine), 0);
        EXPECT_EQ(state->GetReplayTextBox(), box);
        ClearBoard();
    }
    world.session->UseScene(nullptr);
}

TEST_F(BoardScreens, AnAppliedActionRefreshesThePlayersOverview) {
    world.scene->CreatePlayersOverview();
    VURN::PlayersOverview* overview = world.scene->GetPlayersOverview();
    ASSERT_NE(overview, nullptr);
    ASSERT_FALSE(overview->GetRows().empty());
    for (bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "watched");
        Arrange(StateScreensTest::Viewers()[0]);
        world.game->SetHeadless(headless);
        VURN::Civil* mine = InPlay(0, "MINE_I", 2, 0);
        state->Put(TurnState::Actions, &world.Seat(0));
        const QOR::Area* before = overview->GetRows().front()->GetActionsBlock();
        Arrive(new VURN::EventDestroyStuff(&world.Seat(0), mine), 0);
        EXPECT_EQ(overview->GetRows().front()->GetActionsBlock() != before, !headless);
        ClearBoard();
    }
}

} // namespace
