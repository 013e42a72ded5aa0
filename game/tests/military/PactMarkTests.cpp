// Pact marks on military cards: the overlay with the sides' colours, the
// reminder badge and the seal, and the player colours' components.
#include <gtest/gtest.h>

#include "MilitaryFixture.h"

using Brask::Ptr;
using VURN::MilitaryCard;

namespace {

// Puts pact marks on a card and reads back what it shows: the overlay, the reminder badge and the
// seal. The colours go in through SetPactProperties, and the results are checked by texture
// pointer against pictures fetched by name, so both sides must get the same object for one name.
// The overlay belongs to the card and joins its front at a layout, while the badge and the seal
// are built on request from the colours held at that moment.
class PactMarkTest : public MilitaryTest::Fixture {
protected:
    // TRADE_ROUTES_AGREEMENT gives its sides different effects; OPEN_BORDERS_AGREEMENT does not.
    Ptr<MilitaryCard> Pact(const char* id = "TRADE_ROUTES_AGREEMENT") { return Card(Mil(id)); }
    // The pictures of an area and its children, in drawing order.
    static std::vector<Brask::Texture*> Stack(const Ptr<QOR::Area>& area) {
        // The area's own picture leads, since the children are drawn over it. TextureOf casts each
        // child to an Area without a check, so this suits only areas whose children are all Areas.
        std::vector<Brask::Texture*> out{area->GetTexture()};
        for (const auto& child : area->GetChildren())
            out.push_back(TextureOf(child));
        return out;
    }
};

TEST_F(PactMarkTest, OverlayMarksSideAAtTheLeftAndSideBAtTheRight) {
    // Fetched before the card is built, so that where the build has no such picture the white
    // image is already installed and the card's own lookup finds the same object.
    Brask::Texture* red = Named("Cards/img/military/pactA_red.png");
    Brask::Texture* blue = Named("Cards/img/military/pactB_blue.png");
    Brask::Texture* letterA = Named("Cards/img/military/pact_A.png");
    struct Case {
        const char* id;
        size_t letters; // the inner A and B of a pact with sides
    } cases[] = {{"TRADE_ROUTES_AGREEMENT", 1}, {"OPEN_BORDERS_AGREEMENT", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Ptr<MilitaryCard> card = Pact(c.id);
        // The arguments run holder, side A, side B.
        card->SetPactProperties(Brask::COLOR_RED, Brask::COLOR_RED, Brask::COLOR_BLUE);
        const Ptr<QOR::Area> overlay = card->GetPactOverlay();
        ASSERT_NE(overlay, nullptr);
        EXPECT_FLOAT_EQ(overlay->GetWidth(), card->GetWidth());
        EXPECT_FLOAT_EQ(overlay->GetHeight(), card->GetHeight());
        // Child 0 is side A's mark and child 1 side B's. The count is asserted because the
        // indexing below needs both.
        ASSERT_EQ(overlay->GetChildren().size(), 2u);
        const auto* a = static_cast<QOR::Area*>(overlay->GetChildren()[0].get());
        const auto* b = static_cast<QOR::Area*>(overlay->GetChildren()[1].get());
        EXPECT_EQ(a->GetTexture(), red);
        EXPECT_EQ(b->GetTexture(), blue);
        EXPECT_FLOAT_EQ(a->GetX(), 0);
        // Side B is held to the right by its far edge: X plus width has to come to the card's
        // width, with a little room for rounding in the sum.
        EXPECT_NEAR(b->GetX() + b->GetWidth(), card->GetWidth(), 1e-3);
        // 385 and 104 are units of the designed card, which k turns into the card's own.
        EXPECT_FLOAT_EQ(a->GetY(), 385 * k);
        EXPECT_FLOAT_EQ(b->GetY(), 385 * k);
        EXPECT_FLOAT_EQ(a->GetWidth(), 104 * k);
        ASSERT_EQ(a->GetChildren().size(), c.letters);
        ASSERT_EQ(b->GetChildren().size(), c.letters);
        // The letters sit 15 design units off their mark's centre in opposite directions. For a
        // mark 104 wide, A's X is 52 - 15 = 37 and B's is 52 + 15 = 67, both times k.
        if (c.letters) {
            EXPECT_EQ(TextureOf(a->GetChildren()[0]), letterA);
            EXPECT_FLOAT_EQ(a->GetChildren()[0]->GetX(), a->GetWidth() / 2 - 15 * k);
            EXPECT_FLOAT_EQ(b->GetChildren()[0]->GetX(), b->GetWidth() / 2 + 15 * k);
        }
        // On the front from the next layout on.
        EXPECT_EQ(overlay->GetParent(), nullptr);
        card->SetBig();
        EXPECT_TRUE(OnFront(*card, overlay));
    }
}

TEST_F(PactMarkTest, OverlayOnlyWithAllThreeColours) {
    Ptr<MilitaryCard> card = Pact();
    // One missing colour is enough to have no overlay, yet the colours that were given are still
    // stored.
    card->SetPactProperties(Brask::COLOR_RED, Brask::COLOR_NONE, Brask::COLOR_BLUE);
    EXPECT_EQ(card->GetPactOverlay(), nullptr);
    EXPECT_EQ(card->GetHolderColor(), Brask::COLOR_RED);
    EXPECT_EQ(card->GetSideBColor(), Brask::COLOR_BLUE);
    card->SetPactProperties(Brask::COLOR_RED, Brask::COLOR_GREEN, Brask::COLOR_BLUE);
    EXPECT_NE(card->GetPactOverlay(), nullptr);

    // The players' colours, as the tableau passes them.
    Ptr<MilitaryCard> byPlayers = Pact();
    // Player 1 stands in side A's place, and player 0 is both the holder and side B.
    byPlayers->SetPactProperties(players[0].get(), players[1].get(), players[0].get());
    EXPECT_EQ(byPlayers->GetSideAColor(), players[1]->GetPlayerColor());
    EXPECT_NE(byPlayers->GetPactOverlay(), nullptr);
    byPlayers->SetBig();
    // A reference of the test's own, so the overlay can still be asked for its parent after the
    // card has dropped it.
    const Ptr<QOR::Area> overlay = byPlayers->GetPactOverlay();
    byPlayers->RemovePactProperties();
    EXPECT_EQ(byPlayers->GetPactOverlay(), nullptr);
    EXPECT_EQ(overlay->GetParent(), nullptr) << "taken off the card";
    EXPECT_EQ(byPlayers->GetHolderColor(), Brask::COLOR_NONE);

    // Removing marks that were never set has to be harmless.
    Ptr<MilitaryCard> never = Pact();
    never->RemovePactProperties();
    EXPECT_EQ(never->GetSideAColor(), Brask::COLOR_NONE);
}

TEST_F(PactMarkTest, ReminderAndSealStackThePlayersColours) {
    Ptr<MilitaryCard> card = Pact();
    card->SetPactProperties(Brask::COLOR_RED, Brask::COLOR_RED, Brask::COLOR_BLUE);
    const Ptr<QOR::Area> reminder = card->CreatePactRemainder();
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(Stack(reminder), (std::vector<Brask::Texture*>{
                                   Named("Remainders/pact/outline.png"), Named("Remainders/pact/stripes_red.png"),
                                   Named("Remainders/pact/B_blue.png"), Named("Remainders/pact/A_red.png")}));
    EXPECT_FLOAT_EQ(reminder->GetWidth(), 450);
    for (const auto& layer : reminder->GetChildren())
        EXPECT_FLOAT_EQ(layer->GetHeight(), 450);

    // Three different colours, so that mixing up the roles would show: the background takes the
    // holder's yellow, letter B side B's red and letter A side A's green. They replace the set
    // given before.
    card->SetPactProperties(Brask::COLOR_YELLOW, Brask::COLOR_GREEN, Brask::COLOR_RED);
    const Ptr<QOR::Area> seal = card->CreatePactSeal();
    ASSERT_NE(seal, nullptr);
    EXPECT_EQ(Stack(seal), (std::vector<Brask::Texture*>{Named("Cards/icons/pact_bg_yellow.png"),
                                                         Named("Cards/icons/pactB_red.png"),
                                                         Named("Cards/icons/pactA_green.png")}));
    EXPECT_FLOAT_EQ(seal->GetWidth(), 140);
    EXPECT_EQ(seal->GetParent(), nullptr) << "the caller's to place";

    // Define keeps the definition for the whole test, so the raw pointer given to the card stays
    // valid. A war has neither seal nor badge.
    Ptr<MilitaryCard> war = Card(Define("{id: WAR_X, type: W, age: 2}").get());
    EXPECT_EQ(war->CreatePactSeal(), nullptr);
    EXPECT_EQ(war->CreatePactRemainder(), nullptr);
}

TEST_F(PactMarkTest, PlayerColourComponents) {
    struct Case {
        Brask::Color colour;
        int r, g, b;
    } cases[] = {
        {Brask::COLOR_RED, 255, 0, 0},      {Brask::COLOR_BLUE, 0, 0, 255}, {Brask::COLOR_GREEN, 0, 255, 0},
        {Brask::COLOR_YELLOW, 255, 255, 0}, {Brask::COLOR_ORANGE, 0, 0, 0}, {Brask::COLOR_NONE, 0, 0, 0},
    };
    // Yellow is full red plus full green. Orange gives 0 in all three, the same as no colour, so
    // these components cannot tell the two apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.colour));
        EXPECT_EQ(MilitaryCard::GetColorR(c.colour), c.r);
        EXPECT_EQ(MilitaryCard::GetColorG(c.colour), c.g);
        EXPECT_EQ(MilitaryCard::GetColorB(c.colour), c.b);
    }
}

} // namespace
