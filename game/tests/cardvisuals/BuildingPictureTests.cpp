// The pictures beside tableau cards: which picture a card asks for, one
// building per worker (new ones fading in), the heap of blue tokens, the
// wonder in its stage of construction and the link to the card.
#include <gtest/gtest.h>

#include "BraskAnimTimeline.h"
#include "CardVisualFixture.h"
#include "VURNBuildingImageArea.h"
#include "VURNCardPictures.h"
#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"

using Brask::Ptr;
using VURN::BuildingImageArea;
using VURN::CivilCard;

namespace {

// Feeds cards with a chosen number of tokens to a BuildingImageArea and reads back which of its
// layers are visible, by name and in order. Card builds the input, Shown reads the result, and
// UpdateImagesByCard is the step between them. Several tests update the same area twice, so they
// also check what a later update keeps, adds or hides. The wonder and colony tests need more than
// a card: they first give players[0] a board and make that player the card's owner.
class BuildingPictureTest : public CardVisualTest::Fixture {
protected:
    Ptr<CivilCard> Card(const char* id, int workers, int tokens) {
        Ptr<CivilCard> card(new CivilCard(Civ(id)));
        for (int i = 0; i < workers; ++i)
            card->PutYellowToken(Ptr<QOR::Token>(new QOR::Token()));
        for (int i = 0; i < tokens; ++i)
            card->PutBlueToken(Ptr<QOR::Token>(new QOR::Token()));
        return card;
    }
    // Hidden layers stay in the area but are left out here, so comparing with a list of names
    // checks visibility and order at once.
    static std::vector<Brask::String> Shown(const BuildingImageArea& area) {
        std::vector<Brask::String> names;
        for (const Ptr<QOR::Area>& layer : area.GetAreas()) {
            if (layer->IsVisible())
                names.push_back(layer->GetName());
        }
        return names;
    }
};

TEST_F(BuildingPictureTest, PictureByKindAndAge) {
    // Farms, labs and civil cards share a picture by kind and age: IRRIGATION and AGRICULTURE
    // differ only in the closing 1 and 0. Governments and wonders have pictures named after the
    // card. The endings are mixed .psd and .png, so the whole path is compared.
    struct Case {
        const char* id;
        const char* path;
    } cases[] = {
        {"IRRIGATION", "buildings/billboard_farm_1.psd"},
        {"AGRICULTURE", "buildings/billboard_farm_0.psd"},
        {"SCIENTIFIC_METHOD", "buildings/billboard_lab_2.psd"},
        {"AIR_FORCES", "buildings/billboard_airforces_3.psd"},
        {"CIVIC_LAW", "buildings/billboard_civil_1.png"},
        {"MONARCHY", "buildings/billboard_government_monarchy.png"},
        {"PYRAMIDS", "buildings/billboard_wonder_pyramids.psd"},
        {"PYRAMIDS_RAVAGED", "buildings/billboard_wonder_pyramids_ravaged.png"},
        {"RICH_LAND", "buildings/billboard_void_0.psd"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(BuildingImageArea::GetCivilPicturePath(Civ(c.id)).c_str(), c.path) << c.id;
        // A correctly built path is not enough: the picture must also be found under it.
        EXPECT_TRUE(VURN::CardPictures::Exists(c.path)) << c.path;
    }
    // An identifier that is not a plain name never becomes a path.
    Ptr<VURN::Civil> odd(new VURN::Civil(*VURNTest::YamlTree("{id: '../../X', type: W, age: 1}")));
    EXPECT_STREQ(BuildingImageArea::GetCivilPicturePath(odd.get()).c_str(), "");
}

TEST_F(BuildingPictureTest, OneBuildingPerWorkerNewOnesFadeIn) {
    Ptr<CivilCard> farm = Card("IRRIGATION", 2, 0);
    Ptr<BuildingImageArea> area(new BuildingImageArea());
    area->UpdateImagesByCard(farm.get());
    EXPECT_FLOAT_EQ(area->GetWidth(), 270);
    EXPECT_EQ(Shown(*area), (std::vector<Brask::String>{"ground", "building_1", "building_2"}));

    // The card goes from two workers to three while the area stays the same, so building_3 is the
    // only new layer and the fade found on it belongs to this update.
    farm->PutYellowToken(Ptr<QOR::Token>(new QOR::Token()));
    area->UpdateImagesByCard(farm.get());
    Ptr<QOR::Area> third = area->GetArea("building_3");
    // Stops the test here, as the next lines read through the pointer.
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->IsVisible());
    Brask::AnimInstance* fade = third->GetLongestAnim();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDelay(), 0.2f);
    // Fewer workers hide the buildings above at once.
    Ptr<CivilCard> fewer = Card("IRRIGATION", 1, 0);
    // This is a different card object with one worker. No frame runs between the update and the
    // check, so building_2 and building_3 must be hidden by the update itself, not at the end of
    // an animation.
    area->UpdateImagesByCard(fewer.get());
    EXPECT_EQ(Shown(*area), (std::vector<Brask::String>{"ground", "building_1"}));
}

TEST_F(BuildingPictureTest, BlueTokensLieInZigzagRowsOfNine) {
    // Ten tokens fill one row of nine and start a second with the token at index 9.
    Ptr<CivilCard> mine = Card("IRON", 0, 10);
    Ptr<BuildingImageArea> area(new BuildingImageArea());
    area->UpdateImagesByCard(mine.get());
    const float w = area->GetWidth(), h = area->GetHeight();
    ASSERT_EQ(area->GetTokenPictures().size(), 10u);
    // Tokens are 0.1 of the width apart but 0.19 wide, so neighbours overlap and the ninth ends at
    // 0.8 + 0.19 = 0.99 of the width, just inside the area. Even indexes lie at 0.85 of the
    // height, odd ones at 0.91.
    for (int i = 0; i < 9; ++i) {
        const Ptr<QOR::Area>& token = area->GetTokenPictures()[size_t(i)];
        EXPECT_NEAR(token->GetX(), w * 0.1f * float(i), 1e-3f) << i;
        EXPECT_NEAR(token->GetY(), h * (i % 2 ? 0.91f : 0.85f), 1e-3f) << i;
        EXPECT_NEAR(token->GetWidth(), w * 0.19f, 1e-3f);
    }
    // The second row starts again at the left edge, 0.12 of the height below the first: 0.85 +
    // 0.12 = 0.97.
    EXPECT_NEAR(area->GetTokenPictures()[9]->GetX(), 0, 1e-3f);
    EXPECT_NEAR(area->GetTokenPictures()[9]->GetY(), h * 0.97f, 1e-3f);
    // The lower, odd tokens of a row are drawn over the upper ones.
    const auto& children = area->GetChildren();
    // Gives a token's place among the children; a later child is drawn over an earlier one.
    auto order = [&](int i) {
        return std::find(children.begin(), children.end(), Ptr<QOR::Component>(area->GetTokenPictures()[size_t(i)])) -
               children.begin();
    };
    // Token 8 is the last upper one and token 1 the first lower one. Children added simply by
    // index would put 1 before 8 and fail here.
    EXPECT_LT(order(8), order(1));
    // Fewer tokens hide the rest; the last one flies from where it was produced.
    Ptr<CivilCard> fewer = Card("IRON", 0, 4);
    // Going from ten tokens to four hides pictures without removing them from the list, so index 4
    // can still be read below.
    area->UpdateImagesByCard(fewer.get());
    EXPECT_FALSE(area->GetTokenPictures()[4]->IsVisible());
    EXPECT_TRUE(area->GetTokenPictures()[3]->IsVisible());
}

TEST_F(BuildingPictureTest, WonderShowsItsStageOfConstruction) {
    Ptr<CivilCard> basilica(new CivilCard(Civ("ST_PETERS_BASILICA")));
    Ptr<VURN::PlayerArea> board(new VURN::PlayerArea());
    players[0]->SetPlayerArea(board.get());
    board->AddCivilCard(basilica); // listed as the wonder under construction
    basilica->SetOwner(players[0].get());
    // The player's image names the wonder being built. The Colossus further down has the same
    // owner but is not named there, and it shows as finished.
    players[0]->GetPlayerImage()->wonderUnderConstruction = basilica->GetCivil();
    basilica->PutBlueToken(Ptr<QOR::Token>(new QOR::Token()));
    basilica->PutBlueToken(Ptr<QOR::Token>(new QOR::Token()));
    Ptr<BuildingImageArea> area(new BuildingImageArea());
    area->UpdateImagesByCard(basilica.get());
    std::vector<Brask::String> shown = Shown(*area);
    // Guards the three indexed reads that follow.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_STREQ(shown[0].c_str(), "img");
    // With two blue tokens on the card the visible stage is the third, the one after those already
    // covered.
    EXPECT_STREQ(shown[1].c_str(), "stage3");
    EXPECT_STREQ(shown[2].c_str(), "tokens");
    EXPECT_EQ(area->GetArea("tokens")->GetChildren().size(), 3u);
    // Updating again keeps one marker.
    area->UpdateImagesByCard(basilica.get());
    // An update that added its layers afresh instead of reusing or replacing them would show more
    // than three here.
    EXPECT_EQ(Shown(*area).size(), 3u);

    // A finished wonder shows every stage.
    Ptr<CivilCard> colossus(new CivilCard(Civ("COLOSSUS")));
    colossus->SetOwner(players[0].get());
    Ptr<BuildingImageArea> finished(new BuildingImageArea());
    finished->UpdateImagesByCard(colossus.get());
    EXPECT_EQ(Shown(*finished),
              (std::vector<Brask::String>{"img", Brask::String::Format("stage%d", Civ("COLOSSUS")->GetNumOfPhases())}));
}

// The tutorial frames the first island by its layer's name.
TEST_F(BuildingPictureTest, ColoniesShowOneNamedIslandPerColony) {
    Ptr<VURN::PlayerArea> board(new VURN::PlayerArea());
    players[0]->SetPlayerArea(board.get());
    std::vector<Ptr<VURN::MilitaryCard>> territories;
    for (int i = 0; i < 2; ++i) {
        // Both territories have the same identifier, so the layer names must come from the
        // position on the board: indexes 0 and 1 become island_1 and island_2.
        territories.emplace_back(new VURN::MilitaryCard(Mil("INHABITED_TERRITORY_1")));
        territories.back()->SetOwner(players[0].get());
        board->AddColony(territories.back().get(), i);
    }
    Ptr<BuildingImageArea> area(new BuildingImageArea());
    // Only the first territory is passed, yet two islands are expected: the area finds the other
    // colony through the owner's board.
    area->UpdateImagesByCard(territories.front().get());
    EXPECT_EQ(Shown(*area), (std::vector<Brask::String>{"sea", "island_1", "island_2"}));
    ASSERT_NE(area->GetArea("island_1"), nullptr);
    EXPECT_TRUE(area->GetArea("island_1")->IsVisible());
}

TEST_F(BuildingPictureTest, TheCardIsHeldByALinkThatNeverDangles) {
    Ptr<BuildingImageArea> area(new BuildingImageArea());
    {
        // The test's only reference to the card ends with this block. If the area held a share of
        // it, the card would live on and GetCard would not be null afterwards.
        Ptr<CivilCard> card = Card("IRON", 1, 0);
        area->UpdateImagesByCard(card.get());
        EXPECT_EQ(area->GetCard().get(), card.get());
    }
    EXPECT_EQ(area->GetCard(), nullptr);
    // Null is a valid argument and resets the area: no layers and no background.
    area->UpdateImagesByCard(nullptr);
    EXPECT_TRUE(area->GetChildren().empty());
    EXPECT_EQ(area->GetBgType(), QOR::Area::BgNone);
}

} // namespace
