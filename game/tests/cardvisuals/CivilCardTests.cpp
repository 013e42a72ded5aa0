// The civil card visual: picture loading and the switch to the full-size
// picture, its face pieces in both looks, the prices it shows, its place
// in the game and its tooltip.
#include <gtest/gtest.h>

#include "BraskResourceManager.h"
#include "CardVisualFixture.h"
#include "VURNCivilCard.h"
#include "VURNLabel.h"

using Brask::Ptr;
using VURN::CivilCard;

namespace {

// Checks one card at a time: a test builds a CivilCard from a catalogue definition, changes its
// facing, look, owner or position, and reads back its pieces, labels and textures. Pictures are
// compared by texture pointer, so the tests rely on the resource manager giving the same texture
// for the same path. Many pieces stay built while the look only attaches or detaches them, which
// is why the checks keep "exists" apart from "is on the card". State comes before SetBig, SetSmall
// or Draw, and the results are read after it. Prices and wonder stages also depend on the
// fixture's seats and session.
class CivilCardTest : public CardVisualTest::Fixture {
protected:
    // A path that cannot be loaded may come back as null, so the picture checks that matter assert
    // the expected texture first.
    static Brask::Texture* Picture(const char* path) {
        return Brask::ResourceManager::GetInstance()->GetTexture(path, true);
    }
    Ptr<CivilCard> Card(const char* id) { return Ptr<CivilCard>(new CivilCard(Civ(id))); }
    // False both for a piece that was never built and for one that is built but detached. Tests
    // that must tell the two apart check the pointer for null as well.
    static bool OnCard(const Ptr<QOR::Area>& piece) { return piece && piece->GetParent(); }
    // Looks at direct children only, and casts each one to Area without a check, so it fits areas
    // whose children are all areas.
    static bool HasChildWith(const QOR::Area& area, Brask::Texture* texture) {
        for (const auto& child : area.GetChildren()) {
            if (static_cast<QOR::Area*>(child.get())->GetTexture() == texture)
                return true;
        }
        return false;
    }
};

// ---- the picture -------------------------------------------------------------------

TEST_F(CivilCardTest, PictureLoadsWhenTheCardFirstFacesUp) {
    Ptr<CivilCard> card = Card("IRRIGATION");
    // Set explicitly before anything is read, so the card has not faced up yet and the flag and
    // the empty picture area show the state before loading.
    card->SetFacing(QOR::Card::FACE_DOWN);
    EXPECT_FALSE(card->IsPictureLoaded());
    EXPECT_EQ(card->GetPictureArea()->GetTexture(), nullptr);
    card->SetFacing(QOR::Card::FACE_UP);
    EXPECT_TRUE(card->IsPictureLoaded());
    // Without this guard a missing file would make both sides of the next check null, and it would
    // pass with no picture shown.
    ASSERT_NE(Picture("Cards/img/civil/small/IRRIGATION.png"), nullptr);
    EXPECT_EQ(card->GetPictureArea()->GetTexture(), Picture("Cards/img/civil/small/IRRIGATION.png"));
    // A leader shows the common background and its portrait by look.
    Ptr<CivilCard> leader = Card("TOSSIVERNO");
    leader->SetFacing(QOR::Card::FACE_UP);
    EXPECT_EQ(leader->GetPictureArea()->GetTexture(), Picture("Cards/img/leaders/Leaders_bg.png"));
    EXPECT_EQ(leader->GetPieces().leaderPortrait->GetTexture(), Picture("avatars/common/TOSSIVERNO.png"));
    // The look alone swaps the portrait, from the common avatar to the leaders picture; the card
    // is not turned again.
    leader->SetBig();
    EXPECT_EQ(leader->GetPieces().leaderPortrait->GetTexture(), Picture("Cards/img/leaders/TOSSIVERNO.png"));
}

TEST_F(CivilCardTest, IdentifierThatIsNoPlainNameNamesNoPicture) {
    // The identifier holds path parts. It must not reach the file name, so the name comes out
    // empty and no texture is looked up from it.
    Ptr<VURN::Civil> odd(new VURN::Civil(*VURNTest::YamlTree("{id: '../../etc/X', type: farm, age: 1}")));
    Ptr<CivilCard> card(new CivilCard(odd));
    EXPECT_STREQ(card->GetFilename().c_str(), "");
    card->SetFacing(QOR::Card::FACE_UP);
    // The flag means that loading has been dealt with, not that there is a texture: here it is
    // true while the picture area stays empty.
    EXPECT_TRUE(card->IsPictureLoaded());
    EXPECT_EQ(card->GetPictureArea()->GetTexture(), nullptr) << "left empty";
}

// The rows pin the limits. A drawn height of 601 switches and 600 does not, so the height must be
// over 600. At height 700 a centre at x 0 or at y 300 still keeps the small picture, so size alone
// is not enough.
TEST_F(CivilCardTest, FullSizePictureOnceDrawnLargeOnScreen) {
    struct Case {
        const char* id;
        float height; // drawn on screen
        float x, y;   // the card's centre
        const char* picture;
    } cases[] = {
        {"IRRIGATION", 601, 200, 150, "Cards/img/civil/IRRIGATION.jpg"},
        {"WARRIORS", 601, 200, 150, "Cards/img/civil/WARRIORS.png"},
        {"IRRIGATION", 600, 200, 150, "Cards/img/civil/small/IRRIGATION.png"},
        {"IRRIGATION", 700, 0, 150, "Cards/img/civil/small/IRRIGATION.png"},
        {"IRRIGATION", 700, 200, 300, "Cards/img/civil/small/IRRIGATION.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << " " << c.height << " at " << c.x << "," << c.y);
        Ptr<CivilCard> card = Card(c.id);
        card->SetFacing(QOR::Card::FACE_UP);
        // Turns the wanted screen height into a scale, whatever the card's own height is: a card
        // 300 high would need 601 / 300, about 2.003.
        const float scale = c.height / card->GetHeight();
        card->SetScaleXY(scale, scale);
        // With the pivot in the middle, the position set next is the card's centre, which is what
        // the table's x and y mean.
        card->SetPivot(0.5f, 0.5f);
        card->SetPosition(c.x, c.y);
        // The picture is checked only after a draw, since the switch depends on how the card comes
        // out on screen. Setting scale and position must therefore come first.
        Draw(Ptr<QOR::Component>(card.get()));
        ASSERT_NE(Picture(c.picture), nullptr);
        EXPECT_EQ(card->GetPictureArea()->GetTexture(), Picture(c.picture));
        // Never back to the small picture.
        card->SetScaleXY(0.1f, 0.1f);
        // Drawn again at a tenth of its own size, far below the limit. A card that had switched
        // must keep the full-size picture, and one that had not stays with the small one.
        Draw(Ptr<QOR::Component>(card.get()));
        EXPECT_EQ(card->GetPictureArea()->GetTexture(), Picture(c.picture));
    }
}

// ---- the face ------------------------------------------------------------------------

TEST_F(CivilCardTest, ProductionAndUnitsShowTheirValueInTheBigSymbol) {
    struct Case {
        const char* id;
        const char* symbol;
    } cases[] = {
        {"IRRIGATION", "Cards/img/Food_icon.png"},
        {"IRON", "Cards/img/resource.png"},
        {"SWORDSMEN", "Cards/img/strength.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Ptr<CivilCard> card = Card(c.id);
        const CivilCard::Pieces& p = card->GetPieces();
        ASSERT_NE(p.bigSymbol, nullptr);
        EXPECT_TRUE(HasChildWith(*p.bigSymbol, Picture(c.symbol)));
        // The value sits in the big symbol, so the separate resource and strength pieces must be
        // missing altogether, not just detached.
        EXPECT_EQ(p.resources, nullptr);
        EXPECT_EQ(p.strength, nullptr);
        EXPECT_TRUE(OnCard(p.bigSymbol));
        // 0.415 * 100 is 41.5, so the symbol's y is the card's height less 41.5.
        EXPECT_FLOAT_EQ(p.bigSymbol->GetY(), card->GetHeight() - 0.415f * 100);
    }
}

TEST_F(CivilCardTest, GovernmentActionsTakeTheirOwnRows) {
    Ptr<CivilCard> card = Card("MONARCHY");
    const CivilCard::Pieces& p = card->GetPieces();
    EXPECT_NE(p.govCivilActions, nullptr);
    EXPECT_NE(p.govMilitaryActions, nullptr);
    // The ordinary action pieces must not be built beside the government rows, or the same actions
    // would show twice.
    EXPECT_EQ(p.civilActions, nullptr);
    EXPECT_EQ(p.militaryActions, nullptr);
    EXPECT_FLOAT_EQ(p.govCivilActions->GetX(), 46.065f);
    EXPECT_FLOAT_EQ(p.govCivilActions->GetY(), card->GetHeight() - 160.19f);
    // The two rows lie 160.19 - 110.805 = 49.385 apart, with the military row at the larger y.
    EXPECT_FLOAT_EQ(p.govMilitaryActions->GetY(), card->GetHeight() - 110.805f);
    EXPECT_FLOAT_EQ(card->GetTitleLabel()->GetWidth(), CivilCard::kWidth - 16.6f) << "as placed";
    // Rebuilt for another definition and not yet placed: the width it was made with.
    Ptr<CivilCard> rebound = Card("IRRIGATION");
    // Rebinds a card that was built as a farm. The title width now follows the new definition:
    // 41.5 less than the card for a government, against 20.75 for the plain technology below. A
    // card that has been placed has 16.6 less instead.
    rebound->ChangeByCivil(Civ("THEOCRACY"));
    EXPECT_FLOAT_EQ(rebound->GetTitleLabel()->GetWidth(), CivilCard::kWidth - 41.5f);
    EXPECT_NE(rebound->GetPieces().govCivilActions, nullptr);
    rebound->ChangeByCivil(Civ("IRON"));
    EXPECT_FLOAT_EQ(rebound->GetTitleLabel()->GetWidth(), CivilCard::kWidth - 20.75f);
    // Going back to a card that is no government must drop the government rows, so nothing of the
    // earlier definition stays behind.
    EXPECT_EQ(rebound->GetPieces().govCivilActions, nullptr);
}

TEST_F(CivilCardTest, TheSmallLookWritesItsCostsInTheCostDigits) {
    // Tries all ten digits, because the test is about which digit set is used and not about the
    // cost itself. The catalogue may change the number without breaking it.
    auto digitsOf = [](const QOR::Area& area, const char* prefix) {
        for (int digit = 0; digit <= 9; ++digit)
            if (HasChildWith(area, Picture(Brask::String::Format("%s%d.png", prefix, digit).c_str())))
                return true;
        return false;
    };
    Ptr<CivilCard> card = Card("MONARCHY");
    card->SetBig();
    ASSERT_NE(card->GetPieces().revolutionCost, nullptr);
    EXPECT_TRUE(digitsOf(*card->GetPieces().revolutionCost, "Cards/img/big_"));
    card->SetSmall();
    // The piece is fetched again after the switch instead of being kept from the big look, so the
    // test also holds when the switch builds a new one.
    ASSERT_NE(card->GetPieces().revolutionCost, nullptr);
    EXPECT_TRUE(digitsOf(*card->GetPieces().revolutionCost, "Cards/img/cost_"));
    // The big digits must be gone, not merely joined by the cost digits.
    EXPECT_FALSE(digitsOf(*card->GetPieces().revolutionCost, "Cards/img/big_"));
}

TEST_F(CivilCardTest, TitleAndTextBoxOfCardsWithLongTexts) {
    // The texts are set before the cards are made, because the title is already on its label when
    // the card has been constructed.
    Game().SetText("civNames", "HOLLYWOOD", "Hollywood");
    Game().SetText("civNames", "IRRIGATION", "Irrigation");
    Game().SetText("civTexts", "HOLLYWOOD", "Culture for every theatre and library.");
    Game().SetText("civTexts", "PYRAMIDS", "One more civil action.");
    Ptr<CivilCard> hollywood = Card("HOLLYWOOD");
    EXPECT_STREQ(hollywood->GetTitleLabel()->GetText(), "Hollywood") << "an age III wonder has its title too";
    ASSERT_NE(hollywood->GetTextBlur(), nullptr);
    EXPECT_FLOAT_EQ(hollywood->GetTextBlur()->GetHeight(), 236.55f);
    // The text label is 62.25 lower than its backdrop: 236.55 - 62.25 = 174.3. The backdrop's
    // height differs by card, 236.55 here and 186.75 for the pyramids.
    EXPECT_FLOAT_EQ(hollywood->GetTextLabel()->GetHeight(), 236.55f - 62.25f);
    Ptr<CivilCard> pyramids = Card("PYRAMIDS");
    EXPECT_FLOAT_EQ(pyramids->GetTextBlur()->GetHeight(), 186.75f);
    EXPECT_STREQ(Card("IRRIGATION")->GetTitleLabel()->GetText(), "Irrigation");

    // The small look shows neither the text nor its backdrop; the big one both.
    EXPECT_FALSE(OnCard(hollywood->GetTextBlur()));
    EXPECT_EQ(hollywood->GetTextLabel()->GetParent(), nullptr);
    hollywood->SetBig();
    EXPECT_TRUE(OnCard(hollywood->GetTextBlur()));
    EXPECT_NE(hollywood->GetTextLabel()->GetParent(), nullptr);
    // Label and backdrop must share one y, or the text would drift off the box drawn behind it.
    EXPECT_FLOAT_EQ(hollywood->GetTextLabel()->GetY(), hollywood->GetTextBlur()->GetY());
}

TEST_F(CivilCardTest, BlueTokensRightOfYellowOnes) {
    // A definition made up for the test with both effects at once, so that both token rows exist
    // on one card.
    Ptr<VURN::Civil> stores(new VURN::Civil(*VURNTest::YamlTree("{id: STORES, type: A, age: 1, effect: {D: 2, Y: 1}}")));
    Ptr<CivilCard> card(new CivilCard(stores));
    const CivilCard::Pieces& p = card->GetPieces();
    ASSERT_NE(p.blueTokens, nullptr);
    ASSERT_NE(p.yellowTokens, nullptr);
    // X is the row's centre, so half its width is added to the 14.525 margin. A row 60 wide would
    // have the yellow centre at 30 + 14.525 = 44.525, and the blue one just as far from the right
    // edge.
    EXPECT_FLOAT_EQ(p.blueTokens->GetX(), card->GetWidth() - 14.525f - p.blueTokens->GetWidth() / 2);
    EXPECT_FLOAT_EQ(p.yellowTokens->GetX(), p.yellowTokens->GetWidth() / 2 + 14.525f);
}

TEST_F(CivilCardTest, WonderCostsAndStagesOnlyInTheBigLook) {
    Ptr<CivilCard> wonder = Card("ST_PETERS_BASILICA");
    ASSERT_EQ(wonder->GetCivil()->GetNumOfPhases(), 3);
    const CivilCard::Pieces& p = wonder->GetPieces();
    ASSERT_NE(p.wonderCosts, nullptr);
    EXPECT_FLOAT_EQ(p.wonderCosts->GetWidth(), 400);
    // The costs are built already in the small look, but not attached; the stages do not exist at
    // all yet.
    EXPECT_FALSE(OnCard(p.wonderCosts));
    EXPECT_EQ(wonder->GetWonderStages(), nullptr);

    // Its owner builds it: the big look shows the built stages over the costs.
    players[0]->GetPlayerImage()->wonderUnderConstruction = wonder->GetCivil();
    // Owner, wonder under construction and token are all in place before SetBig, so the big look
    // finds them when it shows the stages.
    wonder->SetOwner(players[0].get());
    wonder->PutBlueToken(Ptr<QOR::Token>(new QOR::Token()));
    wonder->SetBig();
    EXPECT_TRUE(OnCard(p.wonderCosts));
    ASSERT_NE(wonder->GetWonderStages(), nullptr);
    // One child for each of the three phases, although only one blue token was put on the card.
    EXPECT_EQ(wonder->GetWonderStages()->GetChildren().size(), 3u);
    // 400 * 0.415 / 4 is 41.5 for each stage; divided by a token size of 40, that gives a scale of
    // 1.0375.
    EXPECT_NEAR(wonder->GetWonderStages()->GetScaleX(), (400 * 0.415f / 4) / 40, 1e-4f);
    wonder->SetSmall();
    EXPECT_FALSE(OnCard(p.wonderCosts));
    // On the way back the costs are only detached, while the stages are dropped.
    EXPECT_EQ(wonder->GetWonderStages(), nullptr);
    // Another player's wonder shows no stages.
    Ptr<CivilCard> other = Card("COLOSSUS");
    // The owner is the same seat as before. What differs is that its wonderUnderConstruction still
    // names the first wonder, so this one gets no stages.
    other->SetOwner(players[0].get());
    other->SetBig();
    EXPECT_EQ(other->GetWonderStages(), nullptr);

    // Nor does the small look show the building cost or the type icon.
    Ptr<CivilCard> mine = Card("IRON");
    EXPECT_FALSE(OnCard(mine->GetPieces().buildingCost));
    EXPECT_FALSE(OnCard(mine->GetPieces().typeIcon));
    mine->SetBig();
    EXPECT_TRUE(OnCard(mine->GetPieces().buildingCost));
    EXPECT_TRUE(OnCard(mine->GetPieces().typeIcon));
}

// ---- prices ---------------------------------------------------------------------------

TEST_F(CivilCardTest, PricesFollowTheOwnerInHandAndTheZoomedPlayerInTheRow) {
    Ptr<CivilCard> card = Card("IRON");
    const int base = card->GetCivil()->GetTechnologyCost();
    ASSERT_GT(base, 0);
    card->SetBig();
    // With no owner set, the card shows the price from its definition.
    EXPECT_EQ(card->GetShownTechCost(), base);
    EXPECT_TRUE(HasChildWith(*card->GetPieces().technologyCost, Picture("Cards/img/science_cost.png")));

    // A seat that pays less sees the bonus picture while the card lies in its hand.
    VURN::PlayerImage& rules = *players[1]->GetPlayerImage();
    rules.DevelopTech(Civ("CIVIC_LAW"));
    // The expected price is asked from the seat's own rules after it has the civic law, so the
    // test follows the catalogue and not a fixed number.
    const int owned = rules.GetTechCost(card->GetCivil(), false, false);
    card->SetOwner(players[1].get());
    card->SetStatus(VURN::MyCard::CSInHand);
    // The card is already big, but owner and status have changed since; SetBig is called again
    // before the price is read.
    card->SetBig();
    EXPECT_EQ(card->GetShownTechCost(), owned);
    // The bonus picture is due only when the seat's price differs from the base price, so it is
    // checked only then.
    if (owned != base) {
        EXPECT_TRUE(HasChildWith(*card->GetPieces().technologyCost,
                                 Picture("Cards/img/cards_cost_bonus/science_cost.png")));
    }
    // In the row the zoomed player's price counts.
    card->SetStatus(VURN::MyCard::CSInCardRow);
    vurn->SetZoomedPlayer(players[0].get());
    // Seat 1 still owns the card while seat 0 is zoomed. The price must now be seat 0's, so in the
    // row the status outweighs the owner.
    card->SetBig();
    EXPECT_EQ(card->GetShownTechCost(), players[0]->GetPlayerImage()->GetTechCost(card->GetCivil(), false, false));
}

// ---- place in the game and tooltip ------------------------------------------------------

TEST_F(CivilCardTest, PositionIconsAndFadeFrame) {
    struct Case {
        CivilCard::PositionInGame position;
        const char* icon; // null: none
        bool frame;
    } cases[] = {
        {CivilCard::PIG_DISCARDED, "Cards/icons/discard.png", true},
        {CivilCard::PIG_ROW_2, "Cards/icons/row2.png", false},
        {CivilCard::PIG_IN_DECK, nullptr, false},
        {CivilCard::PIG_TABLE_BLUE_RAVAGED, "Cards/icons/board_blue_ravaged.png", true},
        {CivilCard::PIG_SCIENCE_PRIZE, "GameScene/vornesk-medal.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        Ptr<CivilCard> card = Card("IRRIGATION");
        card->SetPositionInGame(c.position);
        // The icon area exists even for a card in the deck; it is just empty, so its children can
        // be counted in each case.
        const auto& icons = card->GetPositionIcon()->GetChildren();
        ASSERT_EQ(icons.size(), c.icon ? 1u : 0u);
        if (c.icon) {
            EXPECT_EQ(static_cast<QOR::Area*>(icons[0].get())->GetTexture(), Picture(c.icon));
        }
        EXPECT_EQ(card->GetFadeFrame() != nullptr, c.frame);
    }
    // Twice the same position builds its icon once; the big look notes it beside the icon.
    Game().SetText("gameStrings", "note-row2", "In the row");
    Ptr<CivilCard> card = Card("IRRIGATION");
    card->SetPositionInGame(CivilCard::PIG_ROW_2);
    // Holding the Ptr keeps the first icon alive, so a newly built one could not turn up at the
    // same address and pass the comparison below.
    Ptr<QOR::Area> icon = card->GetPositionIcon();
    card->SetPositionInGame(CivilCard::PIG_ROW_2);
    EXPECT_EQ(card->GetPositionIcon(), icon);
    card->SetBig();
    ASSERT_NE(card->GetPositionNote(), nullptr);
    EXPECT_STREQ(card->GetPositionNote()->GetText(), "In the row");
    EXPECT_FLOAT_EQ(icon->GetScaleX(), 0.9f);
    // The note starts where the scaled icon ends its 140 units: 140 * 0.9 = 126.
    EXPECT_FLOAT_EQ(card->GetPositionNote()->GetX(), 140 * 0.9f);
}

TEST_F(CivilCardTest, TooltipByKind) {
    Game().SetText("tooltips", "tooltip_card_tech_gov", "A government");
    Game().SetText("tooltips", "tooltip_card_wonder", "A wonder");
    Game().SetText("tooltips", "tooltip_effect", "Effect:");
    // Set on purpose although it must not show: a government's tooltip is the text of its kind
    // alone, while the wonder's adds the effect label, a space and the card's own text.
    Game().SetText("civTexts", "MONARCHY", "Ignored for governments.");
    Game().SetText("civTexts", "PYRAMIDS", "One more civil action.");
    EXPECT_STREQ(Card("MONARCHY")->GetTooltip().c_str(), "A government");
    EXPECT_STREQ(Card("PYRAMIDS")->GetTooltip().c_str(),
                 "A wonder<div color='555555'>Effect: One more civil action.</div>");
}

} // namespace
