// The lobby drawn for real (OpenGL through Mesa's software renderer, SDL's
// offscreen driver), the whole 1920 x 1600 scene shrunk onto the fixture's
// small frame and saved beside the test program for a person to look at:
// the create dialog with a reserved seat, then a session's detail with a
// seat's tooltip and its profile and kick buttons.
#include "GLFrameFixture.h"
#include "LobbyUiFixture.h"

#include "QORCreateSessionDialog.h"
#include "QORReservationDialog.h"
#include "QORSessionDetail.h"

using Brask::Ptr;
using ComponentTest::Pixel;

namespace {

constexpr float kLobbyShrink = 300.0f / 1600.0f;

class LobbyPixels : public ComponentTest::GLFrameFixture<LobbyUiTest::Fixture> {
protected:
    void SetUp() override {
        ComponentTest::GLFrameFixture<LobbyUiTest::Fixture>::SetUp();
        Manager().SetDefaultFont("#sans");
        SignIn(1001, "me");
    }
    void Shoot(const char* file) {
        QOR::Area* root = lobbyScene->GetRootArea();
        root->SetScaleXY(kLobbyShrink, kLobbyShrink);
        Frame(Ptr<QOR::Component>(root));
        BeginFrame(CIwColour(0, 0, 0, 255));
        DrawTree(Ptr<QOR::Component>(root), 0);
        SaveFrame(file);
        root->SetScaleXY(1, 1);
        Frames();
    }
    // The frame's pixel under a component of the scene, near its top left
    // corner (clear of a centred caption).
    static Pixel Under(QOR::Component* component) {
        const CIwFVec2 at = component->GetWorldPos2(CIwFVec2(12, 12));
        return At(int(at.x * kLobbyShrink), int(at.y * kLobbyShrink));
    }
};

void ExpectColour(const Pixel& pixel, int r, int g, int b, const char* what) {
    EXPECT_NEAR(pixel[0], r, 4) << what;
    EXPECT_NEAR(pixel[1], g, 4) << what;
    EXPECT_NEAR(pixel[2], b, 4) << what;
}

} // namespace

TEST_F(LobbyPixels, TheCreateDialogWithAReservedSeatAndADetailWithATooltip) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    ReceiveLists("{sessionID: 501, ownerID: 1001, maxPlayers: 4, sessionName: 'Evening game',"
                 " users: [{userID: 1001, login: me}, {userID: 25, login: ann}],"
                 " slots: [{id: 0, name: north, user_id: 1001}, {id: 1, name: east, user_id: 25},"
                 " {id: 2, name: south}, {id: 3, name: west}]}",
                 "", "");
    OpenLobby();

    // The second seat reserved for bob, picked from the server's answer.
    Tap(lobbyScene->GetNewGameButton());
    QOR::CreateSessionDialog* dialog = lobbyScene->GetCreateDialog();
    ASSERT_TRUE(dialog);
    QOR::UIDropdown* seat = dialog->GetSeatDropdown(1);
    Tap(seat);
    auto reserved = seat->GetList()->GetViews().find(1);
    ASSERT_NE(reserved, seat->GetList()->GetViews().end());
    Tap(reserved->second.get());
    QOR::ReservationDialog* reservation = dialog->GetReservationDialog();
    ASSERT_TRUE(reservation);
    Tap(reservation->GetAutocomplete());
    Type({"bob"});
    Offer({{2002, "bob"}});
    Tap(reservation->GetSubmitButton());
    ASSERT_EQ(std::string(dialog->GetSeatLabel(1)->GetText().c_str()), "bob");
    Shoot("lobby_create_dialog.png");
    ExpectColour(Under(seat), 170, 121, 57, "the reserved seat");
    ExpectColour(Under(dialog->GetSeatDropdown(2)), 73, 109, 137, "an optional seat");
    ExpectColour(Under(dialog->GetSubmitButton()), 128, 21, 21, "Create Game");

    // The dialog goes; ann's seat in the open game shows its tooltip.
    Tap(dialog->GetCloseButton());
    Tap(RowOf(lobbyScene->GetOpenList(), 501));
    QOR::SessionDetail* detail = lobbyScene->GetSessionDetail();
    ASSERT_TRUE(detail);
    TapCorner(detail->GetSeatButton(1));
    ASSERT_TRUE(detail->GetKickButton()->IsVisible());
    Shoot("lobby_detail_tooltip.png");
    ExpectColour(Under(detail->GetKickButton()), 200, 100, 100, "the kick button");
    ExpectColour(Under(detail->GetProfileButton()), 200, 100, 100, "the profile button");
}
