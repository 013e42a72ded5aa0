// The deck overview's layout numbers: the wonders-and-leaders grid, the fan
// of cards revealed under a past planning event, and the note of a declared
// war on its card.
#include "CardListWorld.h"

#include "VURNConcludedPact.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

#include <cmath>
#include <string>

namespace {

using CardListTest::CardListWorld;
using VURN::CardListScene;
using VURN::MilitaryCard;

constexpr float kMX = CardListScene::MARGIN_X;
constexpr float kMY = CardListScene::MARGIN_Y;

// The bottom edge of the events-board slot, in content coordinates.
float EventsBottom(const CardListScene& list) {
    const QOR::Area& events = *list.GetDeckAreas()[0];
    return list.GetPanel()->GetTop() + events.GetY() + events.GetHeight() / 2;
}

TEST(OverviewLayout, WondersAndLeadersTakeOneColumnPerAgeACard) {
    struct Case {
        float width, height;
        bool dropAgeA; // no wonder or leader of age A in the game
    } cases[] = {
        {2048, 1536, false}, // the height bounds the scale
        {1000, 4000, false}, // the width bounds the scale
        {2048, 1536, true},  // one column, one row per card
    };
    for (const Case& c : cases) {
        CardListWorld world(3);
        if (c.dropAgeA) {
            auto& civils = world.session->GetCivilsInGame();
            std::erase_if(civils, [](const VURN::Civil* civil) {
                return civil->GetAge() == 0 && (civil->IsWonder() || civil->IsLeader());
            });
        }
        CardListScene& list = world.Open(CardListScene::kWondersLeadersDeck);
        list.GetContentArea()->SetSize(c.width, c.height);
        list.ShowSelected();
        const auto& shown = list.GetCivilShowList();
        ASSERT_FALSE(shown.empty());
        int ageA = 0;
        int lastAge = 0;
        for (const auto& card : shown) {
            EXPECT_TRUE(card->GetCivil()->IsWonder() || card->GetCivil()->IsLeader());
            EXPECT_GE(card->GetCivil()->GetAge(), lastAge) << "age A first, age III last";
            lastAge = card->GetCivil()->GetAge();
            ageA += card->GetCivil()->GetAge() == 0 ? 1 : 0;
        }
        EXPECT_EQ(ageA == 0, c.dropAgeA);
        const int columns = ageA > 0 ? ageA : 1;
        const float f = std::min((c.width - 2 * kMX) / float(columns + 1) / CardListScene::widthOneCard,
                                 (c.height - 2 * kMX) / 6 / CardListScene::heightOneCard);
        const float B = EventsBottom(list);
        for (size_t k = 0; k < shown.size(); ++k) {
            const VURN::CivilCard& card = *shown[k];
            const int col = int(k) % columns + 1, row = int(k) / columns + 1;
            const float w = card.GetWidth() + 2, h = card.GetHeight() + 2;
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " card " + std::to_string(k));
            EXPECT_NEAR(card.GetScaleX(), f, 1e-4);
            EXPECT_NEAR(card.GetX(), kMX + w * float(col) * f, 0.01);
            EXPECT_NEAR(card.GetY(), kMY + (B - f * h / 2) + h * float(row) * f, 0.01);
        }
    }
}

// The planning event's three revealed cards hang in its column, s, 2s and 3s
// below it: s is a tenth of a card in a wrapping band (the older past
// events), half a card in the row of this cycle, which does not wrap.
TEST(OverviewLayout, APastPlanningEventFansItsRevealedCardsInItsColumn) {
    struct Case {
        bool older; // in the band of older past events
        float step; // s as a share of the card height
    } cases[] = {{false, 0.5f}, {true, 0.1f}};
    for (const Case& c : cases) {
        CardListWorld world;
        VURN::Deck* ageA = world.scene->GetMilitaryDeck(0);
        // The dealt deck of this card set lacks the planning event: it joins the game here.
        VURN::Military* definition = VURNTest::CertainMilitary(*world.loader, CardListScene::kPlanningEvent);
        world.session->AddMilitaryToGame(definition);
        Brask::Ptr<MilitaryCard> planning(new MilitaryCard(definition));
        world.Board().revealedEvents.push_back(planning);
        if (c.older) {
            // A refill of the current events starts a new cycle.
            world.Board().GetFutureEvents()->AddCardToDeck(world.Event(1).get(), false);
            world.Board().DoShiftEvents();
        }
        CardListScene& list = world.Open(0);
        ASSERT_EQ(list.GetPastThisCycleCount(), c.older ? 0 : 1);
        MilitaryCard* shownPlanning = world.OverviewCard(planning->GetMilitary());
        ASSERT_NE(shownPlanning, nullptr);
        const float u = shownPlanning->GetScaleX();
        const float s = u * CardListScene::heightOneCard * c.step;
        std::vector<float> drops;
        for (int i = 0; i < 3; ++i) {
            auto* revealed = dynamic_cast<MilitaryCard*>(ageA->GetCardOnIndex(i).get());
            ASSERT_NE(revealed, nullptr);
            MilitaryCard* fanned = world.OverviewCard(revealed->GetMilitary());
            ASSERT_NE(fanned, nullptr);
            EXPECT_TRUE(fanned->HasPositionInGame(MilitaryCard::PIGRevealedByPlanning));
            EXPECT_NE(fanned->GetParent(), nullptr) << "drawn with the planning event";
            EXPECT_FLOAT_EQ(fanned->GetX(), shownPlanning->GetX());
            EXPECT_FLOAT_EQ(fanned->GetScaleX(), u);
            drops.push_back(fanned->GetY() - shownPlanning->GetY());
        }
        std::sort(drops.begin(), drops.end());
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(drops[(size_t)i], s * float(i + 1), 0.01) << (c.older ? "older band" : "this cycle");
    }
}

TEST(OverviewLayout, ADeclaredWarNamesBothSidesOnItsCardUntilItIsOver) {
    CardListWorld world;
    world.game->GetGTexts()->SetText("note-declared-war", "[P] has declared war on [p1]");
    world.Seat(1).SetName("<b>Bo");
    world.Seat(2).SetName("Gil");
    Brask::Ptr<MilitaryCard> card = world.Take<MilitaryCard>(world.scene->GetActMilitaryDeck());
    Brask::Ptr<VURN::UnresolvedAction> war(new VURN::UnresolvedAction(
        VURN::UnresolvedAction::War, card->GetMilitary(), &world.Seat(1), &world.Seat(2), 0));
    VURN::PlayerImage& blue = *world.Seat(1).GetPlayerImage();
    blue.AddUnresolvedAction(war.get());

    world.Open(CardListScene::GetDeckIndex(2, false));
    MilitaryCard* shown = world.OverviewCard(card->GetMilitary());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->HasPositionInGame(MilitaryCard::PIGWarDeclared));
    EXPECT_TRUE(shown->HasPositionInGame(MilitaryCard::PIGTableBlue));
    const std::string note = shown->GetNotePositionInGame().c_str();
    EXPECT_NE(note.find("&lt;b&gt;Bo"), std::string::npos) << "the attacker, escaped: " << note;
    EXPECT_EQ(note.find("<b>Bo"), std::string::npos) << note;
    EXPECT_NE(note.find("Gil"), std::string::npos) << "the target: " << note;
    EXPECT_NE(note.find("has declared war on"), std::string::npos) << note;

    world.list->SetSceneActive(false);
    blue.RemoveUnresolvedAction(war.get());
    world.Open(CardListScene::GetDeckIndex(2, false));
    EXPECT_FALSE(shown->HasPositionInGame(MilitaryCard::PIGWarDeclared));
    EXPECT_EQ(std::string(shown->GetNotePositionInGame().c_str()).find("declared war"), std::string::npos)
        << "no note of a war that is over";
}

// A pact in force shows on its card with the sides' colours and its own
// text naming both sides; once the pact ends, the card is plain again.
TEST(OverviewLayout, APactInForceNamesItsSidesOnItsCardUntilItEnds) {
    CardListWorld world;
    int age = 0;
    Brask::Ptr<MilitaryCard> card = world.TakePact(age);
    ASSERT_TRUE(card) << "the decks hold a pact";
    const std::string key = std::string("desc-play-pact-") + card->GetMilitary()->GetIdentifier().c_str();
    world.game->GetGTexts()->SetText(key.c_str(), "[P] helps [p1]");
    world.Seat(1).SetName("Bo");
    world.Seat(2).SetName("Gil");
    VURN::PlayerImage& blue = *world.Seat(1).GetPlayerImage();
    blue.pacts.push_back(Brask::Ptr<VURN::ConcludedPact>(
        new VURN::ConcludedPact(card->GetMilitary(), &world.Seat(1), &world.Seat(2), &world.Seat(1))));

    world.Open(CardListScene::GetDeckIndex(age, false));
    MilitaryCard* shown = world.OverviewCard(card->GetMilitary());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->HasPositionInGame(MilitaryCard::PIGPact));
    EXPECT_TRUE(shown->GetPactOverlay());
    EXPECT_EQ(shown->GetSideAColor(), world.Seat(1).GetPlayerColor());
    const std::string text = shown->GetText().c_str();
    EXPECT_NE(text.find("Bo"), std::string::npos) << text;
    EXPECT_NE(text.find("helps"), std::string::npos) << text;
    EXPECT_NE(text.find("Gil"), std::string::npos) << text;

    world.list->SetSceneActive(false);
    blue.pacts.clear();
    world.Open(CardListScene::GetDeckIndex(age, false));
    EXPECT_FALSE(shown->HasPositionInGame(MilitaryCard::PIGPact));
    EXPECT_FALSE(shown->GetPactOverlay()) << "no colours of a pact that is over";
    EXPECT_EQ(std::string(shown->GetText().c_str()).find("helps"), std::string::npos) << "no text of a pact that is over";
}

// The tutorial's frame over the grid: two thirds of the width, a third of
// the height, centred, at 60 % opacity, its text at size step 50.
TEST(OverviewLayout, TheTutorialFrameIsCentredWithItsTextAtStepFifty) {
    CardListWorld world;
    CardListScene& list = world.Open(CardListScene::GetDeckIndex(1, true));
    const QOR::Area* frame = list.GetTutorialFrame();
    ASSERT_NE(frame, nullptr);
    const QOR::Area& content = *list.GetContentArea();
    EXPECT_FLOAT_EQ(frame->GetWidth(), content.GetWidth() * 2 / 3);
    EXPECT_FLOAT_EQ(frame->GetHeight(), content.GetHeight() / 3);
    EXPECT_FLOAT_EQ(frame->GetX(), content.GetWidth() / 2);
    EXPECT_FLOAT_EQ(frame->GetY(), content.GetHeight() / 2);
    EXPECT_EQ(frame->GetColor().a, 153);
    ASSERT_EQ(frame->GetChildren().size(), 1u);
    auto* text = dynamic_cast<QOR::BMLabel*>(frame->GetChildren().front().get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetFontSize2Scale(), 50);
}

} // namespace
