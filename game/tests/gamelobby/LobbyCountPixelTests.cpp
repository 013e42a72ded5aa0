// The lobby's counts drawn for real (OpenGL through Mesa under SDL's
// offscreen driver) on the 4 : 3 frame the legibility helper reads: the
// friends corner's number of online friends and a running game's badge of
// unread chat lines, each clear of what it counts on and legible, in
// English and German. Saved beside the test program as
// gamelobby_counts_<language>.png.
#include "GameLobbyWorld.h"

#include "LobbyFrameWorld.h"
#include "QORChatGroup.h"
#include "QORFriendList.h"
#include "QORFriendScene.h"
#include "QORRelation.h"
#include "QORUserRelations.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "VURNRunningVURNSessionArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace GameLobbyTest {

namespace {

class LobbyCountPixels : public LobbyFrameWorld<World> {
protected:
    void SetUp() override {
        LobbyFrameWorld<World>::SetUp();
        if (HasFatalFailure())
            return;
        relations = new QOR::UserRelations();
        game->AddDataProvider(relations.get());
    }
    void TearDown() override {
        corner = nullptr;
        relations = nullptr;
        LobbyFrameWorld<World>::TearDown();
    }
    // The frame's pixels in the box that lie near the colour.
    static int PixelsNear(const TextLegibility::Box& box, const ScenePixels::Pixel& colour, int tolerance) {
        int count = 0;
        for (float y = box.y0; y < box.y1; y += ScenePixels::kUnitsPerPixel)
            for (float x = box.x0; x < box.x1; x += ScenePixels::kUnitsPerPixel) {
                const ScenePixels::Pixel p = ScenePixels::At(x, y);
                count += std::abs(p[0] - colour[0]) + std::abs(p[1] - colour[1]) + std::abs(p[2] - colour[2]) <
                         tolerance;
            }
        return count;
    }
    static TextLegibility::Box LettersOf(QOR::BMLabel& label) {
        const TextLegibility::Box in = TextLegibility::TextBoxInLabel(label);
        return TextLegibility::WorldBox(label, in.x0, in.y0, in.x1, in.y1);
    }
    static bool Overlap(const TextLegibility::Box& a, const TextLegibility::Box& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    }

    Brask::Ptr<QOR::UserRelations> relations;
    Brask::Ptr<QOR::FriendScene> corner;
};

} // namespace

// The number of online friends stands on the corner's blue, clear of its
// light dot, and a running game's unread badge clear of the game's title;
// both read at 4.5 : 1 or more.
TEST_P(LobbyCountPixels, TheCountsStandClearOfWhatTheyCountAndRead) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const std::string running =
        "{sessionID: 21, sessionName: 'Partie von ann7', ownerID: 2003, maxPlayers: 2, state: 1, "
        "settings: {age: 1, situation: 1, turn_player: 2003}, users: "
        "[{userID: 1001, login: me}, {userID: 2003, login: ann7, on_turn: true}]}";
    ReceiveLists("", running);
    VURN::MultiplayerLobbyV2& scene = Open();
    ReceiveLists("", running);
    Brask::Ptr<QOR::ChatGroup> unread(new QOR::ChatGroup(40));
    unread->SetStoredUnseenCount(1);
    data->GetSession(Brask::SessionId(21))->SetChatGroup(unread);
    scene.GetRunningList()->GetAdapter()->NotifyDataSetChanged();
    // The lobby put the game's friends corner over itself.
    corner = game->GetFriendScene();
    ASSERT_TRUE(corner);
    Brask::Ptr<QOR::Relation> ann(new QOR::Relation(2003, QOR::Relation::FRIEND));
    ann->account = Brask::OnlineAccount::CreateEmpty();
    ann->account->userId = 2003;
    ann->account->login = "ann7";
    ann->account->onlineState = Brask::BraskOnlineState::IN_LOBBY;
    relations->GetRelationList(QOR::Relation::FRIEND)[2003] = ann;
    relations->UpdateRelations(nullptr);
    DrawAndSave("gamelobby_counts");

    {
        SCOPED_TRACE("the friends corner");
        QOR::UITextButton& icon = *corner->GetOpenButton();
        ASSERT_EQ("1", std::string(icon.GetText().c_str())) << "one friend online";
        QOR::BMLabel& count = *icon.GetTextLabel();
        // The dot's own colour, read from the middle of the icon's picture.
        const ScenePixels::Pixel dot = ScenePixels::PicturePixel(VURN_ROM_DIR, "friendlist/friendlist_icon.png", 48, 48);
        ASSERT_GE(dot[0], 0);
        EXPECT_EQ(0, PixelsNear(LettersOf(count), dot, 40)) << "the number lies off the dot";
        for (const std::string& fault : TextLegibility::Faults(icon, TextLegibility::WorldBox(icon)))
            ADD_FAILURE() << fault;
    }
    {
        SCOPED_TRACE("the running game's badge");
        auto* card = dynamic_cast<VURN::RunningVURNSessionArea*>(Row(scene.GetRunningList(), 0));
        ASSERT_NE(nullptr, card);
        QOR::BMLabel& badge = *card->chatCountLabel;
        ASSERT_TRUE(badge.IsVisible());
        EXPECT_FALSE(Overlap(LettersOf(*card->nameLabel), TextLegibility::WorldBox(badge)))
            << "the title's letters stop before the badge";
        // The badge's digit fills its own box: its ink is measured against
        // the badge's ground beside it.
        for (const std::string& fault : TextLegibility::Faults(*card, TextLegibility::WorldBox(*card->background),
                                                               [&](QOR::BMLabel& label) { return &label == &badge; }))
            ADD_FAILURE() << fault;
        const CIwFVec2 beside = badge.GetWorldPosCenter2(CIwFVec2(badge.GetWidth() * 0.2f, badge.GetHeight() * 0.5f));
        const double ground = TextLegibility::Luminance(ScenePixels::At(beside.x, beside.y));
        double ink = ground;
        const TextLegibility::Box digit = LettersOf(badge);
        for (float y = digit.y0; y < digit.y1; y += ScenePixels::kUnitsPerPixel)
            for (float x = digit.x0; x < digit.x1; x += ScenePixels::kUnitsPerPixel)
                ink = std::min(ink, TextLegibility::Luminance(ScenePixels::At(x, y)));
        EXPECT_GE((ground + 0.05) / (ink + 0.05), TextLegibility::kLeastContrast) << "the badge's number on its red";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyCountPixels, ::testing::Values("EN", "DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace GameLobbyTest
