// The game's look and texts of the framework's notices, the completion of
// an achievement by name and the in-game chat's information lines.
#include "VURNGame.h"

#include <algorithm>
#include <vector>

#include "BraskBaseEventManager.h"
#include "BraskVirtualScreen.h"
#include "QORAchievement.h"
#include "QORAchievements.h"
#include "QORFriendList.h"
#include "VURNAchievementPopup.h"
#include "VURNDialog.h"
#include "VURNEndOfGameDialog.h"
#include "VURNFontKeys.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNRateUsDialog.h"

namespace VURN {

namespace {

constexpr int kNoticeMs = 3000;
// Long enough to read a question and answer it.
constexpr int kQuestionMs = 15000;
// Key under which a popup's data carries the session id: AskToGiveUpHeldMoves writes it and
// OnPopupTapped recognises its own question by it.
constexpr const char* kGiveUpHeldMoves = "giveUpHeldMoves";
constexpr int kVersionNoticeMs = 10000;
constexpr int kAchievementMs = 5000;
constexpr int kDebugPacts = 20;
constexpr int kDebugWonders = 7;

// escapeHTML changes the string it is called on, so the work is done on a copy and the caller's
// text stays as it was.
Brask::String Escaped(const Brask::String& text) {
    Brask::String copy(text);
    copy.escapeHTML();
    return copy;
}

// A vertical stretch of the screen with top at or above bottom, y growing downwards. BandOf sorts
// the two ends, and the overlap test in PopupCentreY relies on that order.
struct Band {
    float top;
    float bottom;
};

// From its top left corner to its bottom right one, whatever its pivot.
Band BandOf(QOR::Component& part) {
    const CIwFVec2 a = part.GetWorldPosCenter2(CIwFVec2(0, 0));
    const CIwFVec2 b = part.GetWorldPosCenter2(CIwFVec2(part.GetWidth(), part.GetHeight()));
    return {std::min(a.y, b.y), std::max(a.y, b.y)};
}

// The titles of the dialogs shown on the board, the results' own title
// among them.
std::vector<Band> DialogTitles() {
    std::vector<Band> titles;
    GameScene* scene = GetVURNScene();
    if (!scene)
        return titles;
    for (const Brask::Ptr<Dialog>& dialog : scene->GetShownDialogs()) {
        if (!dialog || !dialog->IsShown())
            continue;
        if (QOR::Area* bar = dialog->GetTitleBar(); bar && bar->IsVisible())
            titles.push_back(BandOf(*bar));
        // The results dialog has a title label of its own, which the title bar test does not
        // cover, so it adds a band of its own.
        if (dialog->Is(EndOfGameDialog::CLASS_NAME))
            if (Label* title = static_cast<EndOfGameDialog*>(dialog.get())->GetTitleLabel())
                titles.push_back(BandOf(*title));
    }
    return titles;
}

} // namespace

// Gives the y at which a popup's centre should lie so that it hides no dialog title. The wanted
// place is kept if it is free, then the bottom edge is tried; if that is covered too, the wanted
// place stands.
float Game::PopupCentreY(const QOR::Component& popup, float placedY) {
    const std::vector<Band> titles = DialogTitles();
    if (titles.empty())
        return placedY;
    // The popup's height as drawn: its width's scale is the interface's,
    // its height's grows into it.
    const float half = popup.GetHeight() * popup.GetScaleX() * 0.5f;
    const auto clear = [&](float y) {
        for (const Band& title : titles)
            if (y - half < title.bottom && y + half > title.top)
                return false;
        return true;
    };
    if (clear(placedY))
        return placedY;
    const Brask::VirtualScreen* screen = GetVirtualScreen();
    // Leaves 5 units below the popup: on a canvas 1000 high with half 50, the centre goes to 945.
    // Without a screen this is the wanted place again, which has just failed, so the function
    // returns it unchanged.
    const float bottom = screen ? float(int(screen->canvasHeight)) - half - 5 : placedY;
    return clear(bottom) ? bottom : placedY;
}

// The text is passed on as it is, so names and other outside texts must be escaped by the caller,
// as ShowCommonNotice and ServerDetail do.
void Game::ShowPopupNotification(const Brask::String& text, int durationMs) {
    CreateAndShowPopup(text, "common/MessageWindow.png", "", durationMs, "", true, FontKeys::kTitle, 50, nullptr);
}

// The base of most one-name notices here: the argument is escaped and put into the common text of
// that key. Before the common texts are there, no notice is shown.
void Game::ShowCommonNotice(const char* key, const Brask::String& argument, int durationMs) {
    Brask::Ptr<QOR::StringManager> texts = GetCommonTexts();
    if (!texts)
        return;
    ShowPopupNotification(texts->Msg(key, Escaped(argument)), durationMs);
}

void Game::CreateAndShowTurnStartPopup(const Brask::String& sessionName, const Brask::SessionId&) {
    ShowCommonNotice("notify_your_turn_started", sessionName, kNoticeMs);
}

void Game::AskToGiveUpHeldMoves(const QOR::HeldMoves::Entry& entry) {
    Brask::Ptr<QOR::StringManager> texts = GetCommonTexts();
    if (!texts)
        return;
    Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
    // The session id travels with the popup, so the tap is matched to the right session even if
    // another question or notice appears in between.
    data->Set(kGiveUpHeldMoves, entry.sessionId.id);
    CreateAndShowPopup(texts->Msg("held_moves_refused", Escaped(entry.sessionName)), "common/MessageWindow.png", "",
                       kQuestionMs, "", true, FontKeys::kTitle, 50, data.get());
}

// Tapping is the consent to give up the moves; a popup left to run out gives no answer here.
// Popups without data, or without this key, are ignored.
void Game::OnPopupTapped(Brask::Config* data) {
    if (data && data->IsMap() && data->AsMapping().HasScalar(kGiveUpHeldMoves))
        GetHeldMoves().Answer(Brask::SessionId(data->AsMapping().GetValueAsInt(kGiveUpHeldMoves, -1)), true);
}

void Game::CreateAndShowFriendReqPopup(const Brask::String& login) {
    ShowCommonNotice("notify_friend_request", login, kNoticeMs);
}

void Game::CreateAndShowUserNotFoundPopup(const Brask::String& login) {
    ShowCommonNotice("notify_no_such_player", login, kNoticeMs);
}

void Game::CreateAndShowRemoveFriendPopup(const Brask::String& login) {
    ShowCommonNotice("notify_friend_remove", login, kNoticeMs);
}

void Game::CreateAndShowIgnoreUserPopup(const Brask::String& login) {
    ShowCommonNotice("ignore_popup", login, kNoticeMs);
}

void Game::CreateAndShowUnignoreUserPopup(const Brask::String& login) {
    ShowCommonNotice("unignore_popup", login, kNoticeMs);
}

// Names two players, so it cannot go through ShowCommonNotice, which takes one argument; each name
// is escaped separately.
void Game::CreateAndShowLiveJoinPopup(const Brask::String& first, const Brask::String& second, bool) {
    Brask::Ptr<QOR::StringManager> texts = GetCommonTexts();
    if (texts)
        ShowPopupNotification(texts->Msg("live_session_join", Escaped(first), Escaped(second)), kNoticeMs);
}

void Game::CreateAndShowliveFullPopup(const Brask::String&, const Brask::String& second, bool automatic) {
    ShowCommonNotice(automatic ? "live_session_join_full_auto" : "live_session_join_full", second, kNoticeMs);
}

void Game::CreateAndShowWrongVersionPopup() {
    Brask::Ptr<QOR::StringManager> texts = GetCommonTexts();
    if (texts)
        ShowPopupNotification(texts->GetText("err_connection_old_version"), kVersionNoticeMs);
}

void Game::CreateAndShowConnectionFailedPopup(const Brask::String& reason) {
    // The wording is fixed and not taken from the common texts, so this notice can appear even
    // when they are not loaded.
    ShowPopupNotification("Connection failed!\n" + Escaped(reason), kVersionNoticeMs);
}

void Game::AchievementDone(Brask::String name) {
    Brask::Ptr<QOR::Achievements> store = GetAchievements();
    QOR::Achievement* achievement = store ? store->GetAchievement(name.c_str()) : nullptr;
    // An unknown name and an achievement already completed are both passed over, so callers may
    // report the same event repeatedly.
    if (achievement && !achievement->IsCompleted())
        achievement->AchieveObjective();
}

void Game::ShowAchievementPopup(QOR::Achievement* achievement) {
    if (!achievement)
        return;
    ShowPopup(Brask::Ptr<QOR::Component>(new AchievementPopup(*achievement)), kAchievementMs, "", nullptr);
}

// Each press does one step on this device's progress; nothing is sent.
void Game::DebugAchievementStep() {
    Brask::Ptr<QOR::Achievements> store = GetAchievements();
    if (!store)
        return;
    QOR::Achievement* modes = store->GetAchievement("win_game_modes");
    QOR::Achievement* pacts = store->GetAchievement("n_pacts");
    QOR::Achievement* triplet = store->GetAchievement("triplet_britain");
    QOR::Achievement* wonders = store->GetAchievement("feat_game_wonders");
    // The chain takes the first achievement that exists and is not completed, so each one must be
    // finished before presses reach the next.
    if (modes && !modes->IsCompleted()) {
        // Two different objectives are needed in turn: the first press, with none recorded yet,
        // achieves "digital", a later one "tabletop".
        modes->AchieveObjective(Brask::String(modes->GetObjectives().empty() ? "digital" : "tabletop"));
    } else if (pacts && !pacts->IsCompleted()) {
        pacts->AchieveObjectives(kDebugPacts);
    } else if (triplet && !triplet->IsCompleted()) {
        // One more than the best so far, so that each press moves on: a best of 2 makes an attempt
        // of 3.
        triplet->SetObjectivesAttempt((int)triplet->GetBestProgress() + 1);
    } else if (wonders && !wonders->IsCompleted()) {
        wonders->AchieveObjectives(kDebugWonders);
    }
}

void Game::AddInfoTextToIngameChat(const Brask::String& text) {
    if (!friendList)
        return;
    // With nothing queued the line carries 0, which the chat puts after its
    // last line.
    long long seconds = 0;
    Brask::Ptr<GameSession> session = GetVURNGameSession();
    Brask::BaseEventManager* events = session ? session->GetEventManager() : nullptr;
    if (Brask::Ptr<Brask::BaseEvent> front = events ? events->GetEventFromStack() : nullptr)
        seconds = (long long)(front->GetTimestamp() / 1000);
    friendList->AddGameChatInfoText(text, seconds);
}

// Returns the dialog set up but not shown; that is left to the caller. With removeOnClose set, a
// closed dialog is not kept for reuse, so each showing needs a new one from here.
Brask::Ptr<RateUsDialog> Game::CreateRateUsDialog() {
    Brask::Ptr<RateUsDialog> dialog(new RateUsDialog());
    dialog->SetBackdrop(0, 0, 0, 120, true);
    dialog->SetUnmovableAndCentered();
    dialog->SetSize(900, 750);
    dialog->removeOnClose = true;
    return dialog;
}

} // namespace VURN
