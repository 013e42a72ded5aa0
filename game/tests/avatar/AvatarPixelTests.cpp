// Avatars drawn for real: the OpenGL back end through Mesa's software
// renderer under SDL's offscreen driver. One sheet holds the four colours in
// both layouts, ranks, badges, reminders and a computer opponent; it is saved
// beside the test program as PNG for a person to look at.
#include "AvatarWorld.h"

#include "BraskRenderer.h"
#include "ScenePixels.h"

#include <bgfx/bgfx.h>
#include <bx/math.h>

#include <array>
#include <string>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class AvatarPixels : public AvatarTest::World {
protected:
    // The OpenGL frame must be open before the renderer is made. A failed ASSERT inside Open
    // leaves only Open itself, so HasFatalFailure is asked here to stop the rest of the set-up
    // from running without a context.
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        AvatarTest::World::SetUp();
        UseSurface(kWidth, kHeight);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
        // The backdrop goes in first, behind the avatars. Its 40, 36, 32 passes none of the colour
        // tests below and lies under the face limit of 110, so a probe that misses its avatar
        // fails.
        Ptr<QOR::Area> back = QOR::Area::CreateColor(40, 36, 32, 255);
        back->SetSize(2048, 1536);
        scene->GetRootArea()->Add(back);
    }
    // The renderer is let go first and the frame closed last, the reverse of SetUp, so the
    // renderer does not outlive the context it draws with.
    void TearDown() override {
        renderer = nullptr;
        AvatarTest::World::TearDown();
        frame.Close();
    }
    void DrawScenes() {
        ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    }
    // World units become pixels by dividing by kUnitsPerPixel and cutting off the fraction. The
    // frame height goes along because OpenGL counts rows from the bottom. Alpha is dropped.
    static Pixel At(const CIwFVec2& world) {
        const std::array<int, 4> p =
            ImageFixtures::ReadGLPixel(int(world.x / kUnitsPerPixel), int(world.y / kUnitsPerPixel), kHeight);
        return {p[0], p[1], p[2]};
    }
    // The middle of the band along the frame's lower edge, in the seat colour.
    static Pixel FrameColour(VURN::Avatar& avatar) {
        QOR::Area* bottom = avatar.GetFrameBottom();
        const float w = bottom->GetWidth(), h = bottom->GetHeight();
        // The band's centre: 0.86 of a small frame's height, 0.72 of a big
        // lower edge's.
        const float y = avatar.IsBig() ? h * 0.72f : h * 0.86f;
        // The point is computed in the band's own units and then moved to the world, so the
        // avatar's place is counted in. A small band 100 high is probed at 86, a big one at 72.
        return At(bottom->GetWorldPos2(CIwFVec2(w * 0.5f, y)));
    }
    // A big of 0 keeps the small layout of a new avatar; a positive value is the scale given to
    // SetBig.
    Ptr<VURN::Avatar> Place(float x, float y, float big = 0) {
        Ptr<VURN::Avatar> avatar(new VURN::Avatar());
        if (big > 0)
            avatar->SetBig(big);
        scene->GetRootArea()->Add(avatar, x, y);
        return avatar;
    }

    ImageFixtures::GLOffscreen frame;
    Ptr<Brask::Renderer> renderer;
};

TEST_F(AvatarPixels, TheSheetShowsEachColourSmallAndBigInItsFrame) {
    // The pixels are read through OpenGL, so another back end would make the checks meaningless.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    // dominant compares channels with margins rather than asking for an exact colour: green, for
    // example, must lead both red and blue by more than 40.
    struct Seat {
        Brask::Color colour;
        const char* name;
        int rank;
        Brask::Gender gender;
        bool (*dominant)(const Pixel&);
    } seats[] = {
        {Brask::COLOR_GREEN, "Ann", 3, Brask::GENDER_FEMALE, [](const Pixel& p) { return p[1] > p[0] + 40 && p[1] > p[2] + 40; }},
        {Brask::COLOR_YELLOW, "Bo", 24, Brask::GENDER_MALE, [](const Pixel& p) { return p[0] > 150 && p[1] > 120 && p[2] < 110; }},
        {Brask::COLOR_RED, "Cy", 41, Brask::GENDER_FEMALE, [](const Pixel& p) { return p[0] > p[1] + 60 && p[0] > p[2] + 60; }},
        {Brask::COLOR_BLUE, "Dee", 60, Brask::GENDER_MALE, [](const Pixel& p) { return p[2] > p[0] + 60 && p[2] > p[1] + 20; }},
    };
    std::vector<Ptr<VURN::Avatar>> small, big;
    for (int i = 0; i < 4; ++i) {
        const Seat& s = seats[i];
        // Small avatars are 256 wide and stand 290 apart; the big ones at 0.6 are about 395 wide
        // and stand 420 apart, so the boxes of neighbours do not overlap.
        Ptr<VURN::Avatar> a = Place(60 + 290.0f * float(i), 40);
        a->SetAvatarColor(s.colour);
        a->SetRankValue(s.rank);
        // The rank is set before the picture is chosen, since the choice reads it: rank 24 gives
        // 24 / 5 + 1, the fifth male picture.
        a->SetByRankAndGender(s.gender);
        a->SetLoginName(s.name);
        a->SetVisibleRank(true);
        a->SetOnlineState(QOR::Avatar::OnlineState(i));
        a->SetVisibleOnlineStatus(true);
        small.push_back(a);
        Ptr<VURN::Avatar> b = Place(40 + 420.0f * float(i), 760, 0.6f);
        b->SetAvatarColor(s.colour);
        b->SetRankValue(s.rank);
        b->SetByRankAndGender(s.gender);
        b->SetLoginName(s.name);
        b->SetVisibleRank(true);
        b->SetOnlineState(QOR::Avatar::OnlineState(i));
        b->SetVisibleOnlineStatus(true);
        big.push_back(b);
    }
    // Badges and reminders on the first row.
    small[0]->SetVisibleStrength(true);
    small[0]->SetStrengthValue(8);
    small[0]->SetStrengthBonusValue(2);
    small[1]->SetColonizationBonusValue(3);
    small[2]->SetThinking(true);
    small[2]->SetUsedLeaderReminderVisible(true, "TOSSIVERNO");
    small[3]->SetHimejiReminderVisible(true);
    small[3]->SetUlmaridReminderVisible(true);
    // A computer opponent, a replaced player with a leader, the set-up looks.
    Ptr<Brask::OnlineAccount> account(new Brask::OnlineAccount());
    // The #AI at the start makes the load treat the account as computer 2, female.
    account->login = "#AI2F";
    account->onlineState = Brask::BraskOnlineState::IN_SESSION;
    Ptr<VURN::Avatar> computer = Place(1250, 40);
    computer->SetAvatarColor(Brask::COLOR_RED);
    computer->LoadFromOnlineAccount(account.get(), Brask::SessionId(-1));
    Ptr<VURN::Avatar> leader = Place(1640, 40);
    leader->SetAvatarColor(Brask::COLOR_BLUE);
    leader->SetAvatarFile(VURN::Avatar::GetAvatarFileForLeader("TOSSIVERNO"));
    leader->SetLoginName("Eve");
    leader->ShowAsAI(true);
    leader->SetRedCrossReminderVisible(true);
    const int looks[] = {VURN::Avatar::SLOT_REQUIRED, VURN::Avatar::SLOT_RESERVED, VURN::Avatar::SLOT_OPTIONAL,
                         VURN::Avatar::SLOT_CLOSED};
    for (int i = 0; i < 4; ++i) {
        Ptr<VURN::Avatar> slot = Place(60 + 290.0f * float(i), 380);
        slot->SetColorBySlotStatus(looks[i]);
        slot->SetLoginName(i == 3 ? "closed" : "free");
    }
    Frames(10);
    DrawScenes();
    // The sheet is saved before any colour is checked, so a failed check still leaves the picture
    // to look at.
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/avatars_sheet.png", kWidth, kHeight, true);

    for (int i = 0; i < 4; ++i) {
        const Pixel s = FrameColour(*small[size_t(i)]), b = FrameColour(*big[size_t(i)]);
        EXPECT_TRUE(seats[i].dominant(s)) << seats[i].name << " small " << s[0] << "," << s[1] << "," << s[2];
        EXPECT_TRUE(seats[i].dominant(b)) << seats[i].name << " big " << b[0] << "," << b[1] << "," << b[2];
        // The picture shows inside the frame: not the dark window.
        QOR::Area* picture = big[size_t(i)]->GetPicture();
        const Pixel face = At(picture->GetWorldPos2(CIwFVec2(picture->GetWidth() * 0.5f, picture->GetHeight() * 0.4f)));
        EXPECT_GT(face[0], 110) << seats[i].name << " the face";
    }
}

} // namespace
