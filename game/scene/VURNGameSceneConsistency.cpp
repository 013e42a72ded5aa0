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

// The top layer; the button, added after the label, takes its own presses.
constexpr int kErrorLayer = 7;
constexpr float kErrorX = 274, kErrorY = 400;
constexpr float kErrorWidth = 1500;
constexpr float kErrorHeight = 400;
constexpr float kErrorReach = 1000;
constexpr float kReportButtonWidth = 450;
constexpr float kReportButtonHeight = 100;
constexpr float kReportButtonGap = 30;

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
            SetConsistencyErrorText();
        SetConsistencyErrorShown(failed);
        return;
    }

    const int sessionId = session->GetSessionId().id;
    const bool onList = session->IsOnReloadAttemptsList() || ReloadedThisRun().count(sessionId) != 0;
    if (failed) {
        SetConsistencyErrorText();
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

// The label and the button under it, hidden until a failure shows them.
void GameScene::MakeConsistencyError() {
    if (!rootArea)
        return;
    errorLabel = new QOR::BMLabel(FontKeys::kCost, kErrorX, kErrorY, kErrorWidth, kErrorHeight, " ", true);
    errorLabel->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    errorLabel->SetTextAutoresizing(true);
    errorLabel->SetFontSize2Scale(50);
    errorLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    errorLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    errorLabel->SetDrawLayer(kErrorLayer);
    errorLabel->SetAnimLayer(kErrorLayer);
    errorLabel->SetBgType(QOR::Area::BgColor);
    errorLabel->SetBgColor(0, 0, 0, 128);
    errorLabel->SetColor(255, 96, 64, 255);
    errorLabel->SetVisible(false);
    rootArea->Add(Brask::Ptr<QOR::Component>(errorLabel.get()));
    // The label's half-dark box alone leaves its red ink at 1.3 : 1 over the
    // light parts of the board: a shade darkens the whole board under it, so
    // that the message reads at 4.5 : 1 or more. It shows and hides with the
    // label and takes no gestures.
    errorShade = QOR::Area::CreateColor(0, 0, 0, 170);
    errorShade->SetName("error_shade");
    errorShade->SetDrawLayer(kErrorLayer - 1);
    errorShade->SetAnimLayer(kErrorLayer - 1);
    errorLabel->Add(Brask::Ptr<QOR::Component>(errorShade.get()), 0, 0);

    bugReportButton = new QOR::UITextButton(GameText("report-bug").c_str(), QOR::UITextArea::FIT_NONE, nullptr);
    bugReportButton->SetNormalTexture(Brask::String("common/frames/normal_but.png"));
    bugReportButton->SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
    bugReportButton->SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
    bugReportButton->SetBgType(QOR::Area::Bg3Patch);
    bugReportButton->Set3PatchU(1.0f / 3, 2.0f / 3);
    bugReportButton->SetDrawLayer(kErrorLayer);
    bugReportButton->SetAnimLayer(kErrorLayer);
    bugReportButton->SetSize(kReportButtonWidth, kReportButtonHeight);
    bugReportButton->SetTextColor(236, 221, 192, 255);
    bugReportButton->SetPadding(20, 30, 20, 20);
    if (QOR::BMLabel* caption = bugReportButton->GetTextLabel())
        caption->SetFontSize2Scale(50);
    bugReportButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    bugReportButton->Enable();
    bugReportButton->SetVisible(false);
    rootArea->Add(Brask::Ptr<QOR::Component>(bugReportButton.get()));
    PlaceConsistencyError();
}

// The label's text is set and the button enabled; whether they show is
// decided by the caller.
void GameScene::SetConsistencyErrorText() {
    if (errorLabel)
        errorLabel->SetText(GameText("consistency-error-msg"), Brask::TEXT_MODE_RICH);
    if (bugReportButton)
        bugReportButton->Enable();
}

// Called again on every change of the screen's shape.
void GameScene::PlaceConsistencyError() {
    if (!errorLabel || !bugReportButton)
        return;
    const float w = (float)screenWidth, h = (float)screenHeight;
    // At y = 400 the button would leave the bottom of a low window (a
    // canvas of 2048 x 896 at 1280 x 560): there the label and the button
    // move up until the button lies on the screen.
    const float y = std::max(0.0f, std::min(kErrorY, h - kErrorHeight - kReportButtonGap - kReportButtonHeight));
    errorLabel->SetPosition((w - kErrorWidth) / 2, y);
    // It swallows every gesture on the board. 1000 units beyond it leave
    // the lower part of a tall screen (2048 x 2730 in portrait), where the
    // locked board would still take taps: there the reach grows to the
    // screen's edges.
    const float reach = std::max({kErrorReach, errorLabel->GetX(), w - errorLabel->GetRight(), errorLabel->GetY(),
                                  h - errorLabel->GetBottom()});
    errorLabel->SetTouchExtension(reach, reach, reach, reach);
    if (errorShade) {
        errorShade->SetSize(w, h);
        errorShade->SetPosition(-errorLabel->GetX(), -errorLabel->GetY());
    }
    bugReportButton->SetPosition((w - kReportButtonWidth) / 2, errorLabel->GetBottom() + kReportButtonGap);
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
