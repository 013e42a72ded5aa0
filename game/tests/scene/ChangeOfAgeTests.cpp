// The change of age on the board: the decks swap, the rest of age A goes
// to the discard, yellow tokens leave at the end of ages I and II, wonders
// are spread on request, and a seed gives the same deck orders every time.
#include "SceneWorld.h"

#include "BraskGestureEvent.h"
#include "VURNEndOfAgeDialog.h"
#include "VURNShowInfoDialogState.h"
#include "VURNZoomArea.h"
#include "VURNCardRow.h"

#include "VURNGameStats.h"
#include "VURNGameChatLines.h"


using SceneTest::SceneWorld;

namespace {

std::vector<std::string> Order(const VURN::Deck* deck) {
    std::vector<std::string> ids;
    for (const auto& card : deck->QOR::CardDeck::GetCards())
        ids.push_back(static_cast<VURN::MyCard*>(card.get())->GetIdentifier().c_str());
    return ids;
}

TEST(ChangeOfAge, ToAgeOneDiscardsTheRestOfAgeAAndAppliesNoEndOfAgeEffects) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    const int restOfA = scene.GetCivilDeck(0)->GetCardsCount();
    ASSERT_GT(restOfA, 0);
    world.players[0]->GetPlayerImage()->yellowBank = 1;
    Brask::Ptr<QOR::Card> leftMilitary = scene.GetMilitaryDeck(0)->GetTopCard();

    world.game->GetGTexts()->SetText("chat-log-age-1", "Age I begins");
    Brask::Ptr<VURN::FriendList> panel = VURNTest::AttachGameChatPanel(*world.game, world.session.get());
    scene.SwitchToNewAge(1);

    EXPECT_EQ(0, scene.GetCivilDeck(0)->GetCardsCount());
    EXPECT_EQ(restOfA, scene.GetCivilDiscard()->GetDeckSize());
    EXPECT_FALSE(scene.GetCivilDiscard()->GetTopCard()->IsVisible());
    if (leftMilitary) {
        EXPECT_GE(scene.GetMilitaryDiscard(0)->GetCardIndex(leftMilitary.get()), 0);
    }
    EXPECT_EQ(scene.GetCivilDeck(1), scene.GetActCivilDeck());
    EXPECT_EQ(scene.GetMilitaryDeck(1), scene.GetActMilitaryDeck());
    EXPECT_EQ(scene.GetActCivilDeck(), world.session->GetActCivilDeck());
    EXPECT_EQ(scene.GetActCivilDeck(), scene.GetOnScreenDeck(VURN::GameScene::DT_CIVIL));
    EXPECT_EQ(1, world.session->GetCurrentAge());
    EXPECT_EQ(1, world.players[0]->GetPlayerImage()->yellowBank) << "no yellow token leaves at age I";
    EXPECT_EQ(0, world.players[0]->yellowTaken);
    EXPECT_TRUE(world.players[0]->civilDiscardAges.empty());
    EXPECT_TRUE(scene.GetEndOfAgeText().isEmpty());
    EXPECT_EQ(VURN::Game::SONG_AGE1, world.game->GetCurrentSong());
    const auto lines = VURNTest::GameChatLines(*panel);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("Age I begins", lines[0].first);
    // Nothing is queued: the line carries no time of its own and comes
    // after the chat's last line (here the first one).
    EXPECT_EQ(0, lines[0].second);

    // The end-of-age dialog waits in its own state, with an empty log.
    auto* waiting = dynamic_cast<VURN::GameSession::ShowInfoDialogState*>(world.session->GetCurrentState().get());
    ASSERT_NE(nullptr, waiting);
    auto* dialog = dynamic_cast<VURN::EndOfAgeDialog*>(waiting->GetDialog());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(1, dialog->GetAge());
    EXPECT_EQ(nullptr, dialog->GetLogBox());
    EXPECT_TRUE(dialog->IsShown());
}

// The new age's music starts unless events are replayed without
// animation: a replay watched with its animations hears it too.
TEST(ChangeOfAge, TheNewAgesMusicStartsUnlessTheReplayIsWithoutAnimation) {
    const struct {
        int loading;
        bool plays;
    } cases[] = {{QOR::EventSession::LOADING_NONE, true},
                 {QOR::EventSession::LOADING_ANIMATED, true},
                 {QOR::EventSession::LOADING_REPLAY, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loading);
        SceneWorld world;
        world.session->SetLoadingState(c.loading);
        world.scene->SwitchToNewAge(1);
        EXPECT_EQ(c.plays, world.game->GetCurrentSong() == VURN::Game::SONG_AGE1);
    }
}

TEST(ChangeOfAge, TheEndOfAgeDialogClosesByItselfOnlyWithoutALog) {
    SceneWorld world;
    // With someone at the table: a headless game closes it after its own delay.
    world.game->SetHeadless(false);
    Brask::Ptr<QOR::State> below = world.session->GetCurrentState();
    world.scene->SwitchToNewAge(1);
    auto* waiting = dynamic_cast<VURN::GameSession::ShowInfoDialogState*>(world.session->GetCurrentState().get());
    ASSERT_NE(nullptr, waiting);
    Brask::Ptr<VURN::Dialog> quiet(waiting->GetDialog());
    world.Frame(2900);
    world.session->update(100);
    EXPECT_TRUE(quiet->IsShown());
    world.Frame(200);
    EXPECT_FALSE(quiet->IsShown());
    world.session->update(100);
    EXPECT_EQ(below, world.session->GetCurrentState()) << "closing finished the waiting state";

    // With a log only a tap closes it; the header is wider than its row.
    Brask::Ptr<VURN::EndOfAgeDialog> told(new VURN::EndOfAgeDialog(2, "Leaders of age A leave play."));
    world.scene->GetRootArea()->Add(told);
    told->Show();
    ASSERT_NE(nullptr, told->GetLogBox());
    EXPECT_FLOAT_EQ(1024.0f * 1.4f, told->GetWidth());
    world.Frame(10000);
    EXPECT_TRUE(told->IsShown());
    Brask::DragGestureEvent drag;
    EXPECT_TRUE(told->ProcessGesture(told.get(), &drag));
    EXPECT_TRUE(told->IsShown());
    Brask::TapGestureEvent tap;
    EXPECT_TRUE(told->ProcessGesture(told.get(), &tap));
    EXPECT_FALSE(told->IsShown());
}

// A zoom open when the age ends closes with the card row back on the
// board: the row, moved up out of sight while the zoom is open, stands
// where it stood, so its cards can be taken again.
TEST(ChangeOfAge, TheEndOfAgeDialogClosesAnOpenZoomWithTheCardRowBack) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    Brask::Ptr<VURN::CardRow> row = scene.GetCardRow();
    ASSERT_NE(nullptr, row);
    world.Frame(1000);
    const float rowY = row->GetY();
    scene.ShowZoomArea(world.players[0].get(), VURN::ZoomArea::VTBuildings);
    world.Frame(2000);
    ASSERT_TRUE(scene.IsZoomAreaShown());
    ASSERT_LT(row->GetY(), rowY) << "the zoom moves the row up";

    Brask::Ptr<VURN::EndOfAgeDialog> told(new VURN::EndOfAgeDialog(2, "Leaders of age A leave play."));
    scene.GetRootArea()->Add(told);
    told->Show();
    world.Frame(2000);
    EXPECT_FALSE(scene.IsZoomAreaShown());
    EXPECT_FLOAT_EQ(rowY, row->GetY());
    EXPECT_TRUE(row->IsVisible());
}

TEST(ChangeOfAge, AtTheEndOfAgeOneYellowTokensLeaveOrTheShortageIsRecorded) {
    struct Case {
        int yellow;
        int left;
        int taken;
        const char* stat; // what the statistics log records, or null
    };
    const Case cases[] = {
        {0, 0, 0, "EOA_YSHORT 1 2"},
        {1, 0, 1, "EOA_YSHORT 1 1"},
        {5, 3, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yellow);
        SceneWorld world;
        world.scene->SwitchToNewAge(1);
        world.players[1]->GetPlayerImage()->yellowBank = c.yellow;
        const int pool = world.scene->GetYellowTokenPool()->GetTokenCount();

        world.scene->SwitchToNewAge(2);

        EXPECT_EQ(c.left, world.players[1]->GetPlayerImage()->yellowBank);
        EXPECT_EQ(c.taken, world.players[1]->yellowTaken);
        EXPECT_EQ(pool + c.taken + world.players[0]->yellowTaken, world.scene->GetYellowTokenPool()->GetTokenCount());
        const std::string log = world.session->GetStats()->GetAsStr().c_str();
        if (c.stat) {
            EXPECT_NE(std::string::npos, log.find(c.stat)) << log;
        }
        EXPECT_NE(std::string::npos, log.find("EOA")) << log;
        EXPECT_EQ(std::vector<int>{2}, world.players[1]->civilDiscardAges);
        EXPECT_EQ(VURN::Game::SONG_AGE2, world.game->GetCurrentSong());
    }
}

TEST(ChangeOfAge, OneSeedGivesTheSameDeckOrdersTwice) {
    auto play = [](int seed) {
        SceneWorld world({}, false, seed);
        world.scene->SwitchToNewAge(1);
        world.scene->SwitchToNewAge(2);
        return std::make_pair(Order(world.scene->GetActCivilDeck()), Order(world.scene->GetActMilitaryDeck()));
    };
    const auto first = play(99);
    EXPECT_FALSE(first.first.empty());
    EXPECT_EQ(first, play(99));
    EXPECT_NE(first, play(100)) << "another seed deals another order";
}

TEST(ChangeOfAge, ReshufflingTheMilitaryDeckTakesBackItsDiscard) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    scene.SwitchToNewAge(1);
    VURN::Deck* deck = scene.GetActMilitaryDeck();
    const int total = deck->GetCardsCount();
    ASSERT_GE(total, 2);
    for (int i = 0; i < 2; ++i)
        scene.GetMilitaryDiscard(1)->AddCardToDeck(deck->TakeTopCard().get(), true);

    scene.ReshuffleActualMilitary();

    EXPECT_EQ(total, deck->GetCardsCount());
    EXPECT_TRUE(scene.GetMilitaryDiscard(1)->IsEmpty());
    for (const auto& card : deck->QOR::CardDeck::GetCards())
        EXPECT_TRUE(card->IsVisible());
    for (const auto& seat : world.players) {
        EXPECT_EQ(deck, seat->unseenFrom);
        EXPECT_EQ(1, seat->discardCleared);
    }
}

// The shortest run of other cards before each wonder, reading the card
// row from the left and then the deck from the top, as the spread counts.
int ShortestRunBeforeAWonder(const VURN::Deck& deck) {
    int counter = 99;
    int shortest = 99;
    const auto& cards = deck.QOR::CardDeck::GetCards();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        const auto* civil = dynamic_cast<const VURN::CivilCard*>(it->get());
        if (civil && civil->GetCivil()->IsWonder()) {
            shortest = std::min(shortest, counter);
            counter = 0;
        } else {
            ++counter;
        }
    }
    return shortest;
}

int Wonders(const VURN::Deck& deck) {
    int wonders = 0;
    for (const auto& card : deck.QOR::CardDeck::GetCards()) {
        const auto* civil = dynamic_cast<const VURN::CivilCard*>(card.get());
        wonders += civil && civil->GetCivil()->IsWonder();
    }
    return wonders;
}

TEST(ChangeOfAge, DiluteWondersSpreadsTheWondersOfTheNewDeck) {
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        const std::string flags = "{diluteWonders: " + std::to_string(n) + "}";
        SceneWorld world({}, false, 1234, flags.c_str());
        world.scene->SwitchToNewAge(1);
        const VURN::Deck& deck = *world.scene->GetActCivilDeck();
        ASSERT_GE(Wonders(deck), 2) << "the catalogue's age I deck holds wonders";
        EXPECT_GE(ShortestRunBeforeAWonder(deck), n);
    }
}

TEST(ChangeOfAge, AHopelessSpreadStopsAtTheCapAndKeepsTheCards) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    scene.SwitchToNewAge(1);
    VURN::Deck& deck = *scene.GetActCivilDeck();
    ASSERT_GE(Wonders(deck), 2);
    const auto before = VURNTest::Copies(deck);
    EXPECT_EQ(VURN::GameScene::kMaxDiluteShuffles, scene.DiluteWonders(deck.GetCardsCount() + 1));
    EXPECT_EQ(before, VURNTest::Copies(deck));
    EXPECT_EQ(0, scene.DiluteWonders(0));
}

TEST(ChangeOfAge, TheWondersAndLeadersDeckIsBuiltOnce) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    scene.MakeDeckOfWondersLeaders();
    VURN::Deck* deck = scene.GetWondersLeadersDeck();
    ASSERT_EQ(48, deck->GetCardsCount());
    EXPECT_FLOAT_EQ(270, deck->QOR::CardDeck::GetTopCard()->GetWidth());
    EXPECT_EQ(deck, scene.GetOnScreenDeck(VURN::GameScene::DT_WONDERS_LEADERS));
    EXPECT_EQ(nullptr, scene.GetDeckCountLabel(VURN::GameScene::DT_WONDERS_LEADERS));
    deck->TakeTopCard();
    scene.MakeDeckOfWondersLeaders();
    EXPECT_EQ(deck, scene.GetWondersLeadersDeck());
    EXPECT_EQ(47, deck->GetCardsCount());
}

} // namespace
