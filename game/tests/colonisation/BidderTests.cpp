// The auction's bidder entries (statuses, hidden mode, the winner's band)
// and the colonisation rules help for both rule variants.
#include <gtest/gtest.h>

#include "ColonyDialogWorld.h"
#include "VURNAvatar.h"
#include "VURNAvatarWithBid.h"
#include "VURNColonisationHelpDialog.h"
#include "VURNLabel.h"
#include "VURNRulesText.h"

namespace ColonisationTest {
namespace {

using Brask::Ptr;
using VURN::AvatarWithBid;

// The label text of a bidder who passed. It is compared as a whole string, so quotes and
// attributes must match to the letter.
constexpr const char* kCross = "<img src='GameScene/card_row_cross.png' h='70%'/>";

// Returns a std::string so that the expectations compare the text and not the addresses of two
// char arrays.
std::string BidText(const AvatarWithBid& entry) { return entry.GetBidLabel()->GetText(); }

TEST(Bidder, TheLabelFollowsTheStatusAndKeepsTheBidForItsStatus) {
    ColonyDialogWorld world;
    Ptr<AvatarWithBid> entry(new AvatarWithBid());
    EXPECT_EQ(BidText(*entry), "?") << "built with 0, shown unknown";
    EXPECT_EQ(entry->GetStatus(), AvatarWithBid::BSUnknown);
    // Set while the status is still unknown. The first step then shows 7 without another SetBid,
    // so the number is stored apart from the text shown.
    entry->SetBid(7);
    const struct {
        AvatarWithBid::BidStatus status;
        std::string shown;
    } steps[] = {{AvatarWithBid::BSBid, "7"},
                 {AvatarWithBid::BSPassed, kCross},
                 {AvatarWithBid::BSBidding, "?"},
                 {AvatarWithBid::BSUnknown, "?"}};
    // One entry goes through the steps in turn, so each status must also replace the text left by
    // the one before.
    for (const auto& step : steps) {
        entry->SetStatus(step.status);
        EXPECT_EQ(BidText(*entry), step.shown) << int(step.status);
    }
}

TEST(Bidder, TheWinnersPriceGetsAPlusOnlyUnderTheDigitalRules) {
    for (bool digital : {false, true}) {
        ColonyDialogWorld world;
        // The rules are chosen before the entry is made, in a new world for each variant.
        world.SetDigitalRules(digital);
        Ptr<AvatarWithBid> entry(new AvatarWithBid());
        entry->LoadFromPlayer(&world.Seat(1));
        EXPECT_EQ(entry->GetPlayer(), &world.Seat(1));
        entry->SetBid(5);
        entry->SetStatus(AvatarWithBid::BSBid);
        // Alpha 50 is the band of an entry that has not won; read before the highlight, it proves
        // that the 192 below comes from HighlightWinner.
        EXPECT_EQ(entry->GetBackground()->GetBgColor().a, 50);
        entry->HighlightWinner();
        EXPECT_EQ(BidText(*entry), digital ? "5+" : "5") << digital;
        // The four channels go into vectors of int so that one comparison covers them and a
        // failure prints numbers.
        const CIwColour band = entry->GetBackground()->GetBgColor();
        EXPECT_EQ(std::vector<int>({band.r, band.g, band.b, band.a}), std::vector<int>({255, 255, 255, 192}));
    }
}

TEST(Bidder, HiddenModeShowsTheAvatarAloneAndLeavingItPutsItBackRight) {
    ColonyDialogWorld world;
    Ptr<AvatarWithBid> entry(new AvatarWithBid());
    VURN::Avatar* avatar = entry->GetAvatar();
    // X is the avatar's middle: with an entry 100 wide and an avatar 40 wide it stands at 80,
    // touching the right edge, and in hidden mode at 50.
    const float right = entry->GetWidth() - avatar->GetWidth() * 0.5f;
    EXPECT_FLOAT_EQ(avatar->GetX(), right);
    entry->SetHiddenMode(true);
    // The casts give the three parts one common type, which the braced list needs.
    for (QOR::Component* part : {(QOR::Component*)entry->GetBidLabel(), (QOR::Component*)entry->GetBonusPicture(),
                                 (QOR::Component*)entry->GetBackground()})
        EXPECT_FALSE(part->IsVisible());
    EXPECT_FLOAT_EQ(avatar->GetX(), entry->GetWidth() * 0.5f);
    // Puts the avatar elsewhere, so leaving hidden mode must work out the right-hand place again.
    avatar->SetX(13);
    entry->SetHiddenMode(false);
    EXPECT_FLOAT_EQ(avatar->GetX(), right);
    EXPECT_TRUE(entry->GetBidLabel()->IsVisible());
}

TEST(ColonisationHelp, TheTextsOfTheRulesInForce) {
    const struct {
        bool digital;
        const char* title;
        std::vector<const char*> texts;
    } cases[] = {{true,
                  "rules-colonization-digital-caption",
                  {"rules-colonization-digital-text0", "rules-colonization-digital-text1",
                   "rules-colonization-digital-text2"}},
                 {false, "rules-colonization-boardgame-caption", {"rules-colonization-boardgame-text0"}}};
    for (const auto& c : cases) {
        ColonyDialogWorld world;
        // The variant comes from the constructor's argument; the world's own rules are not set
        // here.
        Ptr<VURN::ColonisationHelpDialog> help(new VURN::ColonisationHelpDialog(c.digital, CIwFVec2(30, 40)));
        // The texts are joined in order with a blank line between them; a single text gets no
        // separator.
        std::string expected;
        for (const char* key : c.texts)
            expected += (expected.empty() ? "" : "\n\n") + std::string(VURN::GameText(key).c_str());
        EXPECT_EQ(std::string(help->GetTitle().c_str()), VURN::GameText(c.title).c_str());
        ASSERT_NE(help->GetTextLabel(), nullptr);
        // Looks for the joined texts as one unbroken piece, so the label may hold more before or
        // after them.
        EXPECT_NE(std::string(help->GetTextLabel()->GetText()).find(expected), std::string::npos) << c.digital;
        EXPECT_EQ(help->GetClosedPosition().x, 30);
        EXPECT_EQ(help->GetClosedPosition().y, 40);
        EXPECT_TRUE(help->fixedScale);
        EXPECT_EQ(help->GetDarkeningLayer(), 6);
    }
}

} // namespace
} // namespace ColonisationTest
