// The game centre's icon on the profile page: there only on a device with a
// game centre; a tap signs the player in, and once signed in opens the
// game centre's achievements.
#include "MenuWorld.h"
#include "ScriptedGameCentre.h"

namespace MenuTest {

namespace {

using GameAnswersTest::Centre;

class CentreIcon : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        Centre() = GameAnswersTest::CentrePlayer();
    }
};

TEST_F(CentreIcon, ThisDesktopHasNoGameCentreAndNoIcon) {
    OpenMenu();
    EXPECT_EQ(nullptr, menu->GetSocialServiceIcon());
}

TEST_F(CentreIcon, ATapSignsInFirstAndOpensTheAchievementsOnceSignedIn) {
    game->RegisterSocialServices(0, GameAnswersTest::ScriptedCentreBridge());
    OpenMenu();
    QOR::Area* icon = menu->GetSocialServiceIcon();
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(menu->GetPageStrip(), icon->GetParent());
    EXPECT_FLOAT_EQ(128, icon->GetWidth());
    EXPECT_FLOAT_EQ(128, icon->GetHeight());
    EXPECT_FLOAT_EQ(411, icon->GetX()) << "beside the account logo";
    EXPECT_FLOAT_EQ(5, icon->GetY());

    Swipe(300, 1100, 200, 0);
    ASSERT_EQ(0, menu->GetCurrentPage());
    events.events.clear();
    const int before = Centre().signIns; // the menu's own automatic sign-in
    TapOn(icon);
    EXPECT_TRUE(Logged("MLGC"));
    EXPECT_EQ(before + 1, Centre().signIns);
    EXPECT_EQ(0, Centre().achievementScreens) << "nothing to show before the sign-in";

    ASSERT_NE(nullptr, Centre().answer);
    s3eIOSGameCenterError ok = {0};
    Centre().answer(&ok, Centre().answerData);
    TapOn(icon);
    EXPECT_EQ(before + 1, Centre().signIns) << "signed in already";
    EXPECT_EQ(1, Centre().achievementScreens);
}

} // namespace

} // namespace MenuTest
