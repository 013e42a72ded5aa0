// The military card visual: the illustration that loads only face up, the
// frames and pieces of each kind of card in the big and small forms, its
// texts and tooltips.
#include <gtest/gtest.h>

#include "MilitaryFixture.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"

using Brask::Ptr;
using VURN::MilitaryCard;

namespace {

// Makes a military card from a definition, taken by id through Mil or written out as YAML for
// Define, then changes its size, facing or text and reads back the pieces it exposes. A piece the
// card has no use for is a null pointer, while one that was built but is not displayed may merely
// lack a parent, which is why some tests ask for null and others ask OnFront. Textures are
// compared by pointer with what Named gives for a path. A fresh card is in the big form, so
// positions refer to that form until SetSmall is called.
class MilitaryCardTest : public MilitaryTest::Fixture {};

// ---- the picture -------------------------------------------------------------------

TEST_F(MilitaryCardTest, PictureLoadsOnlyOnceTheCardTurnsUp) {
    Ptr<MilitaryCard> card = Card(Mil("LINE_INFANTRY"));
    EXPECT_EQ(card->GetStatus(), VURN::MyCard::CSInDeck);
    EXPECT_TRUE(card->IsFaceDown());
    ASSERT_NE(card->GetPieces().picture, nullptr);
    EXPECT_EQ(card->GetPieces().picture->GetTexture(), nullptr) << "a face-down card holds no illustration";
    Brask::Texture* picture = Named("Cards/img/military/LINE_INFANTRY.png");
    // Without this check a null from Named would equal the texture of a picture that never loaded,
    // and the comparison after the turn would prove nothing.
    ASSERT_NE(picture, nullptr);
    card->SetFacing(QOR::Card::FACE_UP);
    EXPECT_EQ(card->GetPieces().picture->GetTexture(), picture);
    card->SetFacing(QOR::Card::FACE_DOWN);
    // Turning down does not release the texture, so the "face down means no illustration" rule
    // holds only for a card that has not been face up yet.
    EXPECT_EQ(card->GetPieces().picture->GetTexture(), picture) << "kept once loaded";
}

// The picture's path contains the identifier, as in Cards/img/military/LINE_INFANTRY.png, so
// "../../etc/X" would lead out of the image folder. Lower case and a space are refused as well.
// The picture area is still built for such a card; it just stays without a texture when face up.
TEST_F(MilitaryCardTest, IdentifierThatIsNoCardKeyNamesNoPicture) {
    for (const char* id : {"../../etc/X", "lower_case", "A B"}) {
        SCOPED_TRACE(id);
        Ptr<VURN::Military> odd = Define((std::string("{id: '") + id + "', type: E, age: 1}").c_str());
        Ptr<MilitaryCard> card = Card(odd.get());
        card->SetFacing(QOR::Card::FACE_UP);
        EXPECT_EQ(card->GetPieces().picture->GetTexture(), nullptr);
    }
}

// ---- the face ------------------------------------------------------------------------

TEST_F(MilitaryCardTest, FramesByTypeAndAge) {
    // Age decides only the top frame here: an event of age 0 has Event_top, while the event of age
    // 2 and the territory of age 1 share Event_I_II_top. All three have the same bottom frame.
    struct Case {
        const char* yaml;
        const char* top;
        const char* bottom;
    } cases[] = {
        {"{id: EV_A, type: E, age: 0}", "Cards/img/military/Event_top.png", "Cards/img/military/Event_bottom.png"},
        {"{id: EV_II, type: E, age: 2}", "Cards/img/military/Event_I_II_top.png",
         "Cards/img/military/Event_bottom.png"},
        {"{id: TERR_I, type: N, age: 1}", "Cards/img/military/Event_I_II_top.png",
         "Cards/img/military/Event_bottom.png"},
        {"{id: WAR_III, type: W, age: 3}", "Cards/img/military/War_top.png", "Cards/img/military/War_bottom.png"},
        {"{id: PACT_I, type: P, age: 1}", "Cards/img/military/Pact_top.png", "Cards/img/military/Pact_bottom.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        Brask::Texture* top = Named(c.top);
        Brask::Texture* bottom = Named(c.bottom);
        Ptr<MilitaryCard> card = Card(Define(c.yaml).get());
        const MilitaryCard::Pieces& p = card->GetPieces();
        ASSERT_NE(p.topFrame, nullptr);
        EXPECT_EQ(p.topFrame->GetTexture(), top);
        EXPECT_EQ(p.bottomFrame->GetTexture(), bottom);
        EXPECT_TRUE(OnFront(*card, p.topFrame));
        // The offset is taken from the card's lower edge: at the big height of 958 * k the frame
        // sits at 288 * k.
        EXPECT_FLOAT_EQ(p.bottomFrame->GetY(), card->GetHeight() - 670 * k);
        EXPECT_EQ(p.topFrame->GetColor(), CIwColour(255, 255, 255, 255)) << "untinted";
    }
    // A leader's special card: aggression frames, tinted.
    Ptr<MilitaryCard> special = Card(Define("{id: SPECIAL, type: X, age: 1}").get());
    // Type X has no frame files of its own in this check; the tint on the shared aggression frames
    // is what sets the card apart.
    EXPECT_EQ(special->GetPieces().topFrame->GetTexture(), Named("Cards/img/military/Aggression_top.png"));
    EXPECT_EQ(special->GetPieces().bottomFrame->GetColor(), CIwColour(246, 150, 151, 255));
}

// The front of a bonus card is its back picture, so the title, illustration and both frames are
// null rather than hidden, and code that walks the pieces has to allow for that. The age icon and
// the text label exist as on other cards.
TEST_F(MilitaryCardTest, BonusCardShowsItsBackPictureWithoutPictureOrTitle) {
    Brask::Texture* back = Named("Cards/img/military/Defence_back.png");
    Brask::Texture* small = Named("Cards/img/military/Defence_bottom_small.png");
    Ptr<MilitaryCard> card = Card(Mil("DEFENCE_COLONISATION_1"));
    const MilitaryCard::Pieces& p = card->GetPieces();
    EXPECT_FALSE(card->HasTitle());
    EXPECT_EQ(card->GetTitleLabel(), nullptr);
    EXPECT_EQ(p.picture, nullptr);
    EXPECT_EQ(p.topFrame, nullptr);
    EXPECT_EQ(p.bottomFrame, nullptr);
    EXPECT_TRUE(OnFront(*card, p.ageIcon));
    EXPECT_NE(card->GetTextLabel(), nullptr);
    EXPECT_STREQ(card->GetFrontPath().c_str(), "Cards/img/military/Defence_back.png");
    EXPECT_EQ(card->GetFrontArea()->GetTexture(), back);
    // Defence above, colonisation below, a quarter from each end in the big form.
    EXPECT_FLOAT_EQ(p.defenceBonus->GetY(), card->GetHeight() / 4);
    // At the big height of 958 * k the two bonuses lie at 239.5 * k and 718.5 * k.
    EXPECT_FLOAT_EQ(p.colonizationBonus->GetY(), 3 * card->GetHeight() / 4);
    card->SetSmall();
    EXPECT_STREQ(card->GetFrontPath().c_str(), "Cards/img/military/Defence_bottom_small.png");
    EXPECT_EQ(card->GetFrontArea()->GetTexture(), small);
    // The small form places the defence bonus at a third instead of a quarter: 746 * k / 3 is
    // about 248.7 * k.
    EXPECT_FLOAT_EQ(card->GetPieces().defenceBonus->GetY(), card->GetHeight() / 3);
}

// Each required unit gets an icon of its own, grouped by kind, so two infantry and one artillery
// give three children in that order from left to right.
TEST_F(MilitaryCardTest, TacticLaysItsArmyInOneCentredRow) {
    Brask::Texture* infantry = Named("Cards/img/Infantry_icon.png");
    Brask::Texture* artillery = Named("Cards/img/Artilery_icon.png");
    Ptr<MilitaryCard> card = Card(Mil("LINE_INFANTRY")); // 2 infantry, 1 artillery
    const Ptr<QOR::Area>& row = card->GetPieces().tacticRequirement;
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->GetChildren().size(), 3u);
    const float centre = row->GetWidth() / 2;
    // Neighbouring icons are 124 * k apart and the row is centred as a whole: with three icons the
    // middle one is at 0 and the outer ones one step to either side.
    const float offsets[] = {-124 * k, 0, 124 * k};
    Brask::Texture* kinds[] = {infantry, infantry, artillery};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Ptr<QOR::Component>& icon = row->GetChildren()[i];
        // A tolerance is used because subtracting the centre leaves a rounding error, which
        // matters most for the offset that should be exactly 0.
        EXPECT_NEAR(icon->GetX() - centre, offsets[i], 1e-3);
        EXPECT_FLOAT_EQ(icon->GetY(), row->GetHeight() / 2);
        EXPECT_FLOAT_EQ(icon->GetHeight(), row->GetHeight());
        EXPECT_EQ(TextureOf(icon), kinds[i]);
    }
    // In the big form this is 958 * k - 292 * k, or 666 * k from the top.
    EXPECT_FLOAT_EQ(row->GetY(), card->GetHeight() - 292 * k);
    // Strength 4 in the middle, the second value 2 at the right.
    ASSERT_NE(card->GetPieces().mainStrength, nullptr);
    EXPECT_FLOAT_EQ(card->GetPieces().mainStrength->GetX(), card->GetWidth() / 2);
    EXPECT_FLOAT_EQ(card->GetPieces().secondStrength->GetX(), 450 * k);
}

TEST_F(MilitaryCardTest, SecondStrengthValueBySign) {
    Brask::Texture* plus = Named("Cards/img/hussars_gui_plus123.png");
    Brask::Texture* small = Named("Cards/img/military/strength_small.png");
    // The second number of generic_effects is the one under test; the first stays 2. A value of -1
    // gives the plus icon without a digit, 0 gives no piece at all, and 2 gives the small strength
    // icon with one digit as its child.
    struct Case {
        const char* yaml;
        Brask::Texture* picture; // null: no icon
        size_t digits;
    } cases[] = {
        {"{id: T_NEG, type: T, age: 1, tacticReq: [1, 0, 0], effect: {generic_effects: [2, -1]}}", plus, 0},
        {"{id: T_ZERO, type: T, age: 1, tacticReq: [1, 0, 0], effect: {generic_effects: [2, 0]}}", nullptr, 0},
        {"{id: T_TWO, type: T, age: 1, tacticReq: [1, 0, 0], effect: {generic_effects: [2, 2]}}", small, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        Ptr<MilitaryCard> card = Card(Define(c.yaml).get());
        const Ptr<QOR::Area>& second = card->GetPieces().secondStrength;
        if (!c.picture) {
            EXPECT_EQ(second, nullptr);
            // The checks below read through the pointer, which is null for a second value of 0.
            continue;
        }
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->GetTexture(), c.picture);
        EXPECT_FLOAT_EQ(second->GetX(), 450 * k);
        EXPECT_EQ(second->GetChildren().size(), c.digits);
    }
}

TEST_F(MilitaryCardTest, SmallFormIsShorterWithoutRulesTextOrTerritoryBonuses) {
    struct Case {
        const char* id;
    } cases[] = {{"LINE_INFANTRY"}, {"DEFENCE_COLONISATION_1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Ptr<MilitaryCard> card = Card(Mil(c.id));
        card->SetSmall();
        EXPECT_FLOAT_EQ(card->GetWidth(), 650 * k);
        EXPECT_FLOAT_EQ(card->GetHeight(), 746 * k);
        ASSERT_NE(card->GetTextLabel(), nullptr);
        // The rules text is still built in the small form but hangs on no parent, so GetTextLabel
        // stays usable while nothing is drawn on the card.
        EXPECT_EQ(card->GetTextLabel()->GetParent(), nullptr);
    }
    Ptr<MilitaryCard> tactic = Card(Mil("LINE_INFANTRY"));
    tactic->SetSmall();
    EXPECT_EQ(tactic->GetTitleLabel()->GetParent(), nullptr) << "the army row takes the title's place";
    // Measured from the lower edge of the shorter card: 746 * k - 235 * k is 511 * k.
    EXPECT_FLOAT_EQ(tactic->GetPieces().tacticRequirement->GetY(), tactic->GetHeight() - 235 * k);
    Ptr<MilitaryCard> territory = Card(Define("{id: TERR, type: N, age: 1, effect: {IF: 2, Y: 1}}").get());
    // IF feeds the instant bonus and Y the permanent one. Both are confirmed on the big front
    // first, since otherwise their absence from the small form could pass for a territory that
    // never had them.
    EXPECT_TRUE(OnFront(*territory, territory->GetPieces().instantBonus));
    EXPECT_TRUE(OnFront(*territory, territory->GetPieces().permanentBonus));
    territory->SetSmall();
    EXPECT_FALSE(OnFront(*territory, territory->GetPieces().instantBonus));
    EXPECT_FALSE(OnFront(*territory, territory->GetPieces().permanentBonus));
}

// A rebuild shows as a new picture object, so the test compares pointers across the size changes.
// Asking for the form the card already has must keep its pieces.
TEST_F(MilitaryCardTest, FormIsRebuiltOnlyWhenItChanges) {
    Ptr<MilitaryCard> card = Card(Mil("LINE_INFANTRY"));
    // Copied as a Ptr, not bound as a reference: a reference could follow the card's member to the
    // new picture, and the held object cannot be freed and have its address reused, which would
    // make a rebuild look like no change.
    const Ptr<QOR::Area> bigPicture = card->GetPieces().picture;
    card->SetBig();
    EXPECT_EQ(card->GetPieces().picture, bigPicture) << "big again: laid out, not rebuilt";
    EXPECT_TRUE(OnFront(*card, bigPicture));
    card->SetSmall();
    const Ptr<QOR::Area> smallPicture = card->GetPieces().picture;
    EXPECT_NE(smallPicture, bigPicture);
    card->SetSmall();
    EXPECT_EQ(card->GetPieces().picture, smallPicture) << "built once";
    card->SetBig();
    EXPECT_FLOAT_EQ(card->GetHeight(), 958 * k);
    // Going back to big builds a third picture; the pieces of the form left behind are not brought
    // back.
    EXPECT_NE(card->GetPieces().picture, smallPicture);
    // The small form takes the rules text off the front, so returning to big has to attach it
    // again.
    EXPECT_TRUE(OnFront(*card, card->GetTextLabel().get() ? Ptr<QOR::Area>(card->GetTextLabel().get()) : nullptr));
}

// A territory has room for one instant gain. With IC: 2 and IF: 3 the area shows the food picture
// and the number 3, so the IC gain is not the one displayed.
TEST_F(MilitaryCardTest, TerritoryShowsTheLastInstantGainAndItsLastingBonus) {
    Brask::Texture* food = Named("Cards/img/food.png");
    Ptr<MilitaryCard> card = Card(Define("{id: TERR, type: N, age: 1, effect: {IC: 2, IF: 3}}").get());
    const Ptr<QOR::Area>& instant = card->GetPieces().instantBonus;
    ASSERT_NE(instant, nullptr);
    ASSERT_GE(instant->GetChildren().size(), 2u);
    EXPECT_EQ(TextureOf(instant->GetChildren()[0]), food);
    EXPECT_EQ(TextureOf(instant->GetChildren()[1]), Named("Cards/img/big_3.png"));

    // The layout of the lasting bonus depends on what shares it: Y with D puts yellow at the left
    // edge and blue at the right, while Y alone goes in the middle.
    struct Case {
        const char* yaml;
        bool yellowLeft; // else centred
        bool blueRight;
    } cases[] = {
        {"{id: TERR_YB, type: N, age: 1, effect: {Y: 1, D: 2}}", true, true},
        {"{id: TERR_Y, type: N, age: 1, effect: {Y: 1}}", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        Ptr<MilitaryCard> territory = Card(Define(c.yaml).get());
        const Ptr<QOR::Area>& lasting = territory->GetPieces().permanentBonus;
        ASSERT_NE(lasting, nullptr);
        // Yellow is the first child and blue the last, so the checks find them by their place in
        // the list.
        const Ptr<QOR::Component>& yellow = lasting->GetChildren().front();
        if (c.yellowLeft) {
            EXPECT_FLOAT_EQ(yellow->GetLeft(), 0);
        } else {
            EXPECT_FLOAT_EQ(yellow->GetX(), lasting->GetWidth() / 2);
            // The middle X centres the icon only together with a pivot of one half; with a pivot
            // at the left edge the icon would begin at the centre.
            EXPECT_FLOAT_EQ(yellow->GetPivot().x, 0.5f);
        }
        if (c.blueRight) {
            const Ptr<QOR::Component>& blue = lasting->GetChildren().back();
            EXPECT_NEAR(blue->GetX() + blue->GetWidth(), lasting->GetWidth(), 1e-3);
        }
    }
}

TEST_F(MilitaryCardTest, CardWithoutDefinitionShowsNothing) {
    Ptr<MilitaryCard> card(new MilitaryCard());
    EXPECT_EQ(card->GetAge(), 99);
    EXPECT_STREQ(card->GetType().c_str(), "");
    EXPECT_STREQ(card->GetIdentifier().c_str(), "NO_IDENT");
    EXPECT_EQ(card->GetStatus(), VURN::MyCard::CSNone);
    card->SetSmall();
    card->SetBig();
    card->SetFacing(QOR::Card::FACE_UP);
    EXPECT_TRUE(card->GetFrontArea()->GetChildren().empty());
    EXPECT_STREQ(card->GetTooltip().c_str(), "");
}

// ---- texts ---------------------------------------------------------------------------

TEST_F(MilitaryCardTest, RulesTextForThePlayersAndTheRulesVariant) {
    Game().SetText("milTexts", "LINE_INFANTRY", "[n] players");
    Game().SetText("milTexts", "LINE_INFANTRY_DIGITAL", "[n] players, before the turn");
    Game().SetText("milTexts", "LEGION", "plain [n]");
    Ptr<MilitaryCard> card = Card(Mil("LINE_INFANTRY"));
    Ptr<MilitaryCard> legion = Card(Mil("LEGION"));
    // The placeholder [n] is filled with the number of players, 2 in the fixture's session.
    EXPECT_STREQ(card->GetText().c_str(), "2 players");

    Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
    config->areEventsResolvedBeforePlayerTurn = true;
    // The card was made before this session, so the next check also shows that GetText looks at
    // the current rules each time instead of keeping its first answer. The flag selects the key
    // with _DIGITAL at its end.
    vurn->StartFromConfig(config);
    EXPECT_STREQ(card->GetText().c_str(), "2 players, before the turn");
    EXPECT_STREQ(legion->GetText().c_str(), "plain 2") << "no variant in the table: the plain key";

    EndSession();
    // Ending the session takes the rules variant away too, so the plain key is back along with the
    // default count.
    EXPECT_STREQ(card->GetText().c_str(), "4 players") << "four players without a session";

    card->SetExtraText("pact between <span color='f06040'>red</span> and <span color='60a0f0'>blue</span>");
    EXPECT_STREQ(card->GetText().c_str(),
                 "pact between <span color='902010'>red</span> and <span color='0a5080'>blue</span>")
        << "the extra text wins, player colours darkened for the light face";
    // The label on the card must carry the same darkened text, not only the string GetText
    // returns.
    EXPECT_STREQ(card->GetTextLabel()->GetText(), card->GetText().c_str());
}

TEST_F(MilitaryCardTest, TitleFromTheNamesTable) {
    // The name is in the table before the card is made, as nothing later in this test asks the
    // title label to refresh.
    Game().SetText("milNames", "LINE_INFANTRY", "Line Infantry");
    Ptr<MilitaryCard> card = Card(Mil("LINE_INFANTRY"));
    EXPECT_STREQ(card->GetTitle().c_str(), "Line Infantry");
    EXPECT_STREQ(card->GetTitleLabel()->GetText(), "Line Infantry");
    EXPECT_TRUE(OnFront(*card, Ptr<QOR::Area>(card->GetTitleLabel().get())));
    EXPECT_FLOAT_EQ(card->GetTitleLabel()->GetY(), 462 * k);
}

// Events, aggressions, wars, pacts and special cards add the effect text to their tooltip;
// territories, bonus cards and tactics do not. Three special identifiers have tooltips of their
// own, any other type X card here falls back to the event's, and the unknown type Q gives an empty
// string.
TEST_F(MilitaryCardTest, TooltipByType) {
    Game().SetText("milTexts", "EFFECT_ID", "does things");
    Game().SetText("tooltips", "tooltip_effect", "Effect:");
    const char* const keys[] = {"tooltip_card_event",      "tooltip_card_territory",     "tooltip_card_tactics",
                                "tooltip_card_aggression", "tooltip_card_war",           "tooltip_card_pact",
                                "tooltip_card_spec_demarion", "tooltip_card_spec_nolvenne", "tooltip_card_spec_vitramond"};
    // Every key is its own text, so the tooltip that comes back tells which key was looked up.
    for (const char* key : keys)
        Game().SetText("tooltips", key, key);
    // This text has placeholders to show the numbers filled in: the bonus card of age 2 gives
    // "bonus 2 4".
    Game().SetText("tooltips", "tooltip_card_bonus", "bonus [n] [n1]");
    const std::string effect = "<div color='555555'>Effect: does things</div>";
    struct Case {
        const char* yaml;
        std::string tooltip;
    } cases[] = {
        {"{id: EFFECT_ID, type: E, age: 1}", "tooltip_card_event" + effect},
        {"{id: EFFECT_ID, type: N, age: 1}", "tooltip_card_territory"},
        {"{id: EFFECT_ID, type: B, age: 2}", "bonus 2 4"},
        {"{id: EFFECT_ID, type: T, age: 1}", "tooltip_card_tactics"},
        {"{id: EFFECT_ID, type: A, age: 1}", "tooltip_card_aggression" + effect},
        {"{id: EFFECT_ID, type: W, age: 1}", "tooltip_card_war" + effect},
        {"{id: EFFECT_ID, type: P, age: 1}", "tooltip_card_pact" + effect},
        {"{id: EFFECT_ID, type: X, age: 1}", "tooltip_card_event" + effect},
        {"{id: DEMARIONS_CONQUEST, type: X, age: 1}", "tooltip_card_spec_demarion"},
        {"{id: NOLVENNES_EXPANSION, type: X, age: 1}", "tooltip_card_spec_nolvenne"},
        {"{id: VITRAMOND_OLYMPIC, type: X, age: 1}", "tooltip_card_spec_vitramond"},
        {"{id: EFFECT_ID, type: Q, age: 1}", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        Ptr<MilitaryCard> card(new MilitaryCard());
        Ptr<VURN::Military> military = Define(c.yaml);
        card->SetMilitary(military.get());
        EXPECT_EQ(std::string(card->GetTooltip().c_str()), c.tooltip);
    }
}

// The string is changed in place. Each of the four player colours has a dark counterpart, the
// repeated f06040 is replaced both times, and ffffff, which is no player colour, stays.
TEST_F(MilitaryCardTest, DarkenPlayerColorsSwapsEveryPlayerColour) {
    Brask::String text("f06040 60a0f0 80e040 f0e060 f06040 ffffff");
    VURN::Player::DarkenPlayerColors(text);
    EXPECT_STREQ(text.c_str(), "902010 0a5080 265810 604a00 902010 ffffff");
}

TEST_F(MilitaryCardTest, LeaderMarkLiesCentredOverTheCard) {
    Ptr<MilitaryCard> card = Card(Mil("LINE_INFANTRY"));
    EXPECT_EQ(card->GetPieces().leaderMark, nullptr);
    card->SetLeaderMarkShown(true);
    // The card is big already, so this lays it out again without rebuilding the form; the mark is
    // looked at only after that pass.
    card->SetBig();
    const Ptr<QOR::Area>& mark = card->GetPieces().leaderMark;
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(OnFront(*card, mark));
    EXPECT_NEAR(mark->GetScaledWidth(), 0.7f * card->GetWidth(), 1e-3);
    // The mark is sized by scaling, so its centre is worked out from the scaled width. At 0.7 of
    // the card's width its left edge lies at 0.15 of it, and 0.15 + 0.35 gives the middle.
    EXPECT_NEAR(mark->GetLeft() + mark->GetScaledWidth() / 2, card->GetWidth() / 2, 1e-2);
}

} // namespace
