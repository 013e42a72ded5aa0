// The lobby's session detail, create dialog and hints: the three factory
// hooks and the hint operations.
#include "QORCreateSessionDialog.h"
#include "QORGame.h"
#include "QORLobbyData.h"
#include "QORMultiplayerLobbyV2.h"
#include "QOROnlineMultiplayerHelp.h"
#include "QORProfile.h"
#include "QORSessionDetail.h"
#include "QORUITextButton.h"

namespace QOR {

namespace {

// None without a game or an active profile; the hint methods check for it before they read the
// gender.
Brask::Ptr<Profile> LobbyHintProfile() {
    Game* game = GetQORGame();
    return game ? game->GetActiveProfile() : nullptr;
}

bool LobbyNetConnected() {
    Brask::BaseGame* game = Brask::GetGame();
    return game && game->GetNetClient() && game->GetNetClient()->IsConnected();
}

// The session owner's account among its users, none when he is not in it.
const Brask::OnlineAccount* HintOwnerAccount(const MultiplayerSession& session) {
    // The local reference ends with the return, so the raw pointer is good only while the session
    // still lists this user. The callers use it at once and do not keep it.
    const Brask::Ptr<LobbyOnlineAccount> owner = session.GetOnlineUserByID(session.GetOwnerId());
    return owner ? owner->account.get() : nullptr;
}

Brask::Gender HintGenderOf(const Brask::OnlineAccount* account) {
    return account ? Brask::Gender(account->gender) : Brask::GENDER_UNKNOWN;
}

Brask::String HintLoginOf(const Brask::OnlineAccount* account) { return account ? account->login : Brask::String(); }

} // namespace

// The dialog takes three quarters of the root each way: 750 by 450 on a root of 1000 by 600.
// Without a root area no size is set here.
CreateSessionDialog* MultiplayerLobbyV2::CreateCreateDialog() {
    CreateSessionDialog* dialog = new CreateSessionDialog(lobbyData.get(), this, 4);
    dialog->SetBackdrop(0, 0, 0, 120, true);
    if (Area* root = GetRootArea())
        dialog->SetSize(0.75f * root->GetWidth(), 0.75f * root->GetHeight());
    dialog->SetUnmovableAndCentered();
    return dialog;
}

SessionDetail* MultiplayerLobbyV2::CreateSessionDetail(MultiplayerSession* session) {
    return new SessionDetail(this, lobbyData.get(), session);
}

// The framework shows no hints; a game that wants them returns a help.
OnlineMultiplayerHelp* MultiplayerLobbyV2::CreateOnlineMultiplayerHelp() { return nullptr; }

// Two independent steps: a greeting that depends on the connection, then a hint on starting the
// shown session. Connected but without a profile the method ends before both; offline needs no
// profile, since that greeting passes no gender.
void MultiplayerLobbyV2::OnLobbyEnterHints() {
    if (!help)
        return;
    const Brask::Ptr<Profile> profile = LobbyHintProfile();
    if (LobbyNetConnected()) {
        if (!profile)
            return;
        const Brask::Gender gender = Brask::Gender(profile->gender);
        help->ShowHint("first_enter", 400, gender);
        // Follows the greeting when the player has running sessions; one waiting turn is enough
        // for the on-turn text.
        if (lobbyData && !lobbyData->GetRunningSessions().empty()) {
            if (lobbyData->GetMyTurnsCount(-1) >= 1)
                help->ShowHint("runnins_session_on_turn", 1000, gender);
            else
                help->ShowHint("runnins_session_not_on_turn", 1000);
        }
    } else {
        help->ShowHint("first_enter_offline", 500);
    }
    MultiplayerSession* session = ShownSession();
    // The hint is for the owner, and just while the start button can be seen. A lobby may lack a
    // detail or its button, so both are tested before use.
    if (session && sessionDetail && sessionDetail->IsVisible() && session->GetOwnerId() == OnlineUserID() &&
        sessionDetail->GetStartButton() && sessionDetail->GetStartButton()->IsVisible())
        help->ShowHint(session->IsLive() ? "able_to_start_rt" : "able_to_start_tb", 500);
}

Brask::String MultiplayerLobbyV2::GetOneLiveGameText() const {
    return "You already have a seat in a live game. You can play only one live game at a time.";
}

void MultiplayerLobbyV2::OnCreateSessionShown() {
    if (help)
        help->ShowHint("new_game", 500);
}

// Takes the session from the detail, not from an argument, so the detail must still show the
// joined session when this is called. An owner who is not among the users counts as offline, with
// an empty login and unknown gender.
void MultiplayerLobbyV2::OnSessionJoin() {
    const Brask::Ptr<Profile> profile = LobbyHintProfile();
    MultiplayerSession* session = sessionDetail ? sessionDetail->GetSession() : nullptr;
    if (!help || !profile || !session)
        return;
    const Brask::OnlineAccount* owner = HintOwnerAccount(*session);
    help->ShowJoinSessionHint(session->IsLive(),
                              owner ? Brask::BraskOnlineState::OnlineState(owner->onlineState)
                                    : Brask::BraskOnlineState::OFFLINE,
                              HintLoginOf(owner), Brask::Gender(profile->gender), HintGenderOf(owner));
}

// Call it once the detail is built and its buttons are set, because the visibility of the join
// button is part of the answer.
void MultiplayerLobbyV2::OnPutSessionOnDetail() {
    const Brask::Ptr<Profile> profile = LobbyHintProfile();
    MultiplayerSession* session = sessionDetail ? sessionDetail->GetSession() : nullptr;
    if (!help || !profile || !session)
        return;
    const Brask::OnlineAccount* owner = HintOwnerAccount(*session);
    const Brask::Ptr<Brask::ConfigMapping> settings = session->GetSettings();
    UITextButton* join = sessionDetail->GetJoinButton();
    // A missing join button counts the same as a hidden one. For the mission flag the presence of
    // the key decides, not its value.
    help->ShowOpenSessionHint(true, session->GetOwnerId() == OnlineUserID(), session->HasOnlineUser(OnlineUserID()),
                              !(join && join->IsVisible()), session->IsLive(),
                              lobbyData && lobbyData->IsOnlineUserInLiveGame(),
                              settings && settings->HasKey("multiplayermission"),
                              HintLoginOf(owner), Brask::Gender(profile->gender), HintGenderOf(owner));
}

} // namespace QOR
