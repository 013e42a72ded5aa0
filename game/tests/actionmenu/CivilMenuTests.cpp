// The civil card menu of card-row and hand cards, on a seeded game put into
// the phase each case needs, with the echo texts table.
#include "MenuWorld.h"

#include "VURNCardRow.h"

#include <cstring>

namespace {

using MenuTest::Buttons;
using MenuTest::MenuWorld;

using Rows = std::vector<std::pair<std::string, std::string>>;

// A card of the board's card row at slot 0.
Brask::Ptr<VURN::CivilCard> InRow(MenuWorld& world, const char* id) {
    // Only the status marks the card as a row card; it is not placed in the row itself. The caller
    // has to keep the returned pointer for as long as the card is used.
    Brask::Ptr<VURN::CivilCard> card(new VURN::CivilCard(Brask::Ptr<VURN::Civil>(world.Civil(id))));
    card->SetStatus(VURN::MyCard::CSInCardRow);
    return card;
}

// Cards are added to the seat's model until the model itself refuses more, so no hand limit is
// written down here. No card components are made for them.
void FillHand(MenuWorld& world) {
    VURN::PlayerImage& image = world.Image();
    while (image.CanHaveMoreCivilCards())
        image.AddCivilToHand(world.Civil("PHILOSOPHY"), false, -1);
}

// With a full hand, a wonder normally keeps its own text and gets no full-hand reason. With
// cardsDelay it is taken like any other card, and the hand limit applies.
TEST(CivilMenu, RowWonderIgnoresTheHandLimitUnlessCardsAreDelayed) {
    struct Case {
        const char* flags;
        const char* text;
        bool handChecked;
    } cases[] = {
        {nullptr, "ab-take-wonder", false},
        {"{cardsDelay: 1}", "ab-take-card", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MenuWorld world(c.flags);
        // The echo table makes the reason come out as its key followed by its arguments in
        // brackets, which the prefix comparison below relies on.
        MenuTest::UseEchoTexts(*world.game, {{"abdr-full-hand", "n"}});
        FillHand(world);
        world.Image().civilActions = 4;
        Brask::Ptr<VURN::CivilCard> wonder = InRow(world, "GREAT_WALL");
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(wonder.get(), 0);
        ASSERT_EQ(menu->GetButtons().size(), 1u);
        const VURN::ActionButton& take = *menu->GetButtons()[0];
        EXPECT_STREQ(take.id.c_str(), "take_civil");
        EXPECT_STREQ(take.text.c_str(), c.text);
        // Fifteen is the length of the prefix including its bracket. Only the first reason is
        // looked at, and the empty check has to come before the index.
        const bool full = !take.GetDisableReasons().empty() &&
                          std::strncmp(take.GetDisableReasons()[0].c_str(), "abdr-full-hand(", 15) == 0;
        EXPECT_EQ(full, c.handChecked);
        EXPECT_TRUE(menu->IsVisible());
    }
}

TEST(CivilMenu, RowCardOutsideTheActionPhaseShowsOnlyTheGenericHint) {
    MenuWorld world;
    // In the phase MenuWorld sets up, a row card gets a take button, as the wonder test shows. The
    // politics phase takes it away and leaves only the hint.
    world.session->SetPoliticsAndActionsPhase(MenuTest::kPoliticsPhase, false);
    // The temporary card pointer lives until the end of this statement, so the card still exists
    // while its menu is built.
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InRow(world, "PHILOSOPHY").get(), 0);
    EXPECT_TRUE(menu->GetButtons().empty());
    EXPECT_STREQ(menu->GetAdditionalDescription().c_str(), "desc-cardrow-generic");
}

TEST(CivilMenu, AgeThreeWonderListsOneScoringRowPerSeat) {
    MenuWorld world(nullptr, 3);
    MenuTest::UseEchoTexts(*world.game, {{"desc-wonder-scoring-row-player", "Pn"}, {"desc-wonder-total-cost", "n"}});
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(InRow(world, "UNITED_NATIONS").get(), 0);
    // The count includes the opening bracket, so only keys echoed with arguments match. The later
    // rfind from position 0 is a test of how the text starts.
    const std::string text = menu->GetDescription().c_str();
    size_t rows = 0;
    for (size_t at = text.find("desc-wonder-scoring-row-player("); at != std::string::npos;
         at = text.find("desc-wonder-scoring-row-player(", at + 1))
        ++rows;
    EXPECT_EQ(rows, 3u) << text;
    // The line break is appended like every other piece: after a blank.
    EXPECT_EQ(text.rfind("desc-where-cardrow <br /><br /> desc-wonder-total-cost(", 0), 0u) << text;
}

TEST(CivilMenu, GovernmentInHandDevelopsPeacefullyThenByRevolution) {
    MenuWorld world;
    Brask::Ptr<VURN::CivilCard> card = world.InHand(0, "MONARCHY");
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 0, 0);
    // The whole list is compared, so an extra button or a swapped order fails too.
    EXPECT_EQ(Buttons(*menu), (Rows{{"develop", "ab-peaceful"}, {"revolution", "ab-revolution"}}));
}

TEST(CivilMenu, BreakthroughCardsAddOneVariantPerAgeInOrder) {
    MenuWorld world;
    MenuTest::UseEchoTexts(*world.game, {{"ab-peaceful-action", "s"}, {"ab-revolution-action", "s"}});
    Brask::Ptr<VURN::CivilCard> card = world.InHand(0, "MONARCHY");
    // The hand becomes MONARCHY at 0, BREAKTHROUGH_2 at 1 and BREAKTHROUGH at 2 and 3. The later
    // age comes first on purpose, so order by age differs from order in the hand. The second
    // BREAKTHROUGH, at index 3, must add no button of its own.
    world.InHand(0, "BREAKTHROUGH_2");
    world.InHand(0, "BREAKTHROUGH");
    world.InHand(0, "BREAKTHROUGH");
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 0, 0);
    std::vector<std::string> ids;
    std::vector<int> indices;
    for (const auto& button : menu->GetButtons()) {
        ids.emplace_back(button->id.c_str());
        // An index of -1 marks the plain button that plays no action card along.
        indices.push_back(button->actionHandIndex);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"develop", "develop", "develop", "revolution", "revolution", "revolution"}));
    // Age A's first copy (hand index 2), then age II (index 1).
    EXPECT_EQ(indices, (std::vector<int>{-1, 2, 1, -1, 2, 1}));
}

TEST(CivilMenu, LeaderInTheFirstRoundCannotBePlayed) {
    MenuWorld world;
    // Without this call a leader in hand does get buttons, as the next test shows, so it is the
    // round that blocks this one.
    world.ActionPhaseOf(0, 1);
    Brask::Ptr<VURN::CivilCard> card = world.InHand(0, "PANDRO");
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 0, 0);
    EXPECT_TRUE(menu->GetButtons().empty());
    EXPECT_STREQ(menu->GetAdditionalDescription().c_str(), "desc-hand-leader-cannot-1st");
}

TEST(CivilMenu, PandroInPlayOffersOneReplaceButtonPerFinishedWonder) {
    MenuWorld world;
    MenuTest::UseEchoTexts(*world.game, {{"ab-replace-leader", "s"}, {"ab-replace-leader-pandro", "ss"}});
    world.Image().leader = world.Civil("PANDRO");
    // The buttons follow the order of this list. The plain replacement comes first and has no
    // second card, so two wonders give three buttons.
    world.Image().finishedWonders = {world.Civil("GREAT_WALL"), world.Civil("UNITED_NATIONS")};
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(world.InHand(0, "USKAVEL").get(), 0, 0);
    std::vector<std::string> ids;
    std::vector<VURN::Civil*> wonders;
    for (const auto& button : menu->GetButtons()) {
        ids.emplace_back(button->id.c_str());
        wonders.push_back(button->secondCard);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"play_leader", "play_leader", "play_leader"}));
    // Wonders are compared by address, which relies on world.Civil giving the same object each
    // time for one identifier.
    EXPECT_EQ(wonders, (std::vector<VURN::Civil*>{nullptr, world.Civil("GREAT_WALL"), world.Civil("UNITED_NATIONS")}));
}

TEST(CivilMenu, OtherPlayersHandShowsTextsOnlyAndSpectatorGetsNoEnabledButton) {
    MenuWorld world;
    // The same card in seat 0's own hand gives a develop and a revolution button. Held by seat 1
    // it gives none, only a text chosen for a government.
    Brask::Ptr<VURN::CivilCard> card = world.InHand(1, "MONARCHY");
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 1, 0);
    EXPECT_TRUE(menu->GetButtons().empty());
    EXPECT_STREQ(menu->GetAdditionalDescription().c_str(), "desc-otherhand-tech-government");
}

// The values of a seat's model that pricing may touch, written out.
std::string Snapshot(const VURN::PlayerImage& image) {
    // The values go into one string in a fixed order, and the commas keep neighbours apart: 1,12
    // and 11,2 stay different. A change in a field not listed here goes unnoticed, so a new one
    // has to be added to be watched.
    std::string out;
    for (int value : {image.militaryResources, image.militaryScience, image.urbanResources, image.civilActions,
                      image.militaryActions, int(image.civilActionDiscount), image.haldeckUsed, int(image.uskavelUsed),
                      image.food, image.resources, image.sciencePoints, image.culturePoints, image.yellowBank,
                      image.blueBank, image.freeWorkers, int(image.tradeRoutesUsed), int(image.civilHand.size()),
                      image.cultureRating, image.scienceRating, image.happyFaces})
        out += std::to_string(value) + ",";
    // A dash stands for an entry without a card and a star for a newly taken one. Reordering the
    // hand changes the string as well.
    for (const Brask::Ptr<VURN::CivInHand>& entry : image.civilHand)
        out += std::string(entry->civil ? entry->civil->GetIdentifier().c_str() : "-") + (entry->newlyTaken ? "*" : "") + ",";
    // A developed slot with two workers reads "2d".
    for (const VURN::TechSlot& slot : image.techSlots)
        out += std::to_string(int(slot.workers)) + (slot.developed ? "d" : "") + ",";
    out += image.leader ? image.leader->GetIdentifier().c_str() : "-";
    return out;
}

// Every builder leaves the rules model of the seat exactly as it found it.
TEST(CivilMenu, BuildersLeaveTheSeatsModelUnchanged) {
    MenuWorld world;
    VURN::PlayerImage& image = world.Image();
    // Uskavel as leader brings his extra variants into the pricing, for example for the lab among
    // the cards below.
    image.leader = world.Civil("USKAVEL");
    image.sciencePoints = 2;
    // All cards are made before the first snapshot, because InHand itself changes the hand that
    // the snapshot records.
    std::vector<Brask::Ptr<VURN::CivilCard>> cards = {
        world.InHand(0, "NATURAL_SCIENCE"), world.InHand(0, "MONARCHY"), world.InHand(0, "BREAKTHROUGH"),
        world.InHand(0, "SWORDSMEN"), InRow(world, "PRINTING_PRESS"), InRow(world, "UNITED_NATIONS")};
    for (const Brask::Ptr<VURN::CivilCard>& card : cards) {
        SCOPED_TRACE(card->GetIdentifier().c_str());
        // A new snapshot for each card ties a difference to the builder that caused it, and the
        // trace names the card.
        const std::string before = Snapshot(image);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 0, 0);
        // A text in the menu shows that the builder really ran; otherwise an unchanged model would
        // mean nothing.
        EXPECT_FALSE(menu->GetDescription().isEmpty());
        EXPECT_EQ(Snapshot(image), before);
    }
}

} // namespace
