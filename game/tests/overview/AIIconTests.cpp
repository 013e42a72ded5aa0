// The computer opponents' thinking icons: made when an opponent first
// acts, pulsing while it does, its search progress on a bar.
#include "OverviewWorld.h"

#include "QORProgressBar.h"
#include "VURNPlayersOverview.h"
#include "VURNTutorial.h"

using Brask::Ptr;
using OverviewTest::OverviewWorld;
using VURN::GameScene;

namespace {

// Three seats for the icon tests: seat 0 stays a person, while seats 1 and 2 get computer players
// made with 1 and 2, the second one female so that its portrait can be told apart. The overview is
// created last, once the seats are set up.
struct AIWorld : OverviewWorld {
    explicit AIWorld(bool tutorial = false) : OverviewWorld({}, 3, tutorial) {
        Seat(1).CreateAI(1);
        Seat(2).CreateAI(2);
        Seat(2).SetGender(Brask::GENDER_FEMALE);
        scene->CreatePlayersOverview();
    }
    // Makes the given seat the sole active one, clearing the flag on the other two, and then lets
    // the scene bring its icons in line. Acting(0) therefore leaves both computer opponents idle.
    void Acting(int seat) {
        for (int i = 0; i < 3; ++i)
            Seat(i).active = i == seat;
        scene->HandleAIIcons(true);
    }
};

TEST(AIIcons, OnlyTheActingOpponentShowsAPulsingIcon) {
    AIWorld world;
    world.Acting(1);
    GameScene::AIIcon* first = world.scene->GetAIIcon(&world.Seat(1));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(nullptr, world.scene->GetAIIcon(&world.Seat(2))) << "made only when its opponent first thinks";
    EXPECT_EQ(nullptr, world.scene->GetAIIcon(&world.Seat(0))) << "a person's seat has none";
    EXPECT_TRUE(first->GetPicture()->IsVisible());
    EXPECT_NEAR(1.1f, first->GetPicture()->GetAnimatedScaleXInTime(0.5f, true), 1e-3f) << "pulses";

    world.Acting(2);
    GameScene::AIIcon* second = world.scene->GetAIIcon(&world.Seat(2));
    ASSERT_NE(nullptr, second);
    EXPECT_FALSE(first->GetPicture()->IsVisible());
    EXPECT_TRUE(second->GetPicture()->IsVisible());
    // Loading the same picture through a separate area gives a texture to compare by pointer,
    // which matches only if both areas share one texture object.
    QOR::Area female("avatars/ai/aif2.png", QOR::Area::BgImage);
    ASSERT_NE(nullptr, female.GetTexture());
    EXPECT_EQ(female.GetTexture(), second->GetPicture()->GetTexture()) << "female opponent of difficulty 2";
    // Beside the avatar column, at the avatar's middle.
    Ptr<VURN::Avatar> avatar = world.Seat(2).GetPlayerAvatar();
    EXPECT_FLOAT_EQ(avatar->GetTop() + avatar->GetHeight() * avatar->GetScaleY() / 2, second->GetY());

    // Seat 2 is still active here, so it is the false argument alone that hides its icon.
    world.scene->HandleAIIcons(false);
    EXPECT_FALSE(second->GetPicture()->IsVisible());
}

TEST(AIIcons, ProgressShowsOnTheBarAndANegativeOneHidesIt) {
    AIWorld world;
    world.Acting(1);
    GameScene::AIIcon& icon = *world.scene->GetAIIcon(&world.Seat(1));
    // The bar rounds instead of truncating: 0.999 is shown as 100, not 99. Zero still counts as
    // progress and keeps the bar visible.
    const std::pair<float, int> cases[] = {{0.25f, 25}, {0.999f, 100}, {0.0f, 0}};
    for (const auto& [progress, shown] : cases) {
        world.scene->ShowAIProgress(&world.Seat(1), progress);
        EXPECT_TRUE(icon.GetProgressBar()->IsVisible()) << progress;
        EXPECT_EQ(shown, icon.GetProgressBar()->GetProgress()) << progress;
    }
    world.scene->ShowAIProgress(&world.Seat(1), -1);
    EXPECT_FALSE(icon.GetProgressBar()->IsVisible());
    world.scene->ShowAIProgress(&world.Seat(2), 0.5f); // no icon yet: ignored
    EXPECT_EQ(nullptr, world.scene->GetAIIcon(&world.Seat(2)));
    // An idle opponent's bar stays hidden.
    world.Acting(0);
    world.scene->ShowAIProgress(&world.Seat(1), 0.5f);
    EXPECT_FALSE(icon.GetProgressBar()->IsVisible());
}

TEST(AIIcons, HiddenInATutorialAndUntouchedWhileReplaying) {
    {
        // In a tutorial the icon is made but its picture stays hidden, whereas a replay makes no
        // icon at all.
        AIWorld world(true);
        world.session->SetTutorial(new VURN::Tutorial(world.scene.get(), world.session.get()));
        world.Acting(1);
        GameScene::AIIcon* icon = world.scene->GetAIIcon(&world.Seat(1));
        ASSERT_NE(nullptr, icon);
        EXPECT_FALSE(icon->GetPicture()->IsVisible());
    }
    AIWorld world;
    // The state has to be set before Acting, because that call is what would make the icon.
    world.session->SetLoadingState(QOR::EventSession::LOADING_REPLAY);
    world.Acting(1);
    EXPECT_EQ(nullptr, world.scene->GetAIIcon(&world.Seat(1)));
}

} // namespace
