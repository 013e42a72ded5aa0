// Tactic tokens on tactic cards, and the armies a tactic forms: one army's
// unit icons on its strip, and a row of armies in a slot.
#include <gtest/gtest.h>

#include "MilitaryFixture.h"
#include "VURNMilitaryArmyVisSlot.h"
#include "VURNTacticToken.h"

using Brask::Ptr;
using VURN::MilitaryArmyVis;
using VURN::MilitaryArmyVisSlot;
using VURN::MilitaryCard;
using VURN::TacticToken;

namespace {

// Checks tokens and army visuals by building them, handing them to a card or a slot, and reading
// back place, scale, picture and parent. Tokens are made one for each player in the players'
// order, so tokens[i] belongs to players[i]. Being listed by a card and being its child are
// separate things: a token can be in a card's list while it hangs on another card, and several
// tests turn on that. The army tests start from one tactic definition, first with a single army
// and then with a slot that lays out several.
class TacticTokenTest : public MilitaryTest::Fixture {
protected:
    // The session of four has to start before the loop, which makes one token for each of its
    // players.
    void SetUp() override {
        MilitaryTest::Fixture::SetUp();
        StartSession(4);
        for (const auto& player : players) {
            Ptr<TacticToken> token(new TacticToken());
            token->SetPlayer(player.get());
            // A layer other than LAYER_INHERIT, so that finding LAYER_INHERIT on a placed token
            // shows that the card has set it.
            token->SetDrawLayer(5);
            tokens.push_back(token);
        }
    }
    void TearDown() override {
        // The tokens were given players of the session, so they are released before the base
        // fixture takes its world down.
        tokens.clear();
        MilitaryTest::Fixture::TearDown();
    }
    // Two infantry and one cavalry, strength 3.
    Ptr<VURN::Military> Tactic() {
        // Each call makes a new definition. The fixture keeps a reference to it, so a test may
        // pass on Tactic().get() after the returned Ptr is gone.
        return Define("{id: T_ARMY, type: T, age: 1, tacticReq: [2, 1, 0], effect: {generic_effects: [3, 1]}}");
    }

    std::vector<Ptr<TacticToken>> tokens; // red, blue, green, yellow
};

TEST_F(TacticTokenTest, TokenShowsItsPlayersColour) {
    Ptr<TacticToken> token(new TacticToken());
    EXPECT_FLOAT_EQ(token->GetWidth(), 160);
    EXPECT_FLOAT_EQ(token->GetHeight(), 336);
    EXPECT_EQ(token->GetBgType(), QOR::Area::BgImage);
    token->SetPlayer(players[3].get());
    EXPECT_EQ(token->GetTexture(), Named("GameScene/tactic_token_yellow.png"));
    // Null does not clear the token: it keeps both its player and its picture.
    token->SetPlayer(nullptr);
    EXPECT_EQ(token->GetPlayer(), players[3].get());
    EXPECT_EQ(token->GetTexture(), Named("GameScene/tactic_token_yellow.png"));
}

TEST_F(TacticTokenTest, TokensStandSideBySideAlongTheTop) {
    Ptr<MilitaryCard> card = Card(Mil("LINE_INFANTRY"));
    const float W = card->GetWidth();
    for (int i = 0; i < 3; ++i)
        card->PutTacticToken(tokens[size_t(i)].get());
    // Neither the repeat nor the null adds an entry, so the count stays at 3 and the places below
    // are not shifted.
    card->PutTacticToken(tokens[1].get());
    card->PutTacticToken(nullptr);
    ASSERT_EQ(card->GetTacticTokensCount(), 3) << "a token lies on a card once";
    // Token i starts at (0.04 + 0.2 * i) of the card's width. A token is 0.3 of that width, so
    // neighbours overlap by a tenth of the card.
    const float xs[] = {0.04f, 0.24f, 0.44f};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TacticToken& token = *card->GetTacticTokens()[i];
        EXPECT_EQ(token.GetParent(), card.get());
        EXPECT_NEAR(token.GetX(), xs[i] * W, 1e-3);
        EXPECT_NEAR(token.GetY(), 0.045f * W, 1e-3);
        EXPECT_NEAR(token.GetScaledWidth(), 0.3f * W, 1e-3);
        EXPECT_EQ(token.drawLayer, QOR::Component::LAYER_INHERIT);
        EXPECT_TRUE(token.IsVisible());
    }
}

TEST_F(TacticTokenTest, TakingAPlayersTokenKeepsTheOthersInOrder) {
    Ptr<MilitaryCard> card = Card(Mil("LINE_INFANTRY"));
    for (int i : {0, 1, 2})
        card->PutTacticToken(tokens[size_t(i)].get());
    // Taking goes by player and closes the gap: green's token moves from index 2 to 1, and so from
    // 0.44 to 0.24 of the width.
    Ptr<TacticToken> taken = card->TakeTacticToken(players[1].get());
    EXPECT_EQ(taken, tokens[1]);
    ASSERT_EQ(card->GetTacticTokensCount(), 2);
    EXPECT_EQ(card->GetTacticTokens()[0], tokens[0]);
    EXPECT_EQ(card->GetTacticTokens()[1], tokens[2]);
    EXPECT_NEAR(card->GetTacticTokens()[1]->GetX(), 0.24f * card->GetWidth(), 1e-3) << "laid out again";
    EXPECT_EQ(card->TakeTacticToken(players[3].get()), nullptr);
    EXPECT_EQ(card->TakeTacticToken(nullptr), nullptr);

    // Removal by token and of the last one, without laying out; nothing on an empty card.
    EXPECT_EQ(card->RemoveTacticTokenFromVector(tokens[3].get()), nullptr);
    // The order of these calls matters. Once red's token is gone green's is the only one left, so
    // the call without an argument takes it, and the next one finds the list empty.
    EXPECT_EQ(card->RemoveTacticTokenFromVector(tokens[0].get()), tokens[0]);
    EXPECT_EQ(card->RemoveTacticTokenFromVector(), tokens[2]);
    EXPECT_EQ(card->RemoveTacticTokenFromVector(), nullptr);
    EXPECT_EQ(card->GetTacticTokensCount(), 0);
}

TEST_F(TacticTokenTest, TakingATokenLaysTheRestOutAgainEvenWithoutThatPlayersToken) {
    // Red's token lies on the tactic and is lent to its enlarged copy, as
    // the card detail view does.
    Ptr<MilitaryCard> tactic = Card(Mil("LINE_INFANTRY")), enlarged = Card(Mil("LINE_INFANTRY"));
    // PutTacticToken lists the token and lays it out at once. AddTacticToken2Vector only lists it,
    // and it is PlaceTacticTokens that moves it under the enlarged copy, while the tactic goes on
    // listing it.
    tactic->PutTacticToken(tokens[0].get());
    enlarged->AddTacticToken2Vector(tokens[0].get());
    enlarged->PlaceTacticTokens();
    ASSERT_EQ(tokens[0]->GetParent(), enlarged.get());

    // A null player is ignored: nothing moves.
    EXPECT_EQ(tactic->TakeTacticToken(nullptr), nullptr);
    EXPECT_EQ(tokens[0]->GetParent(), enlarged.get());

    // Yellow has no token here; red's is laid on the tactic again all the same.
    EXPECT_EQ(tactic->TakeTacticToken(players[3].get()), nullptr);
    // This layout is what brings a lent token back. Returning early when the player has no token
    // here would leave red's on the enlarged copy.
    EXPECT_EQ(tokens[0]->GetParent(), tactic.get());
    EXPECT_NEAR(tokens[0]->GetX(), 0.04f * tactic->GetWidth(), 1e-3);
    EXPECT_EQ(tactic->GetTacticTokensCount(), 1);
}

TEST_F(TacticTokenTest, TakenTokenOutlivesTheCardsList) {
    Ptr<MilitaryCard> card = Card(Mil("LINE_INFANTRY"));
    // The test holds no reference of its own until the token is taken back. TakeTacticToken
    // therefore has to secure one before it drops the list's entry, or the token could be freed
    // with the entry and GetPlayer would read a dead object.
    TacticToken* lent = new TacticToken();
    lent->SetPlayer(players[0].get());
    card->AddTacticToken2Vector(lent); // listed only, as the card detail view lends tokens
    Ptr<TacticToken> back = card->TakeTacticToken(players[0].get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPlayer(), players[0].get());
}

TEST_F(TacticTokenTest, ArmyIconsSpreadDownTheStripInfantryFirst) {
    Brask::Texture* infantry = Named("Cards/img/Infantry_icon.png");
    Brask::Texture* cavalry = Named("Cards/img/Cavalry_icon.png");
    Ptr<MilitaryArmyVis> army(new MilitaryArmyVis(Tactic()));
    EXPECT_FLOAT_EQ(army->GetHeight(), 400);
    ASSERT_FLOAT_EQ(army->GetBackground()->GetHeight(), 300);
    ASSERT_EQ(army->GetUnitIcons().size(), 3u);
    // The tops are 54.75 apart: 84.75, then 139.5, then 194.25. They are measured inside the
    // background, which is the icons' parent and 300 high, not in the whole army of 400.
    const float ys[] = {84.75f, 139.5f, 194.25f};
    Brask::Texture* kinds[] = {infantry, infantry, cavalry};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QOR::Area& icon = *army->GetUnitIcons()[i];
        EXPECT_EQ(icon.GetParent(), army->GetBackground().get());
        EXPECT_NEAR(icon.GetY(), ys[i], 1e-3);
        EXPECT_FLOAT_EQ(icon.GetX(), 50);
        EXPECT_EQ(icon.GetTexture(), kinds[i]);
    }
    // A new army starts at 0, not at its tactic's strength of 3; the strength comes from
    // SetStrength.
    EXPECT_EQ(army->GetStrength(), 0);
    army->SetStrength(12);
    EXPECT_EQ(army->GetStrength(), 12);
    EXPECT_EQ(army->GetStrengthIcon()->GetChildren().size(), 2u) << "two digits";

    // A card's army; a definition that is no tactic has no units.
    Ptr<MilitaryArmyVis> fromCard(new MilitaryArmyVis(Card(Mil("LINE_INFANTRY"))));
    EXPECT_EQ(fromCard->GetUnitIcons().size(), 3u);
    // The same tacticReq as in Tactic(), but of type E: the type decides that there are no units,
    // not the numbers.
    Ptr<MilitaryArmyVis> noTactic(new MilitaryArmyVis(Define("{id: EV, type: E, age: 1, tacticReq: [2, 1, 0]}")));
    EXPECT_TRUE(noTactic->GetUnitIcons().empty());
    // Cleared and then filled from another definition: 3 icons, not 6, show that none of the old
    // ones stayed.
    fromCard->ClearTaqticIcons();
    fromCard->SetMilitary(Tactic());
    EXPECT_EQ(fromCard->GetUnitIcons().size(), 3u);
}

TEST_F(TacticTokenTest, SlotSpreadsItsArmiesAndScalesThemToItsHeight) {
    struct Case {
        float height;
        // An army is 400 high, so a slot of 200 scales it by 200 / 400 = 0.5. At 450 the ratio
        // would be 1.125, but an army is not enlarged beyond 1.
        float scale;
    } cases[] = {{450, 1}, {200, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Ptr<MilitaryArmyVisSlot> slot(new MilitaryArmyVisSlot());
        slot->SetSize(120, c.height);
        slot->SetTactic(Tactic().get());
        std::vector<int> strengths{5, 3};
        slot->UpdateByArmies(strengths);
        ASSERT_EQ(slot->GetVisuals().size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const MilitaryArmyVis& army = *slot->GetVisuals()[i];
            EXPECT_EQ(army.GetParent(), slot.get());
            EXPECT_FLOAT_EQ(army.GetScaleX(), c.scale);
            // Two armies divide the width of 120 into three steps of 40, so they stand at 40 and
            // 80. Each also lies 5 lower than the one before: in the slot of 200, at 105 and 110.
            EXPECT_FLOAT_EQ(army.GetX(), 40.0f * float(i + 1));
            EXPECT_FLOAT_EQ(army.GetY(), c.height / 2 + 5.0f * float(i + 1));
            EXPECT_EQ(army.GetUnitIcons().size(), 3u);
        }
        EXPECT_EQ(slot->GetVisuals()[0]->GetStrength(), 5) << "the first strength at the left";
        // GetVisual looks an army up by its strength, not by its index: 3 finds the second army,
        // and 7 finds none.
        EXPECT_EQ(slot->GetVisual(3), slot->GetVisuals()[1]);
        EXPECT_EQ(slot->GetVisual(7), nullptr);
    }
}

TEST_F(TacticTokenTest, SlotAddsAndRemovesArmies) {
    Ptr<MilitaryArmyVisSlot> slot(new MilitaryArmyVisSlot());
    slot->AddVisual(4);
    EXPECT_TRUE(slot->GetVisuals().empty()) << "no tactic, no army";
    slot->SetTactic(Tactic().get());
    slot->AddVisual(4);
    slot->AddVisual(2);
    // Held here so that the army survives its removal and can be put back later.
    Ptr<MilitaryArmyVis> first = slot->GetVisuals()[0];
    // The slot already has this army, so putting it again must not list it twice.
    slot->PutVisual(first);
    EXPECT_EQ(slot->GetVisuals().size(), 2u);
    EXPECT_EQ(slot->RemoveVisual(first), first);
    EXPECT_EQ(first->GetParent(), nullptr);
    EXPECT_EQ(slot->RemoveVisual(first), nullptr);
    ASSERT_EQ(slot->GetVisuals().size(), 1u);
    EXPECT_FLOAT_EQ(slot->GetVisuals()[0]->GetX(), 60) << "the one left is centred";
    // An army put back joins at the end, although it stood first before.
    slot->PutVisual(first);
    EXPECT_EQ(slot->GetVisuals().back(), first);
    slot->ClearVisuals();
    EXPECT_TRUE(slot->GetChildren().empty());
}

TEST_F(TacticTokenTest, SlotShowsTheArmiesOfAPlayersTactic) {
    Ptr<MilitaryArmyVisSlot> slot(new MilitaryArmyVisSlot());
    Ptr<VURN::Military> earlier = Tactic();
    slot->SetTactic(earlier.get());
    slot->AddVisual(3);
    // Loading a player without a tactic drops the armies but leaves the slot's own tactic as it
    // was.
    slot->LoadFromPlayer(players[0].get());
    EXPECT_TRUE(slot->GetVisuals().empty()) << "no tactic in play";
    EXPECT_EQ(slot->GetTactic(), earlier.get());
    slot->LoadFromPlayer(nullptr);

    VURN::PlayerImage* image = players[0]->GetPlayerImage();
    // Two developed infantry of age A: two armies of one infantry each.
    VURN::TechSlot& infantry = image->GetSlot(VURN::Civil::TT_INFANTRY, 0);
    infantry.developed = true;
    infantry.workers = 2;
    Ptr<VURN::Military> single = Define("{id: T_ONE, type: T, age: 1, tacticReq: [1, 0, 0], effect: {generic_effects: [2, 1]}}");
    // The second argument marks the tactic as a common one, which the slot has to report after
    // loading.
    image->PlayTactic(single.get(), true);
    slot->LoadFromPlayer(players[0].get());
    EXPECT_EQ(slot->GetTactic(), single.get());
    EXPECT_TRUE(slot->IsCommonTactic());
    // The expected strengths come from the player's image, so the loop pins that the slot follows
    // that list in order, not what the values are.
    const std::vector<int> armies = image->GetListOfArmiesFromTactic(2);
    EXPECT_EQ(armies.size(), 2u);
    ASSERT_EQ(slot->GetVisuals().size(), armies.size());
    for (size_t i = 0; i < armies.size(); ++i)
        EXPECT_EQ(slot->GetVisuals()[i]->GetStrength(), armies[i]);
}

} // namespace
