#pragma once
// The game's lobby world with what the create dialog and the detail need:
// opening "New Game" by a click, choosing a dropdown entry by clicks on the
// dropdown and its list, the remembered-choices file of the profile "ann",
// the back key, and sessions of the server's lists shown in the detail.
#include "GameLobbyWorld.h"

#include "BraskFile.h"
#include "BraskUtilsData.h"
#include "QORMultiplayerSession.h"
#include "QORProfile.h"
#include "QORSessionAdapter.h"
#include "VURNCreateVURNSessionDialog.h"
#include "VURNSessionDetail.h"
#include "s3eKeyboard.h"

#include <string>

namespace CreateSessionTest {

class World : public GameLobbyTest::World {
protected:
    void SetUp() override {
        GameLobbyTest::World::SetUp();
        Brask::File::fileDelete(SavePath().c_str());
    }
    void TearDown() override {
        Brask::File::fileDelete(SavePath().c_str());
        GameLobbyTest::World::TearDown();
    }

    static std::string SavePath() {
        return (QOR::Profile::GetProfileDirectory("ann") + VURN::CreateVURNSessionDialog::kSaveFileName).c_str();
    }
    static void WriteSaved(const std::string& text) {
        Brask::Utils::CreateDirectories(SavePath().c_str());
        ASSERT_TRUE(Brask::File::saveAtomically(SavePath().c_str(), text.data(), int(text.size())));
    }

    // The lobby, then "New Game" clicked; the player has this rank.
    VURN::CreateVURNSessionDialog& OpenDialog(int rank = 1) {
        me->rank = rank;
        VURN::MultiplayerLobbyV2& scene = Open();
        ReceiveLists("", "");
        Frames(5);
        TapOn(scene.GetNewGameButton());
        Frames(10);
        auto* dialog = dynamic_cast<VURN::CreateVURNSessionDialog*>(scene.GetCreateDialog());
        EXPECT_NE(nullptr, dialog) << "New Game opens the game's dialog";
        return *dialog;
    }
    // A click on the dropdown, then on the entry in its opened list.
    void Choose(QOR::UIDropdown* dropdown, int entry) {
        TapOn(dropdown);
        Frames(10);
        ASSERT_TRUE(dropdown->IsOpened()) << "the click opens the list";
        QOR::Component* row = Row(dropdown->GetList(), entry);
        ASSERT_NE(nullptr, row) << "entry " << entry << " is shown";
        TapOn(row);
        Frames(10);
    }
    static int Selected(QOR::UIDropdown* dropdown) { return dropdown->GetList()->GetSelectedIndex(); }
    static std::string SelectedName(QOR::UIDropdown* dropdown) {
        auto* adapter = static_cast<QOR::UIBigPreviewDropdown*>(dropdown->GetAdapter());
        return adapter->GetItem(Selected(dropdown)).shortName.c_str();
    }
    // The device's back key, pressed and released.
    void PressBack() {
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent key{126, pressed};
            game->HandleKeyboardEvent(&key);
        }
        Frames(20);
    }
    // A running live game in which this device's player has a seat.
    static std::string MyLiveGame(int id) {
        return "{sessionID: " + std::to_string(id) + ", sessionName: 'My live', ownerID: 11, maxPlayers: 2, state: 1,"
               " is_live: true, settings: {speed: liveStandard},"
               " users: [{userID: 11, login: bob}, {userID: 1001, login: me}]}";
    }
    // An open game of ann7 with one free seat, as the lobby lists it; with
    // `seats` the server also names the seats.
    static std::string AnnsGame(int id, bool live, bool seats = false) {
        return "{sessionID: " + std::to_string(id) + ", sessionName: 'Game of ann7', ownerID: 12, maxPlayers: 2,"
               " state: 0, is_live: " + (live ? "true" : "false") + ", settings: {speed: " +
               (live ? "liveRelaxed" : "asyncFaster") + "}, users: [{userID: 12, login: ann7}]" +
               (seats ? ", slots: [{id: 0, name: a, user_id: 12}, {id: 1, name: b}]" : "") + "}";
    }
    // The detail of the session, opened by a click on its row of the list;
    // none (a failure) without a row of it.
    VURN::VURNSessionDetail* OpenDetail(QOR::UIScrollList* list, int sessionId) {
        if (QOR::Component* row = RowOf(list, sessionId)) {
            // Near the card's corner: its seats take taps of their own.
            const CIwFVec2 at = row->GetWorldPos2(CIwFVec2(15, row->GetHeight() / 2));
            Tap(at.x, at.y);
            Frames(10);
            return dynamic_cast<VURN::VURNSessionDetail*>(lobby->GetSessionDetail());
        }
        ADD_FAILURE() << "no row of session " << sessionId;
        return nullptr;
    }
    // The lobby with these lists, the session's detail opened by a click.
    VURN::VURNSessionDetail* OpenListedDetail(const std::string& open, const std::string& running, int sessionId) {
        ReceiveLists(open, running);
        VURN::MultiplayerLobbyV2& scene = Open();
        ReceiveLists(open, running);
        Frames(5);
        return OpenDetail(RowOf(scene.GetOpenList(), sessionId) ? scene.GetOpenList() : scene.GetRunningList(),
                          sessionId);
    }
    static QOR::Component* RowOf(QOR::UIScrollList* list, int sessionId) {
        auto* adapter = static_cast<QOR::SessionAdapter*>(list->GetAdapter());
        for (const auto& [index, view] : list->GetViews()) {
            QOR::MultiplayerSession* session = adapter ? adapter->GetSessionOn(index) : nullptr;
            if (session && session->GetSessionId().id == sessionId)
                return view.get();
        }
        return nullptr;
    }
    std::string Common(const char* key) const { return game->GetCommonTexts()->GetText(key).c_str(); }
    std::string LobbyText(const char* key) const { return game->GetStringManager("lobbyStrings")->GetText(key).c_str(); }
};

} // namespace CreateSessionTest
