// The war results: the goods a war card moves, counted from the stocks
// before the war; the technologies taken in a war over technology, crossed
// under the loser and, where they are an upgrade, shown under the winner;
// the tutorial told that the war was evaluated.
#include <gtest/gtest.h>

#include "ResultsWorld.h"
#include "VURNAvatar.h"
#include "VURNBuildingImageArea.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNLootAnimation.h"
#include "VURNWarOverTechnologyResultDialog.h"
#include "VURNWarResultDialog.h"

#include <string>

using Brask::Ptr;
using ResultsTest::ChildrenOf;
using ResultsTest::ResultsWorld;

namespace {

TEST(WarResult, TheWarCardsGoodsMoveFromTheStocksBeforeTheWar) {
    ResultsWorld world;
    world.Image(0).yellowBank = 2;
    world.Image(1).yellowBank = 5;
    world.Image(0).sciencePoints = 4;
    world.Image(1).sciencePoints = 10;
    world.Image(0).culturePoints = 30;
    world.Image(1).culturePoints = 3;
    const struct {
        const char* card;
        int attack, defence;
        const char* attackerStock; // null: no goods shown
        const char* moved;
        bool mirrored;
    } cases[] = {
        // Lost by the attacker: the arrow keeps its direction; 2 tokens are all he has.
        {"WAR_OVER_TERRITORY", 2, 14, "2", "2", false},
        {"WAR_OVER_TECHNOLOGY", 9, 2, "4", "7", true},
        {"WAR_OVER_CULTURE", 9, 8, "30", "3", true},
        {"WAR_HYBRID", 3, 5, "30", "2", false},
        {"WAR_OF_NOTHING", 9, 2, nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Ptr<VURN::WarResultDialog> dialog(new VURN::WarResultDialog(world.War(c.card, c.attack, c.defence)));
        std::vector<VURN::LootAnimation*> loot = ChildrenOf<VURN::LootAnimation>(*dialog);
        ASSERT_EQ(loot.size(), c.attackerStock ? 1u : 0u);
        if (!c.attackerStock)
            continue;
        EXPECT_STREQ(loot[0]->GetAttackerLabel()->GetText(), c.attackerStock);
        EXPECT_STREQ(loot[0]->GetAmountLabel()->GetText(), c.moved);
        ASSERT_NE(loot[0]->GetArrow(), nullptr);
        EXPECT_EQ(loot[0]->GetArrow()->GetScaleX() < 0, c.mirrored);
        EXPECT_FLOAT_EQ(loot[0]->GetX(), dialog->GetContentLeft());
        EXPECT_FLOAT_EQ(loot[0]->GetY(), dialog->GetContentTop());
    }
}

TEST(WarResult, ATutorialIsToldTheWarWasEvaluatedWhateverTheCard) {
    ResultsWorld world;
    world.session->GetSessionConfig()->isTutorial = true;
    Ptr<DialogTest::GateTutorial> tutorial = world.StartTutorial(false);
    tutorial->AddWaitForSignal(VURN::TutorialSignals::kWarEvaluated);
    tutorial->AddWaitForSignal("never");
    ASSERT_EQ(tutorial->GetItems().size(), 2u);
    Ptr<VURN::WarResultDialog> dialog(new VURN::WarResultDialog(world.War("WAR_OF_NOTHING", 4, 2)));
    EXPECT_EQ(tutorial->GetItems().size(), 1u) << "the wait for the war ended";
    world.session->SetTutorial(Ptr<VURN::Tutorial>());
}

// While the result of a war is on top, its two sides hear the war song;
// closed, the music of the age comes back.
TEST(WarResult, ItsSidesHearTheWarUntilTheyCloseIt) {
    ResultsWorld world(3);
    Ptr<VURN::WarResultDialog> dialog(new VURN::WarResultDialog(world.War("WAR_OF_NOTHING", 4, 2)));
    for (int seat : {0, 1})
        world.Image(seat).wars.clear(); // resolved: only its result is left
    world.session->SetCurrentAge(2);
    dialog->Show();
    const struct {
        int seat;
        int song;
    } cases[] = {{0, VURN::Game::SONG_WAR}, {1, VURN::Game::SONG_WAR}, {2, VURN::Game::SONG_AGE2}};
    for (const auto& c : cases) {
        world.session->SetThisPlayer(&world.Seat(c.seat));
        world.game->StartSong(VURN::Game::SONG_NONE, true);
        world.session->StartCorrespondingMusic();
        EXPECT_EQ((int)world.game->GetCurrentSong(), c.song) << "seat " << c.seat;
    }
    world.session->SetThisPlayer(&world.Seat(0));
    dialog->Hide(false);
    EXPECT_EQ((int)world.game->GetCurrentSong(), VURN::Game::SONG_AGE2);
}

class TechnologyResult : public ::testing::Test {
protected:
    TechnologyResult() {
        const char* types[] = {"expl", "civil", "milit", "build"};
        for (int k = 0; k < 4; ++k)
            lost[k] = world.SpecialTech(1, ("LOST_" + std::to_string(k)).c_str(), types[k], 2, 3);
        world.Image(0).sciencePoints = 1;
        world.Image(1).sciencePoints = 20;
    }
    Ptr<VURN::WarOverTechnologyResultDialog> Result(std::array<bool, 4> stolen, int attack = 16, int defence = 2) {
        return Ptr<VURN::WarOverTechnologyResultDialog>(
            new VURN::WarOverTechnologyResultDialog(world.War("WAR_OVER_TECHNOLOGY", attack, defence), stolen.data()));
    }
    // The building pictures, crossed or not, in the order they were placed.
    static std::vector<VURN::BuildingImageArea*> Pictures(const VURN::WarOverTechnologyResultDialog& dialog,
                                                           bool crossed) {
        std::vector<VURN::BuildingImageArea*> out;
        for (VURN::BuildingImageArea* picture : ChildrenOf<VURN::BuildingImageArea>(dialog))
            if (picture->GetChildren().empty() != crossed)
                out.push_back(picture);
        return out;
    }

    ResultsWorld world;
    VURN::Civil* lost[4] = {};
};

TEST_F(TechnologyResult, ThreeTakenStandTwoAndOneUnderTheLoserTheMilitaryOne140Lower) {
    Ptr<VURN::WarOverTechnologyResultDialog> dialog = Result({true, true, true, false});
    const float x = dialog->GetDefenderAvatar()->GetX(), y = dialog->GetContentTop() + 200;
    const std::vector<VURN::BuildingImageArea*> crossed = Pictures(*dialog, true);
    ASSERT_EQ(crossed.size(), 3u);
    EXPECT_FLOAT_EQ(crossed[0]->GetX(), x - 80);
    EXPECT_FLOAT_EQ(crossed[0]->GetY(), y);
    EXPECT_FLOAT_EQ(crossed[1]->GetX(), x + 80);
    EXPECT_FLOAT_EQ(crossed[1]->GetY(), y);
    // The third is centred in the second row, and as the military one 140 lower.
    EXPECT_FLOAT_EQ(crossed[2]->GetX(), x);
    EXPECT_FLOAT_EQ(crossed[2]->GetY(), y + 100 + 140);
    // The winner had none of them: all three stand under him too.
    const std::vector<VURN::BuildingImageArea*> upgrades = Pictures(*dialog, false);
    ASSERT_EQ(upgrades.size(), 3u);
    EXPECT_FLOAT_EQ(upgrades[2]->GetX(), dialog->GetAttackerAvatar()->GetX());
    EXPECT_FLOAT_EQ(upgrades[2]->GetY(), y + 100 + 140);
    // 14 won, 9 paid in technologies: 5 science points move.
    std::vector<VURN::LootAnimation*> loot = ChildrenOf<VURN::LootAnimation>(*dialog);
    ASSERT_EQ(loot.size(), 1u);
    EXPECT_STREQ(loot[0]->GetAmountLabel()->GetText(), "5");
}

TEST_F(TechnologyResult, ALoneTechnologyStandsCentredAndOneTheWinnerMatchesOnlyCrossed) {
    // The winner's own military technology is as new: that one is only taken away.
    world.SpecialTech(0, "OWN_MILITARY", "milit", 2, 3);
    Ptr<VURN::WarOverTechnologyResultDialog> dialog = Result({false, false, true, false}, 5, 2);
    const std::vector<VURN::BuildingImageArea*> crossed = Pictures(*dialog, true);
    ASSERT_EQ(crossed.size(), 1u);
    EXPECT_FLOAT_EQ(crossed[0]->GetX(), dialog->GetDefenderAvatar()->GetX());
    EXPECT_FLOAT_EQ(crossed[0]->GetY(), dialog->GetContentTop() + 200 + 140);
    EXPECT_TRUE(Pictures(*dialog, false).empty());
    // The technologies cost exactly the gain: nothing else moves.
    std::vector<VURN::LootAnimation*> loot = ChildrenOf<VURN::LootAnimation>(*dialog);
    ASSERT_EQ(loot.size(), 1u);
    EXPECT_STREQ(loot[0]->GetAmountLabel()->GetText(), "-");
    EXPECT_EQ(loot[0]->GetArrow(), nullptr);
}

TEST_F(TechnologyResult, ADefenderWhoWonTakesFromUnderTheAttacker) {
    world.Image(1).specialTechs = {};
    world.SpecialTech(0, "ATTACKERS_CIVIL", "civil", 1, 2);
    Ptr<VURN::WarOverTechnologyResultDialog> dialog = Result({false, true, false, false}, 2, 9);
    const std::vector<VURN::BuildingImageArea*> crossed = Pictures(*dialog, true);
    ASSERT_EQ(crossed.size(), 1u);
    EXPECT_FLOAT_EQ(crossed[0]->GetX(), dialog->GetAttackerAvatar()->GetX());
    const std::vector<VURN::BuildingImageArea*> upgrades = Pictures(*dialog, false);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_FLOAT_EQ(upgrades[0]->GetX(), dialog->GetDefenderAvatar()->GetX());
    // 7 won, 2 paid in the technology: 5 points more, of which the attacker has 1.
    std::vector<VURN::LootAnimation*> loot = ChildrenOf<VURN::LootAnimation>(*dialog);
    ASSERT_EQ(loot.size(), 1u);
    EXPECT_STREQ(loot[0]->GetAmountLabel()->GetText(), "1");
}

} // namespace
