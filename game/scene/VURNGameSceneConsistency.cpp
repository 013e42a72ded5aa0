// The watch over the agreement between the board and the rules: the hands
// shown against the rules' hands, and the inconsistencies the rules counted
// while they applied events. Online a failure is reported to the makers and
// the game reloaded once; a failure that survives the reload locks the
// session and covers the board with the error label and the bug-report
// button. Offline nothing is sent: the label and the button show at once.
#include "VURNGameScene.h"

#include "BraskHttpManager.h"
#include "BraskHttpRequest.h"
#include "QORLockSessionRequestMessage.h"
#include "VURNButtonRound.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "s3eDebug.h"

#include <algorithm>
#include <set>

namespace VURN {

namespace {

// The top layer; the button, added after the label, takes its own taps.
constexpr int kErrorLayer = 7;
constexpr float kErrorWidth = 1400;
constexpr float kErrorHeight = 360;
constexpr float kReportButtonWidth = 520;

// Sessions this process has reloaded once. The list file may fail to save;
// this keeps a persistent failure from reloading the game forever.
std::set<int>& ReloadedThisRun() {
    static std::set<int> ids;
    return ids;
}

// An https address with a host.
bool IsHttps(const Brask::String& url) {
    return url.compare("https://", 8) && url.getLength() > 8 && url[8] != '/';
}

} // namespace

void GameScene::CheckForConsistency() {
    GameSession* session = Session();
    if (!session || session->IsLoading())
        return;

    Brask::String handReport;
    for (const Brask::Ptr<Player>& player : session->GetAllPlayers()) {
        const SeatBoard* board = player ? player->GetSeatBoard() : nullptr;
        if (board && player->GetPlayerImage())
            player->GetPlayerImage()->CheckHands(*board, handReport);
    }
    // A negative tolerated count from the server would fail every game on
    // its first check: reloaded, then locked with nothing inconsistent.
    const int ignored = std::max(session->GetInconsistencyIgnoreCount(), 0);
    const bool rulesFailed = session->GetConsistencyFailureCount() > ignored;
    const Brask::String rulesReport = rulesFailed ? session->GetConsistencyMessageText() : Brask::String();
    const bool failed = rulesFailed || !handReport.isEmpty();

    // An offline game has no server copy to reload from or to lock: a reload
    // would lose the game, so the error shows at once and nothing is sent.
    if (!session->IsOnline()) {
        if (failed)
            MakeConsistencyError();
        SetConsistencyErrorShown(failed);
        return;
    }

    const int sessionId = session->GetSessionId().id;
    const bool onList = session->IsOnReloadAttemptsList() || ReloadedThisRun().count(sessionId) != 0;
    if (failed) {
        MakeConsistencyError();
    } else {
        SetConsistencyErrorShown(false);
        if (!onList)
            return;
        session->RemoveFromReloadAttemptsList();
        ReloadedThisRun().erase(sessionId);
    }

    const int mark = session->GetFailedAtEventCount();
    if (consistencyCounter < mark) {
        if (!failed) {
            SendConsistencyReport("FIXED_BY_RELOAD", mark, nullptr, nullptr);
        } else if (onList) {
            SendConsistencyReport("PERSISTENT", mark, &rulesReport, &handReport);
            SetConsistencyErrorShown(true);
            LockSessionOnServer();
        } else {
            SendConsistencyReport("ABOUT_TO_RELOAD", mark, &rulesReport, &handReport);
        }
        consistencyCounter = mark;
    }

    if (failed && !onList) {
        session->AddToReloadAttemptsList();
        ReloadedThisRun().insert(sessionId);
        if (Game* game = GetVURNGame())
            game->ReloadOnlineGame();
    }
}

// The label's text is set and the button enabled; whether they show is
// decided by the caller.
void GameScene::MakeConsistencyError() {
    if (!errorLabel) {
        errorLabel = new QOR::BMLabel(FontKeys::kTitle, 0, 0, kErrorWidth, kErrorHeight, "", true);
        errorLabel->SetMultiline(Brask::TextStyle::WRAP_ANYWHERE);
        errorLabel->SetFontSize2Scale(56);
        errorLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
        errorLabel->SetHAlign(Brask::TextStyle::H_CENTER);
        errorLabel->SetColor(255, 236, 200, 255);
        errorLabel->SetDrawLayer(kErrorLayer);
        errorLabel->AcceptTap(false);
        errorLabel->SetVisible(false);
        rootArea->Add(Brask::Ptr<QOR::Component>(errorLabel.get()), 0, 0);
        // A shade under the text darkens the whole board, so that it reads;
        // it shows and hides with the label and takes no gestures.
        errorShade = QOR::Area::CreateColor(0, 0, 0, 170);
        errorShade->SetName("error_shade");
        errorShade->SetDrawLayer(kErrorLayer - 1);
        errorLabel->Add(Brask::Ptr<QOR::Component>(errorShade.get()), 0, 0);
    }
    if (!bugReportButton) {
        bugReportButton = new ButtonRound(GameText("report-bug"), kReportButtonWidth, ButtonRound::Standard);
        bugReportButton->SetName("report_bug");
        bugReportButton->AcceptTap(false);
        bugReportButton->SetDrawLayer(kErrorLayer);
        bugReportButton->SetVisible(false);
        rootArea->Add(Brask::Ptr<QOR::Component>(bugReportButton.get()), 0, 0);
    }
    PlaceConsistencyError();
    errorLabel->SetText(GameText("consistency-error-msg"), Brask::TEXT_MODE_RICH);
    // Enabling shows the button; whether it shows is not decided here.
    const bool shown = bugReportButton->IsVisible();
    bugReportButton->Enable(true);
    bugReportButton->SetVisible(shown);
}

// Called again on every change of the screen's shape.
void GameScene::PlaceConsistencyError() {
    if (!errorLabel || !bugReportButton)
        return;
    const float x = (screenWidth - kErrorWidth) / 2, y = screenHeight / 2 - kErrorHeight;
    errorLabel->SetPosition(x, y);
    // It swallows every gesture on the board: its touch area reaches a
    // whole screen beyond it on every side.
    const float reach = (float)std::max(screenWidth, screenHeight);
    errorLabel->SetTouchExtension(reach, reach, reach, reach);
    if (errorShade) {
        errorShade->SetSize((float)screenWidth, (float)screenHeight);
        errorShade->SetPosition(-x, -y);
    }
    bugReportButton->SetPosition((screenWidth - kReportButtonWidth) / 2, screenHeight / 2 + 40);
}

// Shown, the label takes every gesture the board would get, the button above
// it excepted, and the turn timer goes away.
void GameScene::SetConsistencyErrorShown(bool shown) {
    if (errorLabel) {
        errorLabel->SetVisible(shown);
        errorLabel->SetBlockAllEvents(shown);
    }
    if (bugReportButton)
        bugReportButton->SetVisible(shown);
    if (shown && timerArea)
        timerArea->SetVisible(false);
}

// Only over verified TLS; the free-text fields are never written to the log.
void GameScene::SendConsistencyReport(const Brask::String& status, int mark, const Brask::String* rulesReport,
                                      const Brask::String* handReport) {
    GameSession* session = Session();
    Brask::HttpManager* manager = Brask::HttpManager::GetInstance();
    Brask::Ptr<Brask::HttpRequest> request = session ? session->CreateInconsistencyReportRequest() : nullptr;
    if (!manager || !request || !IsHttps(request->url)) {
        IwTrace(GAME, ("Consistency report %s not sent: no secure report endpoint", status.c_str()));
        return;
    }
    if (rulesReport && handReport) {
        request->setFormData("LastErrorEventID", Brask::String::Format("%d", mark));
        request->setFormData("ErrorMsg", *rulesReport);
        request->setFormData("HandErrorMsg", *handReport);
    }
    request->setFormData("Status", status);
    IwTrace(GAME, ("Consistency report %s at event %d", status.c_str(), mark));
    manager->addRequest(request);
}

void GameScene::LockSessionOnServer() {
    GameSession* session = Session();
    Game* game = GetVURNGame();
    // A watcher's board is its own: the players' session stays open.
    if (!session || !game || session->IsSpectate())
        return;
    QOR::LockSessionRequestMessage message(session->GetSessionId());
    game->SendMessageObject(message, nullptr, true);
}

} // namespace VURN
