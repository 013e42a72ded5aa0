// The lobby's notices and the seat reservation dialog in the game's look:
// the time-out notice the lobby opens when the server gave a game of the
// player to a computer, the reservation dialog's confirm rule, layout and
// frame layer, and the way back to the menu when another device signs in.
#include "GameLobbyWorld.h"

#include "BraskNetClientStatus.h"
#include "BraskNetMessageConfig.h"
#include "QORAutocompleteLoginResponseMsg.h"
#include "QORBMLabel.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "QORUIWindow.h"
#include "VURNReservationDialog.h"
#include "VURNTextNotif.h"

#include <gtest/gtest.h>

namespace GameLobbyTest {

namespace {

// Each test opens the lobby through the shared world, changes one thing from outside (a flag in
// the lobby's data, an error given to the game, a server answer) and checks what the player would
// meet. Where the interface needs time to react, frames are run between the change and the check.
// Nothing is drawn to pixels here: positions, texts, layers and states are read from the
// components themselves.
class LobbyNotices : public World {};

} // namespace

TEST_F(LobbyNotices, TheTimeoutNoticeTakesHalfTheSceneInLargeTypeAndClosesOnATap) {
    VURN::MultiplayerLobbyV2& scene = Open();
    // The flag is set only once the lobby is open, so the notice has to come out of the frames
    // that follow and not out of the opening.
    data->SetReplacedByComputer(true);
    Frames(30);
    auto* notice = dynamic_cast<VURN::VURNTextNotif*>(scene.GetTimeoutNotif());
    ASSERT_NE(nullptr, notice);
    ASSERT_TRUE(notice->IsShown());
    // Half the scene each way is the notice's expected size; the message keeps 100 units free on
    // every side, hence w - 200 and h - 200 below.
    const float w = scene.GetRootArea()->GetWidth() / 2, h = scene.GetRootArea()->GetHeight() / 2;
    QOR::UITextArea* message = notice->GetMessage();
    EXPECT_EQ(std::string(message->GetText().c_str()),
              game->GetCommonTexts()->GetText("lobby_timeout_session_info").c_str());
    EXPECT_FLOAT_EQ(message->GetX(), 100);
    EXPECT_FLOAT_EQ(message->GetY(), 100);
    EXPECT_FLOAT_EQ(message->GetWidth(), w - 200);
    EXPECT_FLOAT_EQ(message->GetHeight(), h - 200);
    EXPECT_EQ(message->GetTextLabel()->GetFontSize2Scale(), 50);
    EXPECT_EQ(notice->GetPanel()->GetBgType(), QOR::Area::Bg9Patch);
    TapOn(message);
    Frames(30);
    EXPECT_FALSE(notice->IsShown()) << "a tap closes it";
}

// The game object knows the lobby by its class name; the game's lobby
// answers for the framework's.
TEST_F(LobbyNotices, ALoginOnAnotherDeviceTakesThePlayerFromTheLobbyToTheMenu) {
    Open();
    // Without this check a scene change already pending would let the last expectation pass for
    // nothing.
    ASSERT_EQ(VURN::Game::CST_NONE, game->GetPendingSceneChange());
    game->HandleGenericError(Brask::NetClientStatus(Brask::NetClientStatus::FAILED_DISCONNECTED_BY_ANOTHER_CLIENT, ""));
    EXPECT_EQ(VURN::Game::CST_MAIN_MENU, game->GetPendingSceneChange());
}

TEST_F(LobbyNotices, TheReservationDialogConfirmsOnlyAPickedLoginAndDrawsItsFrameAboveItsHolder) {
    VURN::MultiplayerLobbyV2& scene = Open();
    Brask::Ptr<VURN::VURNReservationDialog> dialog(new VURN::VURNReservationDialog(kMe));
    dialog->InitUI();
    dialog->SetSize(1000, 600);
    Brask::Ptr<QOR::Area> holder(new QOR::Area());
    // The holder gets a layer of its own so that the panel's can be told from it: 5 here, 6
    // expected once the dialog is open.
    holder->SetDrawLayer(5);
    scene.GetRootArea()->Add(Brask::RefCountedPtr<QOR::Component>(holder.get()));
    holder->Add(Brask::RefCountedPtr<QOR::Component>(dialog.get()));
    dialog->OpenWindow(false);
    Frames(10);
    EXPECT_EQ(dialog->GetPanel()->GetDrawLayer(-999), 6) << "one layer above what holds it";

    struct Place {
        const char* name;
        QOR::Component* part;
        float left, top, width, height;
    };
    // Places within the 1000 x 600 dialog: the login field and the confirm button both end at 925
    // (75 + 850 and 525 + 400), 75 short of the right edge.
    const Place places[] = {
        {"close", dialog->GetCloseButton(), 880, 20, 100, 100},
        {"login", dialog->GetAutocomplete(), 75, 210, 850, 100},
        {"confirm", dialog->GetSubmitButton(), 525, 425, 400, 100},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_FLOAT_EQ(place.part->GetLeft(), place.left);
        EXPECT_FLOAT_EQ(place.part->GetTop(), place.top);
        EXPECT_FLOAT_EQ(place.part->GetWidth(), place.width);
        EXPECT_FLOAT_EQ(place.part->GetHeight(), place.height);
    }
    EXPECT_EQ(std::string(dialog->GetSubmitButton()->GetText().c_str()),
              game->GetStringManager("lobbyStrings")->GetText("reservation_confirm").c_str());

    QOR::UserFindAutocomplete* login = dialog->GetAutocomplete();
    EXPECT_FALSE(dialog->GetSubmitButton()->IsEnabled());
    TapOn(login);
    // The two numbers after the text follow its length, 3 for "bob" and 4 for "bobb" further down.
    login->SetTextInternal("bob", 3, 3, -1, -1, true, false, false);
    QOR::AutocompleteLoginResponseMessage answer;
    answer.SetLogins({{2002, "bob"}, {2003, "bobby"}});
    Brask::Ptr<Brask::NetMessageConfig> wrapped(new Brask::NetMessageConfig());
    // The answer goes straight to the net client's listeners under its class name as message ID,
    // so no server has to reply.
    wrapped->SetMessageID(answer.GetQORClassName());
    wrapped->SetData(answer.CreateDataConfig(350).get());
    game->GetNetClient()->GetMessages().InvokeListeners(*wrapped);
    Frames(5);
    ASSERT_TRUE(dialog->GetSubmitButton()->IsEnabled()) << "the typed login was offered and picked";
    // "bobb" begins the offered "bobby" but equals neither login, so a mere beginning must not
    // count as a pick.
    login->SetTextInternal("bobb", 4, 4, -1, -1, true, false, false);
    EXPECT_FALSE(dialog->GetSubmitButton()->IsEnabled()) << "typing again withdraws the pick";
}

} // namespace GameLobbyTest
