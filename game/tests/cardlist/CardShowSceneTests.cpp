// The card browser opened from the deck overview: its title, the strip's
// layout and start position, and the cards it gives back on closing.
#include "CardListWorld.h"

#include "VURNLabel.h"

#include <string>

namespace {

using CardListTest::CardListWorld;
using VURN::CardListScene;
using VURN::CardShowScene;

// An age outside 0 to 3 falls back to age A: -1 and 7 are both named "A", and -1 even reads back
// as 0 from GetAge.
TEST(CardShowScene, AgeNamesAndTitles) {
    CardListWorld world;
    Brask::Ptr<CardShowScene> made(new CardShowScene(world.scene.get()));
    CardShowScene& browser = *made;
    world.game->AddScene(made.get());
    struct Case {
        int age;
        const char* name;
    } cases[] = {{-1, "A"}, {0, "A"}, {1, "I"}, {2, "II"}, {3, "III"}, {7, "A"}};
    for (const Case& c : cases) {
        browser.SetAge(c.age);
        EXPECT_EQ(std::string(browser.GetAgeString().c_str()), c.name) << c.age;
    }
    browser.SetAge(-1);
    EXPECT_EQ(browser.GetAge(), 0);
    // The "[s]" slot of the text receives the age's name, so SetAge(2) has to come before the
    // title is built for it to read "Military cards of age II".
    world.game->GetGTexts()->SetText("list_of_military", "Military cards of age [s]");
    browser.SetAge(2);
    browser.ShowMilitaries(false);
    EXPECT_NE(std::string(browser.GetTitleLabel()->GetText()).find("Military cards of age II"), std::string::npos);
    world.game->RemoveScene(made.get(), false);
}

TEST(CardShowScene, ACivilStripHoldsOnlyItsAgePackedFromOneStep) {
    CardListWorld world;
    CardListScene& list = world.Open(9); // civil II
    std::vector<Brask::Ptr<VURN::CivilCard>> mixed;
    list.LoadCivilCards(1);
    // The mixture holds cards of several ages on purpose, so that the browser has something to
    // leave out. The two assertions below make sure of that: more than three age-II cards, and at
    // least one card of another age.
    for (const auto& card : list.GetCivilCards())
        if (card->GetCivil()->GetAge() <= 2)
            mixed.push_back(card);
    int ageII = 0;
    for (const auto& card : mixed)
        ageII += card->GetCivil()->GetAge() == 2;
    ASSERT_GT(ageII, 3);
    ASSERT_GT((int)mixed.size(), ageII);
    // The third age-II card is tapped.
    Brask::Ptr<VURN::CivilCard> tapped;
    int seen = 0;
    for (const auto& card : mixed)
        if (card->GetCivil()->GetAge() == 2 && ++seen == 3)
            tapped = card;
    Brask::Ptr<CardShowScene> made(new CardShowScene(&list));
    CardShowScene& browser = *made;
    world.game->AddScene(made.get());
    browser.SetAge(2);
    browser.SetCivil(tapped, mixed);
    browser.ShowCivils();
    const float w = browser.StepWidth();
    const auto& strip = browser.GetScrollArea()->GetCanvas()->GetChildren();
    int n = 0;
    for (const auto& child : strip) {
        auto* card = dynamic_cast<VURN::CivilCard*>(child.get());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetCivil()->GetAge(), 2);
        // GetX is a card's centre. Entry 0 stands at w, and each further one a width and a gap on,
        // so entry 2 stands at 3w + 2 kGap.
        EXPECT_NEAR(card->GetX(), w + float(n) * (w + CardShowScene::kGap), 0.5f) << "entry " << n;
        EXPECT_FALSE(card->IsSmall());
        ++n;
    }
    // After the loop n is the number of cards, so the canvas ends where the centre of one more
    // card would be.
    EXPECT_NEAR(browser.GetScrollArea()->GetCanvas()->GetWidth(), w + float(n) * (w + CardShowScene::kGap), 0.5f);
    float x = 0, y = 0;
    world.Frame(50);
    browser.GetScrollArea()->GetCurrentCanvasPos(x, y);
    // The canvas offset x plus the card's place on the canvas gives its place in the view, which
    // must be half the view's width.
    EXPECT_NEAR(x + tapped->GetX(), browser.GetScrollArea()->GetWidth() / 2, 1.0f) << "the tapped card starts mid-view";
    browser.SetSceneActive(false);
    // All of `mixed` is checked, including the cards of other ages that never stood in the strip.
    for (const auto& card : mixed)
        EXPECT_TRUE(card->IsSmall());
    world.game->RemoveScene(made.get(), false);
}

TEST(CardShowScene, ATapOnAGridCardOpensItsListAndClosingReturnsTheCards) {
    CardListWorld world;
    CardListScene& list = world.Open(5); // military II
    ASSERT_GT(list.GetMilitaryShowList().size(), 2u);
    world.TapCentreOf(*list.GetMilitaryShowList()[1]);
    CardShowScene* browser = list.GetCardShowScene();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->IsActive());
    EXPECT_EQ(browser->GetScrollArea()->GetCanvas()->GetChildren().size(), list.GetMilitaryShowList().size());
    EXPECT_TRUE(browser->OnBackButtonTapped());
    EXPECT_FALSE(browser->IsActive());
    for (const auto& card : list.GetMilitaryShowList())
        EXPECT_TRUE(card->IsSmall());
    // With the browser closed the back button is no longer its to handle, so the second tap is
    // refused.
    EXPECT_FALSE(browser->OnBackButtonTapped());
}

} // namespace
