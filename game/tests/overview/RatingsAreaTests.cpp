// The ratings strip: figures and gains read from the rules model, the
// reserved amounts under the resources figure, the Louvre token, the colour
// stripe and the column of icons beside it.
#include "OverviewWorld.h"

#include "VURNNationRatingsArea.h"
#include "VURNPlayerImage.h"

using Brask::Ptr;
using SceneWorld = OverviewTest::OverviewWorld;
using VURN::NationRatingsArea;

namespace {

// Puts chosen numbers into a player's image and checks what the ratings strip makes of them: the
// texts, the places of its labels, the stripe's picture and the icons beside it. Figures reach the
// strip in two ways, through the constructor when it is given a seat and through UpdateFromPlayer
// afterwards. The strip keeps its own copy as label text, so a change in the model shows only
// after an update. Tests of layout alone build the strip without a seat, and some without a world.
struct FoodCase {
    int production;
    int yellowBank; // consumption by the yellow bank: 2 tokens 4, 6 tokens 3
    const char* gain;
};

TEST(RatingsArea, FoodGainIsProductionLessConsumption) {
    SceneWorld world;
    VURN::Player& seat = *world.players[0];
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    Ptr<NationRatingsArea> area(new NationRatingsArea(nullptr, true, false));
    // The rows work out as 2 - 4 = -2, 3 - 3 = 0 and 5 - 3 = 2. A gain of zero still carries a
    // plus sign, and a loss brings its own minus.
    for (const FoodCase& c : {FoodCase{2, 2, "-2"}, FoodCase{3, 6, "+0"}, FoodCase{5, 6, "+2"}}) {
        image.foodProduction = c.production;
        image.yellowBank = c.yellowBank;
        area->UpdateFromPlayer(&seat);
        EXPECT_STREQ(c.gain, area->GetFoodGain()->GetText()) << c.production << " " << c.yellowBank;
    }
}

TEST(RatingsArea, ReadsTheRulesValuesWithoutRecountingThem) {
    SceneWorld world;
    VURN::Player& seat = *world.players[0];
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    image.culturePoints = 17;
    image.cultureRating = 3;
    image.sciencePoints = 5;
    image.scienceRating = -1;
    image.resources = 8;
    image.resourceProduction = 4;
    image.food = 6;
    image.militaryScience = 2;
    // Taken before the strip is built, because the constructor already reads the seat; a recount
    // there would raise the number.
    const int recounts = image.recountCount;
    Ptr<NationRatingsArea> area(new NationRatingsArea(&seat, true, false));
    EXPECT_EQ(recounts, image.recountCount) << "the screen must not recount the rules' values";
    EXPECT_STREQ("17", area->GetCultureValue()->GetText());
    EXPECT_STREQ("+3", area->GetCultureGain()->GetText());
    EXPECT_STREQ("5", area->GetScienceValue()->GetText());
    EXPECT_STREQ("-1", area->GetScienceGain()->GetText());
    EXPECT_STREQ("8", area->GetResourcesValue()->GetText());
    EXPECT_STREQ("+4", area->GetResourcesGain()->GetText());
    EXPECT_STREQ("6", area->GetFoodValue()->GetText());
    EXPECT_STREQ("+2", area->GetMilitaryScience()->GetText());
    // No military resources were set, and a reserve of zero is written as empty text, unlike a
    // gain, which would read "+0".
    EXPECT_STREQ("", area->GetMilitaryResources()->GetText());
}

struct ReservedCase {
    int military, urban;
    bool louvre;
    // Offsets from the resources figure's centre M, in units of D.
    int militaryAt, urbanAt, louvreAt;
};

TEST(RatingsArea, ReservedAmountsStandSideBySideUnderTheResources) {
    SceneWorld world;
    VURN::Player& seat = *world.players[0];
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    Ptr<NationRatingsArea> area(new NationRatingsArea(nullptr, true, false));
    const QOR::BMLabel& R = *area->GetResourcesValue();
    // Both the centre and the half width are rounded down, so the labels stand on whole units. A
    // figure at x 175 and 111 wide gives M 230 and D 55, which puts military resources at 285 and
    // urban ones at 175.
    const float M = std::floor(R.GetX() + 0.5f * R.GetWidth());
    const float D = std::floor(0.5f * R.GetWidth());
    const ReservedCase cases[] = {
        {2, 1, false, +1, -1, 0}, // military right of the centre, urban left
        {0, 0, false, 0, 0, 0},   // all at the centre
        {0, 3, false, 0, 0, 0},   // urban alone stays at the centre
    };
    // One strip serves all the rows, so the later ones also check that labels moved aside earlier
    // come back to the centre.
    for (const ReservedCase& c : cases) {
        image.militaryResources = c.military;
        image.urbanResources = c.urban;
        area->UpdateFromPlayer(&seat);
        EXPECT_FLOAT_EQ(M + D * (float)c.militaryAt, area->GetMilitaryResources()->GetX()) << c.military << c.urban;
        EXPECT_FLOAT_EQ(M + D * (float)c.urbanAt, area->GetUrbanResources()->GetX()) << c.military << c.urban;
    }
    image.militaryResources = 2;
    image.urbanResources = 1;
    area->UpdateFromPlayer(&seat);
    EXPECT_STREQ("+2", area->GetMilitaryResources()->GetText());
    EXPECT_STREQ("+1", area->GetUrbanResources()->GetText());
}

TEST(RatingsArea, LouvreTokenShowsTheStoredResourcesOnlyWhenThereAreSome) {
    // The token depends on real cards, the wonder and the mines, so this test plays on the shipped
    // catalogue and needs no board.
    OverviewTest::CatalogueWorld world;
    VURN::Player& seat = *world.players[0];
    VURN::PlayerImage& image = world.Image();
    Ptr<NationRatingsArea> area(new NationRatingsArea(nullptr, true, false));
    area->UpdateFromPlayer(&seat);
    EXPECT_FALSE(area->GetLouvreToken()->IsVisible()) << "no Louvre, no token";

    // Two tokens on the Louvre pay 2 resources each into bronze and iron mines.
    world.Develop("BRONZE", 1);
    world.Develop("IRON", 1);
    image.finishedWonders.push_back(world.loader->TouchCertainCivil("LOUVRE"));
    image.louvreTokens = 0;
    area->UpdateFromPlayer(&seat);
    EXPECT_FALSE(area->GetLouvreToken()->IsVisible()) << "the Louvre without tokens";
    image.louvreTokens = 2;
    // The token is compared both with the rules' own count and with the plain figure 2 * 2 = 4.
    // The first catches a strip that differs from the rules, the second a change in the rules'
    // count.
    const int stored = image.CountAvailableResourcesFromLouvre();
    area->UpdateFromPlayer(&seat);
    EXPECT_TRUE(area->GetLouvreToken()->IsVisible());
    EXPECT_EQ(Brask::String::Format("+%d", stored), Brask::String(area->GetLouvreToken()->GetText()));
    EXPECT_STREQ("+4", area->GetLouvreToken()->GetText());

    // With military resources too the token moves left of the centre.
    const QOR::BMLabel& R = *area->GetResourcesValue();
    // Military resources and the token now share the space under the figure: the military amount
    // goes half a label's width to the right, the token as far to the left.
    image.militaryResources = 1;
    area->UpdateFromPlayer(&seat);
    EXPECT_FLOAT_EQ(std::floor(R.GetX() + 0.5f * R.GetWidth()) + std::floor(0.5f * R.GetWidth()),
                    area->GetMilitaryResources()->GetX());
    EXPECT_FLOAT_EQ(std::floor(R.GetX() + 0.5f * R.GetWidth()) - std::floor(0.5f * R.GetWidth()),
                    area->GetLouvreToken()->GetX());
}

TEST(RatingsArea, StripeFollowsThePlayerColourWithBlueForAnyOther) {
    SceneWorld world; // the pictures of the rom tree
    Ptr<NationRatingsArea> area(new NationRatingsArea(nullptr, true, false));
    EXPECT_FALSE(area->GetStripe()->IsVisible()) << "hidden until a colour is set";
    // Colours 1 to 4 have pictures of their own; 7 and 0 stand for values outside that range, one
    // above and one below, and both fall back to blue.
    const std::pair<int, const char*> cases[] = {{1, "GameScene/stripe_red.png"},    {2, "GameScene/stripe_blue.png"},
                                                 {3, "GameScene/stripe_green.png"},  {4, "GameScene/stripe_yellow.png"},
                                                 {7, "GameScene/stripe_blue.png"},   {0, "GameScene/stripe_blue.png"}};
    for (const auto& [colour, path] : cases) {
        area->SetPlayerColor(Brask::Color(colour));
        QOR::Area expected(path, QOR::Area::BgImage);
        // Without this check two pictures that both failed to load would compare equal as null and
        // the test would pass.
        ASSERT_NE(nullptr, expected.GetTexture()) << path;
        EXPECT_EQ(expected.GetTexture(), area->GetStripe()->GetTexture()) << colour;
        EXPECT_TRUE(area->GetStripe()->IsVisible());
    }
}

TEST(RatingsArea, VisibleOnlyWhileEnabled) {
    // The second argument enables the strip and the third gives it a background. A disabled strip
    // ignores the request to show itself.
    Ptr<NationRatingsArea> disabled(new NationRatingsArea(nullptr, false, true));
    disabled->SetVisible(true);
    EXPECT_FALSE(disabled->IsVisible());
    Ptr<NationRatingsArea> enabled(new NationRatingsArea(nullptr, true, true));
    // Hidden first, so that the following call really has to bring the strip back.
    enabled->SetVisible(false);
    enabled->SetVisible(true);
    EXPECT_TRUE(enabled->IsVisible());
    EXPECT_FLOAT_EQ(60.0f, enabled->touchExtension[3]) << "the background widens the hit rectangle";
}

TEST(RatingsArea, IconsStackInAColumnAndCloseUpWhenOneLeaves) {
    Ptr<NationRatingsArea> area(new NationRatingsArea(nullptr, true, false));
    Ptr<QOR::Area> icons[3] = {new QOR::Area(), new QOR::Area(), new QOR::Area()};
    for (const auto& icon : icons)
        area->AddIcon(icon.get());
    // Icons stand 50 apart from 40 down, so the one at index i is at 40 + 50 * i: 40, 90 and 140.
    EXPECT_FLOAT_EQ(40.0f, icons[0]->GetY());
    EXPECT_FLOAT_EQ(90.0f, icons[1]->GetY());
    EXPECT_FLOAT_EQ(140.0f, icons[2]->GetY());
    EXPECT_FLOAT_EQ(NationRatingsArea::kWidth + 70, icons[2]->GetX());

    // The remaining icons each move up one place, from 90 to 40 and from 140 to 90. The test's own
    // pointer keeps the removed icon alive for the checks after this.
    area->RemoveIcon(icons[0].get());
    EXPECT_EQ(nullptr, icons[0]->GetParent());
    ASSERT_EQ(2u, area->GetIcons().size());
    EXPECT_FLOAT_EQ(40.0f, icons[1]->GetY());
    EXPECT_FLOAT_EQ(90.0f, icons[2]->GetY());
    area->RemoveIcon(icons[0].get()); // not listed: nothing happens
    EXPECT_EQ(2u, area->GetIcons().size());
}

TEST(RatingsArea, TapAreasCoverTheirFiguresWithTheExtraWidth) {
    Ptr<NationRatingsArea> area(new NationRatingsArea(nullptr, true, false));
    // Resources: value at x 175, gain ends at 175 + 0.6*185 + 0.4*185 = 360; 10 wider.
    EXPECT_FLOAT_EQ(175.0f, area->GetResourcesArea()->GetX());
    // The 185 spans amount and gain together, so a tap on either figure, or on the icon between
    // them, falls inside the area.
    EXPECT_FLOAT_EQ(185.0f + 10, area->GetResourcesArea()->GetWidth());
    EXPECT_FLOAT_EQ(205.0f + 20, area->GetCultureArea()->GetWidth());
    EXPECT_FLOAT_EQ(NationRatingsArea::kHeight, area->GetFoodArea()->GetHeight());
}

// The stripe's child just before a figure's amount label is its icon.
QOR::Component* IconOf(NationRatingsArea& area, QOR::BMLabel* value) {
    const auto& children = area.GetStripe()->GetChildren();
    for (size_t i = 1; i < children.size(); ++i)
        if (children[i].get() == value)
            return children[i - 1].get();
    return nullptr;
}

// Each icon lies wholly between its amount, right-aligned, and its gain,
// left-aligned, however wide the figures are.
TEST(RatingsArea, EachIconStandsClearOfItsAmountAndGain) {
    SceneWorld world; // the icons' pictures
    VURN::Player& seat = *world.players[0];
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    // Three-digit stocks and two-digit gains make the texts wide, which is where an icon would run
    // into its neighbours. They are set before the strip is built, since the constructor reads
    // them.
    image.food = image.resources = image.sciencePoints = image.culturePoints = 188;
    image.resourceProduction = image.scienceRating = image.cultureRating = 18;
    Ptr<NationRatingsArea> area(new NationRatingsArea(&seat, true, false));
    struct Figure {
        const char* name;
        QOR::BMLabel* value;
        QOR::BMLabel* gain;
    };
    const Figure figures[] = {{"food", area->GetFoodValue(), area->GetFoodGain()},
                              {"resources", area->GetResourcesValue(), area->GetResourcesGain()},
                              {"science", area->GetScienceValue(), area->GetScienceGain()},
                              {"culture", area->GetCultureValue(), area->GetCultureGain()}};
    for (const Figure& f : figures) {
        QOR::Component* icon = IconOf(*area, f.value);
        ASSERT_NE(nullptr, icon) << f.name;
        // An icon's x is its centre, so its edges lie half a width to each side: at x 100 and 40
        // wide it covers 80 to 120.
        const float left = icon->GetX() - icon->GetWidth() / 2, right = icon->GetX() + icon->GetWidth() / 2;
        EXPECT_GE(left, f.value->GetX() + f.value->GetWidth()) << f.name << ": clear of the amount's end";
        EXPECT_LE(right, f.gain->GetX()) << f.name << ": clear of the gain's start";
        // The checks above use the label's edges and not the text's, so they hold for the drawn
        // figure only if the text stays within its label.
        EXPECT_LE(f.value->GetTextWidth(), f.value->GetWidth()) << f.name << ": the amount fits its label";
        // Keeps the gap from being won by shrinking the icon to almost nothing.
        EXPECT_GT(icon->GetWidth(), 15.0f) << f.name << ": still an icon";
        EXPECT_LE(icon->GetHeight(), 0.6f * NationRatingsArea::kHeight + 0.01f) << f.name;
    }
}

TEST(RatingsArea, ReplayWithoutAnimationChangesNothing) {
    SceneWorld world;
    VURN::Player& seat = *world.players[0];
    seat.GetPlayerImage()->culturePoints = 4;
    Ptr<NationRatingsArea> area(new NationRatingsArea(&seat, true, false));
    // The model moves on to 9 while the strip still shows the 4 it read when built, so the next
    // two updates can be told apart.
    seat.GetPlayerImage()->culturePoints = 9;
    // During a replay the update leaves the labels as they are. Once the loading state is back to
    // none, the same call picks up the 9, so nothing is lost, only shown later.
    world.session->SetLoadingState(QOR::EventSession::LOADING_REPLAY);
    area->UpdateFromPlayer(&seat);
    EXPECT_STREQ("4", area->GetCultureValue()->GetText());
    world.session->SetLoadingState(QOR::EventSession::LOADING_NONE);
    area->UpdateFromPlayer(&seat);
    EXPECT_STREQ("9", area->GetCultureValue()->GetText());
}

} // namespace
