// One player's scoring panel: its picture layers by name, the leaders at
// their places, the wonders scaled into their row, the points counted in
// with their gains text, and the resigned players' scores.
#include "ScoringWorld.h"

#include "QORParticle.h"
#include "VURNAvatar.h"

#include <cmath>

#include <gmock/gmock.h>

using namespace EndOfGameTest;

namespace {

// Starts a game, brings a seat into the wanted state (leaders, wonders, culture, name,
// resignation) and then builds a Panel for it, reading its layers, avatars, counters and labels
// back directly. The order matters: what the tests expect of a panel is the seat's state at the
// moment of construction. Tests about points counting in also put the panel under the scene's root
// and let time pass with Advance. Tests that need several games call TearDown and SetUp by hand
// between them.
class ScoringPanel : public ScoringWorld {};

TEST_F(ScoringPanel, LayersShowByNameAndASlotNameWithoutItsNumberIsLeftAlone) {
    // Written before the panel is built, because its areas are counted straight after the
    // constructor. The layers lie 20 apart from left 0, so the eighth, the circle, starts at 7 x
    // 20 = 140.
    WritePanelPicture({"base", "avatar", "avatar_1", "avatar_2", "avatar_3", "green", "red", "circle"});
    StartGame({.seats = 2}); // seat 0 plays green
    PlayLeader(0, "MENISTRAL");
    PlayLeader(0, "ELDOVAN");
    Brask::Ptr<Panel> panelPtr(new Panel(Seat(0)));
    Panel& panel = *panelPtr;
    ASSERT_EQ(panel.GetAreaCount(), 8);
    // Two leaders are in play, so avatar_1 and avatar_2 show and avatar_3 is hidden. The plain
    // "avatar" has no slot number to compare with the leader count and stays visible. Of the two
    // colour layers the seat's own, green, remains.
    const std::map<std::string, bool> shown = {{"base", true},     {"avatar", true},  {"avatar_1", true},
                                               {"avatar_2", true}, {"avatar_3", false}, {"green", true},
                                               {"red", false},     {"circle", true}};
    for (const auto& [name, visible] : shown) {
        ASSERT_NE(panel.GetArea(name.c_str()), nullptr) << name;
        EXPECT_EQ(panel.GetArea(name.c_str())->IsVisible(), visible) << name;
    }

    // The circle turns about its centre: loaded at (140, 20), 10 x 10.
    QOR::Area* circle = panel.GetCircle();
    ASSERT_EQ(circle, panel.GetArea("circle").get());
    // The position is now that of the centre: 140 plus half of the width 10 gives 145, and 20 plus
    // 5 gives 25.
    EXPECT_FLOAT_EQ(circle->GetX(), 145);
    EXPECT_FLOAT_EQ(circle->GetY(), 25);
    EXPECT_EQ(panel.GetScoreCounter()->GetParent(), circle) << "the score sits in the circle";
}

// Slots are filled from the right: the last leader stands at 250.44 and each one before it 97
// further left. With four leaders the first is at 250.44 - 3 x 97 = -40.56, left of the panel's
// own origin.
TEST_F(ScoringPanel, LeadersStandLeftOfTheLastSlotWhateverTheirNumber) {
    struct Case {
        std::vector<const char*> leaders;
        std::vector<float> offsets;
        std::vector<bool> flipped;
    };
    // No leader and one leader give the same single offset, since the empty place takes the last
    // slot too.
    const Case cases[] = {
        {{}, {250.44f}, {false}},
        {{"ELDOVAN"}, {250.44f}, {false}},
        {{"ELDOVAN", "MENISTRAL", "PEMMO_PRUVEL", "MIRANTHE"},
         {-40.56f, 56.44f, 153.44f, 250.44f},
         {false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaders.size());
        StartGame({.seats = 2});
        for (const char* id : c.leaders)
            PlayLeader(1, id);
        Brask::Ptr<Panel> panelPtr(new Panel(Seat(1)));
    Panel& panel = *panelPtr;
        // Stops the test before the loop below indexes past the avatars. For the case without
        // leaders the expected size is still 1.
        ASSERT_EQ(panel.GetLeaderAvatars().size(), c.offsets.size());
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            const VURN::Avatar& avatar = *panel.GetLeaderAvatars()[i];
            // An avatar is positioned by its centre and drawn scaled, so half of its scaled width
            // is taken off to get the left edge the offsets are given for. The next check does the
            // same for the top edge at 30.
            EXPECT_NEAR(avatar.GetX() - avatar.GetWidth() * Panel::kAvatarScale / 2, c.offsets[i], 0.01f) << i;
            EXPECT_NEAR(avatar.GetY() - avatar.GetHeight() * Panel::kAvatarScale / 2, 30, 0.01f);
            EXPECT_FLOAT_EQ(avatar.GetScaleX(), Panel::kAvatarScale);
        }
        // The count of four serves as the sign of the case that holds PEMMO_PRUVEL. That leader is
        // played third, so the avatar handed out must be the very object at index 2; in the other
        // cases the pointer is null.
        const bool withBonusLeader = c.leaders.size() == 4;
        EXPECT_EQ(panel.GetLeaderAvatar() != nullptr, withBonusLeader);
        if (withBonusLeader) {
            EXPECT_EQ(panel.GetLeaderAvatar(), panel.GetLeaderAvatars()[2].get());
        }
        // The framework runs these two around the whole test, not around a loop pass, so a fresh
        // game for the next case has to be made here. The last SetUp leaves a world for the
        // framework's own TearDown.
        TearDown();
        SetUp();
    }
}

// The leaders' place shows leaders only: a player who never had one shows
// the empty leader's picture there, whatever picture the player has, and
// the panel holds no portrait but its leaders'.
TEST_F(ScoringPanel, APlayerWithoutALeaderShowsTheEmptyLeadersPicture) {
    for (const bool withLeader : {false, true}) {
        SCOPED_TRACE(withLeader ? "with a leader" : "without a leader");
        StartGame({.seats = 2});
        // A picture of the player's own is set before the panel is built, so that a panel falling
        // back on it would show a different file from the one expected below.
        Seat(1)->SetAvatar("avatars/user/female3.png");
        if (withLeader)
            PlayLeader(1, "ELDOVAN");
        Brask::Ptr<Panel> panel(new Panel(Seat(1)));
        ASSERT_EQ(panel->GetLeaderAvatars().size(), 1u);
        EXPECT_STREQ(panel->GetLeaderAvatars()[0]->GetAvatarFile().c_str(),
                     VURN::Avatar::GetAvatarFileForLeader(withLeader ? "ELDOVAN" : "").c_str());
        // Counts the panel's direct children that are avatars. The one found is the leader's
        // place, filled or empty.
        size_t portraits = 0;
        for (const auto& child : panel->GetChildren())
            portraits += dynamic_cast<VURN::Avatar*>(child.get()) ? 1 : 0;
        EXPECT_EQ(portraits, 1u) << "no portrait of the player's own";
        TearDown();
        SetUp();
    }
}

// A wonder is 270 wide unscaled. Up to three are scaled by 140/270, so three fill 3 x 140 = 420;
// beyond that the scale is 420 / (270 x count), which for six is 420/1620, about 0.26.
TEST_F(ScoringPanel, WondersTakeAHundredFortyEachUpToThreeAndShareFourHundredTwentyBeyond) {
    struct Case {
        std::vector<const char*> wonders;
        float scale;
    };
    const Case cases[] = {
        {{}, 1},
        {{"PYRAMIDS", "COLOSSUS", "HANGING_GARDENS"}, 140.0f / 270},
        {{"PYRAMIDS", "COLOSSUS", "HANGING_GARDENS", "LIBRARY_OF_ALEXANDRIA", "ACROPOLIS", "STONEHENGE"},
         420.0f / 1620},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wonders.size());
        StartGame({.seats = 2});
        for (const char* id : c.wonders)
            FinishWonder(0, id);
        // Makes sure the fixture really finished the wonders; otherwise the strip would be
        // measured against a wrong count.
        ASSERT_EQ(Seat(0)->GetPlayerImage()->GetTotalWondersCount(), (int)c.wonders.size());
        Brask::Ptr<Panel> panelPtr(new Panel(Seat(0)));
    Panel& panel = *panelPtr;
        QOR::Component& strip = *panel.GetWonderStrip();
        EXPECT_FLOAT_EQ(strip.GetWidth(), 270.0f * float(c.wonders.size()));
        EXPECT_EQ(strip.GetChildren().size(), c.wonders.size());
        // An empty strip has nothing to scale, so its factor is not held to the table; the checks
        // of equal scales and of the row's limit still apply to it.
        if (!c.wonders.empty()) {
            EXPECT_NEAR(strip.GetScaleX(), c.scale, 1e-5f);
        }
        EXPECT_FLOAT_EQ(strip.GetScaleX(), strip.GetScaleY());
        // Whatever the count, the row never passes 420 units.
        EXPECT_LE(strip.GetWidth() * strip.GetScaleX(), 420.01f);
        TearDown();
        SetUp();
    }
}

TEST_F(ScoringPanel, AddScoreShowsItsSignedPointsAfterItsDelayAndMovesTheTarget) {
    struct Case {
        int points;
        const char* text;
    };
    // Zero is a case of its own: it is written with a plus sign, as a gain is.
    for (const Case& c : {Case{-2, "-2"}, Case{0, "+0"}, Case{7, "+7"}}) {
        SCOPED_TRACE(c.text);
        StartGame({.seats = 2});
        SetCulture(0, 40);
        Brask::Ptr<Panel> panel(new Panel(Seat(0)));
        scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(panel.get()));
        EXPECT_EQ(panel->GetGainsLabel()->GetColor().a, 0) << "no gains before the first points";
        // The delay is given in seconds while the counter keeps milliseconds, hence 500 below.
        // Text and target are set at once; what waits is the label's showing and the counting.
        panel->AddScore(c.points, 0.5f);
        EXPECT_STREQ(panel->GetGainsLabel()->GetText(), c.text);
        EXPECT_EQ(panel->GetScoreCounter()->targetValue, 40 + c.points);
        EXPECT_FLOAT_EQ(panel->GetScoreCounter()->delay, 500);
        Advance(300);
        EXPECT_EQ(panel->GetGainsLabel()->GetAnimatedColorInTime(0, true).a, 0) << "still waiting";
        EXPECT_EQ(panel->GetScore(), 40);
        // Together with the 300 before, this passes the delay, the counting and 200 ms of slack.
        // For 7 points that is 1400 ms in all, while the count ends at 500 + 700 = 1200.
        Advance(300 + 100 * std::abs(c.points) + 100);
        EXPECT_EQ(panel->GetGainsLabel()->GetAnimatedColorInTime(0, true).a, 255);
        EXPECT_EQ(panel->GetScore(), 40 + c.points) << "counted one unit per 100 ms";

        panel->HideGains();
        Advance(500);
        EXPECT_EQ(panel->GetGainsLabel()->GetAnimatedColorInTime(0, true).a, 0);
        TearDown();
        SetUp();
    }
}

// The targets add up although text and delay are replaced: 10 + 3 + 4 = 17. The second call comes
// before any frame, so the score still reads 10 when its own delay starts.
TEST_F(ScoringPanel, ASecondAddScoreReplacesTheFirstsTextAndDelay) {
    StartGame({.seats = 2});
    SetCulture(1, 10);
    Brask::Ptr<Panel> panel(new Panel(Seat(1)));
    scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(panel.get()));
    panel->AddScore(3, 0.2f);
    panel->AddScore(4, 2.0f);
    EXPECT_STREQ(panel->GetGainsLabel()->GetText(), "+4");
    EXPECT_EQ(panel->GetScoreCounter()->targetValue, 17);
    EXPECT_FLOAT_EQ(panel->GetScoreCounter()->delay, 2000);
    Advance(1000);
    EXPECT_EQ(panel->GetGainsLabel()->GetAnimatedColorInTime(0, true).a, 0)
        << "the first call's text no longer shows after its own delay";
    EXPECT_EQ(panel->GetScore(), 10);
    // Now 2100 ms in, just past the second delay of 2000. The seven units then need until 2700,
    // which the further 800 ms cover.
    Advance(1100);
    EXPECT_EQ(panel->GetGainsLabel()->GetAnimatedColorInTime(0, true).a, 255);
    Advance(800);
    EXPECT_EQ(panel->GetScore(), 17);
}

TEST_F(ScoringPanel, ResignedPlayersScoreByTheirPlaceAndShowTheirAge) {
    StartGame({.seats = 4});
    texts->SetText("label-resign-age", "[P] left in [s]");
    texts->SetText("age1", "I");
    texts->SetText("age2", "II");
    Brask::Ptr<VURN::Player> bo(Seat(2)), p0(Seat(0)), p1(Seat(1));
    bo->SetName("<b>Bo</b>");
    session->SetCurrentAge(1);
    session->ResignPlayer(bo.get());
    // The game has to settle in its politics state again before the next player resigns.
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    session->SetCurrentAge(2);
    session->ResignPlayer(p0.get());
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());

    Brask::Ptr<Panel> firstPtr(new Panel(bo.get())), secondPtr(new Panel(p0.get())), playingPtr(new Panel(p1.get()));
    Panel &first = *firstPtr, &second = *secondPtr, &playing = *playingPtr;
    // The first to leave gets the lower number, and both are negative, so they rank below a
    // playing seat, whose score is at least 0.
    EXPECT_EQ(first.GetScore(), -9);
    EXPECT_EQ(second.GetScore(), -8);
    EXPECT_FALSE(first.GetScoreCounter()->IsVisible());
    // The resignation takes the gains' width at 100 high, about the disc's middle.
    const QOR::BMLabel& resigned = *first.GetGainsLabel();
    ASSERT_NE(resigned.GetParent(), nullptr);
    EXPECT_FLOAT_EQ(resigned.GetX(), 39);
    EXPECT_FLOAT_EQ(resigned.GetWidth(), 154);
    EXPECT_FLOAT_EQ(resigned.GetHeight(), 100);
    EXPECT_FLOAT_EQ(resigned.GetY(), (resigned.GetParent()->GetHeight() - 100) / 2);
    // A playing seat's score and gains in their boxes on the disc.
    const QOR::Component& score = *playing.GetScoreCounter();
    const QOR::Component& gains = *playing.GetGainsLabel();
    // Position and size are compared as one list, so a failure prints all four numbers together.
    EXPECT_EQ(std::vector<float>({score.GetX(), score.GetY(), score.GetWidth(), score.GetHeight()}),
              std::vector<float>({39, 48, 154, 128}));
    EXPECT_EQ(std::vector<float>({gains.GetX(), gains.GetY(), gains.GetWidth(), gains.GetHeight()}),
              std::vector<float>({39, 145, 154, 50}));
    const std::string resignation = first.GetGainsLabel()->GetText();
    EXPECT_THAT(resignation, testing::HasSubstr("&lt;b&gt;Bo&lt;/b&gt;</div> left in I")) << "the name escaped";
    EXPECT_THAT(second.GetGainsLabel()->GetText(), testing::HasSubstr("P0</div> left in II"));
    // Opaque from the start, unlike a playing seat's gains, which stay transparent until points
    // are added.
    EXPECT_EQ(first.GetGainsLabel()->GetColor().a, 255);

    first.AddScore(5, 0);
    first.HideGains();
    EXPECT_EQ(first.GetScore(), -9) << "a resigned player's panel never changes";
    EXPECT_EQ(first.GetGainsLabel()->GetText(), resignation);
    EXPECT_GE(playing.GetScore(), 0);
}

TEST_F(ScoringPanel, ThePlayersNameIsEscapedOnItsPlate) {
    StartGame({.seats = 2});
    // Holds the three characters that mean something in marked-up text; unescaped, the label would
    // take the tags as formatting.
    Seat(1)->SetName("<i>Cy</i> & co");
    Brask::Ptr<Panel> panelPtr(new Panel(Seat(1)));
    Panel& panel = *panelPtr;
    auto* name = dynamic_cast<QOR::BMLabel*>(panel.GetNameLabel());
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->GetText(), "&lt;i&gt;Cy&lt;/i&gt; &amp; co");
}

TEST_F(ScoringPanel, AGlowPulsesTheCircleWithAFlareBehindIt) {
    WritePanelPicture({"base", "circle"});
    StartGame({.seats = 2});
    Brask::Ptr<Panel> panelPtr(new Panel(Seat(0)));
    Panel& panel = *panelPtr;
    // Taken before the glow, so that exactly one added child can be proved.
    const size_t before = panel.GetChildren().size();
    panel.CreateGlow();
    ASSERT_EQ(panel.GetChildren().size(), before + 1);
    // The flare is drawn just before (behind) the circle.
    const auto& children = panel.GetChildren();
    size_t circleAt = 0;
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == panel.GetCircle())
            circleAt = i;
    // Also guards the index below: circleAt is unsigned, and 0 - 1 would wrap round to a huge
    // number.
    ASSERT_GT(circleAt, 0u);
    EXPECT_TRUE(dynamic_cast<QOR::Particle*>(children[circleAt - 1].get()));
    EXPECT_FLOAT_EQ(children[circleAt - 1]->GetX(), panel.GetCircle()->GetX());
    // The pulse is read ahead in time without running frames: grown to 1.2 at 0.7 and back to 1.0
    // by 1.5.
    EXPECT_NEAR(panel.GetCircle()->GetAnimatedScaleXInTime(0.7f, true), 1.2f, 0.01f);
    EXPECT_NEAR(panel.GetCircle()->GetAnimatedScaleXInTime(1.5f, true), 1.0f, 0.01f);
}

} // namespace
