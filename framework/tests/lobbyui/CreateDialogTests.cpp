// The create-session dialog opened by "New Game" on the real lobby scene:
// the settings it writes, the speed lists, the seat reservations through
// the reservation dialog and its login search, and the back button.
#include "LobbyUiFixture.h"

#include "QORAutocompleteLoginResponseMsg.h"
#include "QORCreateSessionDialog.h"
#include "QORReservationDialog.h"

using Brask::Ptr;
using QOR::CreateSessionDialog;
using QOR::UIDropdown;

namespace {

class CreateDialog : public LobbyUiTest::Fixture {
protected:
    void SetUp() override {
        LobbyUiTest::Fixture::SetUp();
        SignIn(1001, "me");
        ReceiveLists("", "", "");
        OpenLobby();
        Tap(lobbyScene->GetNewGameButton());
        dialog = lobbyScene->GetCreateDialog();
        ASSERT_TRUE(dialog && dialog->IsShown());
    }
    // Opens the dropdown and taps its item.
    void Choose(UIDropdown* dropdown, int item) {
        ASSERT_TRUE(dropdown);
        Tap(dropdown);
        ASSERT_TRUE(dropdown->IsOpened());
        auto row = dropdown->GetList()->GetViews().find(item);
        ASSERT_NE(row, dropdown->GetList()->GetViews().end()) << item;
        Tap(row->second.get());
        EXPECT_FALSE(dropdown->IsOpened());
    }
    static std::vector<std::string> Names(UIDropdown* dropdown) {
        std::vector<std::string> names;
        auto* adapter = static_cast<QOR::UIBigPreviewDropdown*>(dropdown->GetAdapter());
        for (int i = 0; adapter && i < adapter->GetCount(); ++i)
            names.push_back(adapter->GetItem(i).shortName.c_str());
        return names;
    }
    static std::string Selected(UIDropdown* dropdown) {
        auto* adapter = static_cast<QOR::UIBigPreviewDropdown*>(dropdown->GetAdapter());
        return adapter->GetItem(dropdown->GetList()->GetSelectedIndex()).shortName.c_str();
    }
    // "Create Game", then the settings of the session the lobby sent.
    Brask::ConfigMapping& Create() {
        Game().sent.clear();
        Tap(dialog->GetSubmitButton());
        EXPECT_EQ(Game().Count(QOR::LobbyCreateSessionRequest::CLASS_NAME), 1u);
        static Brask::ConfigMapping none;
        QOR::MultiplayerSession* session = dialog->GetSession();
        return session && session->GetSettings() ? *session->GetSettings() : none;
    }
    // Picks "Reserved" for a seat and confirms the login the server offers.
    void Reserve(int seat, int reservedItem, const char* login, int userId) {
        Choose(dialog->GetSeatDropdown(seat), reservedItem);
        QOR::ReservationDialog* reservation = dialog->GetReservationDialog();
        ASSERT_TRUE(reservation && reservation->IsShown());
        EXPECT_FALSE(reservation->GetSubmitButton()->IsEnabled());
        Tap(reservation->GetAutocomplete());
        Type({login});
        QOR::AutocompleteLoginResponseMessage answer;
        answer.SetLogins({{userId, login}, {userId + 1, std::string(login).append("by").c_str()}});
        Ptr<Brask::NetMessageConfig> wrapped(new Brask::NetMessageConfig());
        wrapped->SetMessageID(answer.GetQORClassName());
        wrapped->SetData(answer.CreateDataConfig(350).get());
        game->GetNetClient()->GetMessages().InvokeListeners(*wrapped);
        Frames();
        ASSERT_TRUE(reservation->GetSubmitButton()->IsEnabled()) << "the typed login was offered and picked";
        Tap(reservation->GetSubmitButton());
    }
    void BackKey() {
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent key{s3eKeyBack, pressed};
            game->HandleKeyboardEvent(&key);
        }
        Frames(25);
    }

    CreateSessionDialog* dialog = nullptr;
};

} // namespace

TEST_F(CreateDialog, TheUntouchedDialogCreatesALiveGameForTwoToFour) {
    EXPECT_EQ(std::string(dialog->GetNameInput()->GetText().c_str()), "me's game");
    Brask::ConfigMapping& settings = Create();
    EXPECT_EQ(std::string(dialog->GetSession()->GetName().c_str()), "me's game");
    EXPECT_EQ(settings.GetValueAsInt("speed", -1), 2);
    EXPECT_TRUE(settings.GetValueAsBool("is_live", false));
    EXPECT_TRUE(dialog->GetSession()->IsLive());
    const char* seats[] = {"required", "required", "optional", "optional"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::string(settings.GetValueAsString(("user_" + std::to_string(i + 1)).c_str(), "").c_str()),
                  seats[i]);
    EXPECT_EQ(settings.GetValueAsInt("required_players", -1), 2);
    EXPECT_EQ(settings.GetValueAsInt("maxPlayers", -1), 4);
    EXPECT_EQ(dialog->GetSession()->GetMaxPlayers(), 4);
    EXPECT_TRUE(dialog->GetSession()->GetReservations().empty());
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(CreateDialog, ChoosingTurnsOrLiveRebuildsTheSpeeds) {
    Choose(dialog->GetSynchroDropdown(), 1);
    EXPECT_EQ(Names(dialog->GetSpeedDropdown()),
              (std::vector<std::string>{"SuperFast", "Fast", "Slow Fast", "Normal", "Relax", "Unlimited"}));
    EXPECT_EQ(Selected(dialog->GetSpeedDropdown()), "Slow Fast");
    Choose(dialog->GetSynchroDropdown(), 0);
    EXPECT_EQ(Names(dialog->GetSpeedDropdown()),
              (std::vector<std::string>{"SuperFastLive", "FastLive", "NormalLive", "RelaxLive"}));
    EXPECT_EQ(Selected(dialog->GetSpeedDropdown()), "NormalLive");
}

TEST_F(CreateDialog, TheSeatKeysCountOnlyTheSeatsThatAreNotClosed) {
    struct Case {
        int seat3, seat4; // items: 0 required, 1 optional, 3 closed
        std::vector<std::string> keys;
        int required, max;
    };
    const Case cases[] = {
        {3, 1, {"required", "required", "optional"}, 2, 3},
        {0, 0, {"required", "required", "required", "required"}, 4, 4},
    };
    for (const Case& c : cases) {
        if (&c != cases) {
            Tap(lobbyScene->GetNewGameButton());
            dialog = lobbyScene->GetCreateDialog();
        }
        Choose(dialog->GetSeatDropdown(2), c.seat3);
        Choose(dialog->GetSeatDropdown(3), c.seat4);
        Brask::ConfigMapping& settings = Create();
        std::vector<std::string> keys;
        for (int n = 1; settings.HasKey(("user_" + std::to_string(n)).c_str()); ++n)
            keys.push_back(settings.GetValueAsString(("user_" + std::to_string(n)).c_str(), "").c_str());
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(settings.GetValueAsInt("required_players", -1), c.required);
        EXPECT_EQ(settings.GetValueAsInt("maxPlayers", -1), c.max);
    }
}

TEST_F(CreateDialog, ALoginIsReservedForOneSeatOnly) {
    Reserve(1, 1, "bob", 2002);
    EXPECT_EQ(std::string(dialog->GetSeatLabel(1)->GetText().c_str()), "bob");
    EXPECT_EQ(dialog->GetSeatDropdown(1)->GetList()->GetSelectedIndex(), 1);

    Reserve(2, 2, "bob", 2002);
    EXPECT_EQ(dialog->GetSeatDropdown(2)->GetList()->GetSelectedIndex(), 1) << "back on Optional";
    EXPECT_TRUE(dialog->GetSeatLabel(2)->GetText().isEmpty());

    Brask::ConfigMapping& settings = Create();
    EXPECT_EQ(settings.GetValueAsInt("required_players", -1), 2);
    const auto& reservations = dialog->GetSession()->GetReservations();
    ASSERT_EQ(reservations.size(), 1u);
    EXPECT_EQ(reservations.begin()->first, 2002);
    EXPECT_EQ(std::string(reservations.begin()->second.login.c_str()), "bob");
    EXPECT_EQ(reservations.begin()->second.slotId, -1);
}

TEST_F(CreateDialog, BackClosesTheReservationThenAListThenTheDialog) {
    Choose(dialog->GetSeatDropdown(2), 2);
    ASSERT_TRUE(dialog->GetReservationDialog() && dialog->GetReservationDialog()->IsShown());
    BackKey();
    EXPECT_FALSE(dialog->GetReservationDialog());
    EXPECT_TRUE(dialog->IsShown());

    Tap(dialog->GetSpeedDropdown());
    ASSERT_TRUE(dialog->GetSpeedDropdown()->IsOpened());
    BackKey();
    EXPECT_FALSE(dialog->GetSpeedDropdown()->IsOpened());
    EXPECT_TRUE(dialog->IsShown());

    BackKey();
    EXPECT_FALSE(dialog->IsShown()) << "the lobby closes the dialog";
}
