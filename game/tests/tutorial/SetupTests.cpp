// The tutorial game on the shipped catalogue: its fixed decks dealt by the
// real set-up, the scripted opponent joining, the warriors, and the
// chapter saves.
#include "BraskAnimTimeline.h"
#include "EngineDriveFixture.h"
#include "ShippedTutorial.h"
#include "TutorialWorld.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNDeck.h"
#include "VURNGameSessionStates.h"
#include "VURNInitGameState.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNPlayersOverview.h"
#include "s3eFile.h"

#include <string>
#include <vector>

using VURN::GameSession;
using VURN::Tutorial;

namespace {

// Lists the identifiers of a deck's civil and military cards from the top down. GetCards() holds
// the top card last, so the walk runs backwards and index 0 of the result is the next card to be
// drawn. A null deck gives an empty list, and a card of neither kind is skipped, so the sizes
// checked below count civil and military cards alone.
std::vector<std::string> FromTop(VURN::Deck* deck) {
    std::vector<std::string> ids;
    if (!deck)
        return ids;
    const auto cards = deck->GetCards();
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (auto* civil = dynamic_cast<VURN::CivilCard*>(card->get()))
            ids.push_back(civil->GetCivil()->GetIdentifier().c_str());
        else if (auto* military = dynamic_cast<VURN::MilitaryCard*>(card->get()))
            ids.push_back(military->GetMilitary()->GetIdentifier().c_str());
    }
    return ids;
}

// The decks are already dealt when the world's constructor returns, because adding the scene runs
// the set-up state. The deck checks must therefore come before the frame loop, which lets cards
// move from the deck to the row.
TEST(TutorialSetup, ANewTutorialGameDealsItsFixedDecks) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    Tutorial* tutorial = world.tutorial();
    ASSERT_NE(tutorial, nullptr) << "the session made the tutorial with the scene";
    VURN::Deck* civilA = world.scene->GetCivilDeck(0);
    const std::vector<std::string> top = FromTop(civilA);
    // The size is asserted, not merely expected: a shorter list ends the test here instead of
    // letting top[14] read past its end.
    ASSERT_EQ(top.size(), 16u);
    EXPECT_EQ(top[0], "TUTOR_A");
    EXPECT_EQ(top[1], "LIBRARY_OF_ALEXANDRIA");
    EXPECT_EQ(top[4], "MENISTRAL");
    EXPECT_EQ(top[5], "PYRAMIDS");
    EXPECT_EQ(top[14], "CORVAN_QUARVIN");
    // Compares pointers, not identifiers, so the speaker has to be the very card lying on the deck
    // and not another card of the same civil.
    EXPECT_EQ(tutorial->speaker.get(), civilA->GetTopCard().get()) << "the tutor card speaks";
    EXPECT_EQ(tutorial->defaultSpeaker.get(), civilA->GetTopCard().get());
    // The whole list is compared, which pins both the order and the length of this short deck.
    EXPECT_EQ(FromTop(world.scene->GetMilitaryDeck(0)),
              (std::vector<std::string>{"DEVELOPMENT_OF_POLITICS", "DEVELOPMENT_OF_AGRICULTURE",
                                        "DEVELOPMENT_OF_SCIENCE"}));
    const std::vector<std::string> civilI = FromTop(world.scene->GetCivilDeck(1));
    ASSERT_EQ(civilI.size(), 35u);
    EXPECT_EQ(civilI[1], "GREAT_WALL");
    EXPECT_EQ(civilI[9], "MONARCHY");
    EXPECT_EQ(civilI[31], "TAJ_MAHAL");
    const std::vector<std::string> civilII = FromTop(world.scene->GetCivilDeck(2));
    ASSERT_EQ(civilII.size(), 48u);
    EXPECT_EQ(civilII[0], "TRANSCONTINENTAL_RAILROAD");
    EXPECT_EQ(civilII[6], "VELTRIN_MORIANDO_TULMER");
    const std::vector<std::string> militaryI = FromTop(world.scene->GetMilitaryDeck(1));
    ASSERT_EQ(militaryI.size(), 56u);
    EXPECT_EQ(militaryI[0], "REIGN_OF_TERROR");
    EXPECT_EQ(militaryI[14], "SCIENTIFIC_BREAKTHROUGH");
    const std::vector<std::string> militaryII = FromTop(world.scene->GetMilitaryDeck(2));
    ASSERT_EQ(militaryII.size(), 41u);
    EXPECT_EQ(militaryII[0], "WAR_OVER_TERRITORY");
    EXPECT_EQ(militaryII[40], "DEFENCE_COLONISATION_2");
    EXPECT_FALSE(FromTop(world.scene->GetCivilDeck(3)).empty()) << "age III is dealt as in any game";

    // The set-up runs on until the deal is done and the script leaves its start.
    ASSERT_EQ(tutorial->GetPhase(), 0);
    // Stops at the first phase change or after 3000 frames of 16 ms, 48 seconds of game time, so a
    // script that never starts fails the check below instead of hanging the run. It updates
    // session and scene directly and, unlike Deal(), does not call ProcessEvents.
    for (int frame = 0; frame < 3000 && tutorial->GetPhase() == 0; ++frame) {
        world.session->update(16);
        world.scene->update(16);
    }
    EXPECT_GT(tutorial->GetPhase(), 0) << "\"dealt\" came";
    const Brask::Ptr<VURN::CardRow> row = world.scene->GetCardRow();
    ASSERT_TRUE(row);
    VURN::CivilCard* first = row->GetCardBySlotIndex(0).get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetCivil()->GetIdentifier(), "TUTOR_A");
}

// The opponent takes green unless the local seat is yellow's rival case: a yellow player meets
// green, a red player meets yellow. The seat's name is the colour word itself. Each case builds
// its own world, so nothing joined in the first carries over to the second.
TEST(TutorialSetup, TheOpponentJoinsInTheOtherColourWithItsTableau) {
    struct Case {
        Brask::Color mine, theirs;
        const char* name;
    } cases[] = {{Brask::COLOR_YELLOW, Brask::COLOR_GREEN, "green"}, {Brask::COLOR_RED, Brask::COLOR_YELLOW, "yellow"}};
    for (const Case& c : cases) {
        TutorialTest::ShippedTutorialWorld world(c.mine);
        // The command is given directly, without playing the script up to it. Command 1 seats the
        // opponent at index 1, next to the local player at index 0.
        world.tutorial()->PerformEventCommand(1);
        VURN::Player* opp = world.session->GetVURNPlayer(1);
        ASSERT_NE(opp, nullptr);
        EXPECT_EQ(world.tutorial()->Opp(), opp);
        EXPECT_EQ(opp->GetPlayerColor(), c.theirs);
        EXPECT_EQ(std::string(opp->GetName().c_str()), c.name);
        VURN::PlayerImage* image = opp->GetPlayerImage();
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->leader, nullptr);
        EXPECT_EQ(image->leader->GetIdentifier(), "BRANNOC_MOLVEDARI");
        VURN::PlayerArea* area = opp->GetPlayerArea();
        ASSERT_NE(area, nullptr);
        for (const char* id : {"THEOCRACY", "WARRIORS", "SWORDSMEN", "IRRIGATION", "PRINTING_PRESS"}) {
            VURN::Civil* civil = world.loader->TouchCertainCivil(Brask::String(id));
            ASSERT_NE(civil, nullptr) << id;
            // The card is looked up in the player's area, while the worker and token counts
            // further down come from the player image. The board and the rules state are thus
            // checked separately.
            Brask::Ptr<VURN::CivilCard> card = area->GetCardByCivil(civil);
            ASSERT_TRUE(card) << id;
            EXPECT_EQ(card->GetStatus(), VURN::MyCard::CSInPlay) << id;
        }
        VURN::Civil* warriors = world.loader->TouchCertainCivil(Brask::String("WARRIORS"));
        EXPECT_EQ(image->GetTechSlotForTech(warriors)->workers, 2);
        EXPECT_EQ(image->GetSlot(VURN::CivilConsts::TT_MINE, 0).blueTokens, 3);
        // A second command finds the seat taken and changes nothing.
        world.tutorial()->PerformEventCommand(1);
        // Two seats are the local player and the opponent. Commands 0 and 3 must leave that count
        // alone as well.
        EXPECT_EQ(world.session->GetPlayersCount(), 2);
        world.tutorial()->PerformEventCommand(0);
        world.tutorial()->PerformEventCommand(3);
        EXPECT_EQ(world.session->GetPlayersCount(), 2);
    }
}

// Every card of the joined opponent's tableau shows the workers and blue
// tokens its rules state holds.
TEST(TutorialSetup, TheJoinedOpponentsCardsShowItsTokens) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_RED);
    world.tutorial()->PerformEventCommand(1);
    VURN::Player* opp = world.session->GetVURNPlayer(1);
    ASSERT_NE(opp, nullptr);
    VURN::PlayerImage& image = *opp->GetPlayerImage();
    // Counts the slots really compared. Without it the test would pass even if every slot were
    // skipped.
    int checked = 0;
    for (int type = 0; type < 11; ++type)
        for (int age = 0; age < 4; ++age) {
            const VURN::TechSlot& slot = image.GetSlot(type, age);
            // An empty slot has no civil to look up, so it yields a null card and is skipped
            // below, as is a slot that is not developed.
            Brask::Ptr<VURN::CivilCard> card = slot.civil ? opp->GetPlayerArea()->GetCardByCivil(slot.civil) : nullptr;
            if (!slot.developed || !card)
                continue;
            ++checked;
            EXPECT_EQ(card->GetYellowTokensCount(), (int)slot.workers) << slot.civil->GetIdentifier().c_str();
            EXPECT_EQ(card->GetBlueTokensCount(), (int)slot.blueTokens) << slot.civil->GetIdentifier().c_str();
        }
    EXPECT_GE(checked, 7);
}

// The guest speaker card peeks in tilted from the left edge and slides
// back out, keeping its tilt, and leaves the board once it is out.
TEST(TutorialSetup, TheGuestCardPeeksInAndHidesAgain) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_RED);
    VURN::Tutorial& tutorial = *world.tutorial();
    tutorial.SetGuestSpeakerCard("GORVADEL_DA_MELVASI");
    QOR::Component* card = tutorial.guestSpeakerCard.get();
    ASSERT_NE(card, nullptr);
    QOR::Area* root = world.scene->GetRootArea();
    const float h = root->GetHeight();
    // Steps the animation clock before each frame, since world.Frame alone does not do so here.
    // Time advances in whole 16 ms frames, so run(0.6f) makes 38 frames, or 608 ms.
    auto run = [&world](float seconds) {
        for (float t = 0; t < seconds * 1000; t += 16) {
            Brask::AnimTimeline::updateRunCount();
            world.Frame(16);
        }
    };
    tutorial.DoAnim("card_peek");
    EXPECT_EQ(card->GetParent(), root);
    EXPECT_EQ(card->GetDrawLayer(0), 7);
    EXPECT_NEAR(card->GetAngle(), -3.14159265f / 8, 1e-4f);
    EXPECT_FLOAT_EQ(card->GetScaleX(), 0.75f);
    // Asks the animation for positions ahead of time, so no frames need to run between the two. In
    // 0.4 s the card goes from x -150 to 50, and its y drops by 100.
    const CIwFVec2 start = card->GetAnimatedPosInTime(0, false), peek = card->GetAnimatedPosInTime(0.4f, false);
    EXPECT_NEAR(start.x, -150, 0.5f);
    EXPECT_NEAR(start.y, h / 2 - 120, 0.5f);
    EXPECT_NEAR(peek.x, 50, 0.5f);
    EXPECT_NEAR(peek.y, h / 2 - 220, 0.5f);
    // Runs past the 0.4 s of the peek so that the hide starts from the card's resting place at x
    // 50.
    run(0.6f);
    tutorial.DoAnim("card_hide");
    // It holds its place for 0.8 s, then slides out in 0.8 s.
    EXPECT_NEAR(card->GetAnimatedPosInTime(0.8f, false).x, 50, 0.5f);
    EXPECT_NEAR(card->GetAnimatedPosInTime(1.6f, false).x, -150, 0.5f);
    EXPECT_NEAR(card->GetAnimatedPosInTime(1.6f, false).y, h / 2 - 120, 0.5f);
    // 704 ms is still inside the 0.8 s hold, so the card must remain on the board. The next run
    // brings the total to about 1.9 s, beyond the 1.6 s at which the slide ends.
    run(0.7f);
    EXPECT_EQ(card->GetParent(), root);
    run(1.2f);
    EXPECT_EQ(card->GetParent(), nullptr) << "out of sight, off the board";
    EXPECT_NEAR(card->GetAngle(), -3.14159265f / 8, 1e-4f);
    // An unknown animation name has to be accepted quietly; the test passes if the call simply
    // returns.
    tutorial.DoAnim("no_such_move");
}

TEST(TutorialSetup, TheJoinedOpponentGetsAFreshOverviewAndTheZoomStaysOnTheLocalPlayer) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_RED);
    // Holding a reference keeps the old overview alive after the scene replaces it. Otherwise its
    // parent could not be read below, and a new overview might even be given the same address.
    Brask::Ptr<VURN::PlayersOverview> old(world.scene->GetPlayersOverview());
    ASSERT_TRUE(old);
    world.tutorial()->PerformEventCommand(1);
    VURN::PlayersOverview* overview = world.scene->GetPlayersOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_NE(overview, old.get());
    EXPECT_EQ(old->GetParent(), nullptr) << "the old overview left the board";
    EXPECT_EQ(overview->GetParent(), world.scene->GetRootArea());
    EXPECT_EQ(overview->GetAvatars().size(), 2u) << "an avatar for the seat that joined";
    EXPECT_EQ(overview->GetRows().size(), 2u);
    EXPECT_EQ(overview->GetDrawLayer(-1), 6);
    EXPECT_EQ(world.scene->GetZoomedPlayer(), world.players[0].get());
}

TEST(TutorialSetup, WarriorsJoinTheLocalPlayersTableau) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    VURN::Player* me = world.players[0].get();
    VURN::Civil* warriors = world.loader->TouchCertainCivil(Brask::String("WARRIORS"));
    // Read before the command because the check is on the difference: command 2 adds one worker to
    // whatever the set-up gave the player.
    const int workersBefore = me->GetPlayerImage()->GetTechSlotForTech(warriors)->workers;
    world.tutorial()->PerformEventCommand(2);
    EXPECT_EQ(me->GetPlayerImage()->GetTechSlotForTech(warriors)->workers, workersBefore + 1);
    EXPECT_TRUE(me->GetPlayerArea()->GetCardByCivil(warriors));
}

// Adds nothing to EngineDriveTest, whose set-up and tear-down run around the test; it only gives
// these tests a suite name of their own.
class TutorialChapterSave : public EngineDriveTest {};

TEST_F(TutorialChapterSave, AChapterIsSavedUnderItsStemButNotWhileLoading) {
    TutorialTest::TutorialSceneWorld world;
    Brask::Ptr<Tutorial> tutorial(new Tutorial(world.scene.get(), world.session.get()));
    // Chapter 4 is saved under the stem "tut_chap4". The path is taken once, so the same file is
    // checked to be absent after the refused save and present after the accepted one.
    const Brask::String events = world.session->GetEventSaver().GetEventsFilePath("tut_chap4");
    world.session->SetIsLoading(true);
    EXPECT_FALSE(tutorial->SaveChapter(4));
    EXPECT_FALSE(s3eFileCheckExists(events.c_str()));
    world.session->SetIsLoading(false);
    EXPECT_TRUE(tutorial->SaveChapter(4));
    EXPECT_TRUE(s3eFileCheckExists(events.c_str())) << events.c_str();
    // A save writes a second file under the same stem, and both must exist.
    EXPECT_TRUE(s3eFileCheckExists(world.session->GetEventSaver().GetFilePath("tut_chap4.v2").c_str()));
}

} // namespace
