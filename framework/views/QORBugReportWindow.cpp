/*
 * Lets the player write a bug report and uploads it with details of the account, session, network
 * and console log. The constructor loads a layout into the window's panel and looks its parts up
 * by name; a missing part stays null and is skipped. Send checks the input, locks the window,
 * binds OnUploadedCallback to the uploader and starts it; the answer leads to the result panel,
 * whose OK button closes the window. The uploader belongs to the game or to a static holder and
 * can outlive the window, so its delegate has to be cleared when the window goes first.
 */
#include "QORBugReportWindow.h"

#include "BraskBaseGame.h"
#include "BraskConfig.h"
#include "BraskGameSession.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "BraskUtils.h"
#include "QORGame.h"
#include "QORImGuiConsoleWidget.h"
#include "QORStringManager.h"
#include "QORUICheckBox.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"

#include <cmath>
#include <mutex>

namespace QOR {

const char* const BugReportWindow::CLASS_NAME = "BugReportWindow";
const char* const BugReportWindow::LAYOUT = "ComponentsConf/bug_report_new.yaml";

namespace {

const CIwColour kErrorColour(255, 40, 40, 255);

template <typename T> Brask::Ptr<T> Part(const ComponentsLoader& loader, const char* name) {
    // The class test has to precede the static_cast. An unknown name and a component of another
    // class both give an empty pointer, so callers test the result.
    Component* component = loader.GetComponent(name);
    return Brask::Ptr<T>(component && component->Is(T::CLASS_NAME) ? static_cast<T*>(component) : nullptr);
}

Brask::String Trimmed(const Brask::String& text) {
    Brask::String copy = text;
    copy.Trim();
    return copy;
}

// The uploader of the running game's configuration; made again when the
// configured address or game id changes.
struct ReportUploader {
    std::unique_ptr<Brask::SavedFilesUploader> uploader;
};
ReportUploader& Holder() {
    // Created on first use and kept until the process ends, so an upload isn't cut off by the
    // window being destroyed.
    static ReportUploader holder;
    return holder;
}

// The game's own uploader, which the crash scene posts through too, when it
// has an address that may be used.
Brask::SavedFilesUploader* GameUploader() {
    Game* game = GetQORGame();
    Brask::SavedFilesUploader* uploader = game ? game->GetCrashReportUploader() : nullptr;
    return uploader && uploader->CheckURLIsCorrect() ? uploader : nullptr;
}

// A late answer must reach nobody.
void ForgetReportAnswer() {
    // The window doesn't remember which uploader it used, so both candidates are cleared.
    if (Brask::SavedFilesUploader* uploader = Holder().uploader.get())
        uploader->completionDelegate.clear();
    if (Brask::SavedFilesUploader* uploader = GameUploader())
        uploader->completionDelegate.clear();
}

} // namespace

BugReportWindow::BugReportWindow(ComponentsLoader* componentsLoader, StringManager* stringManager,
                                 const Brask::String& layout)
    : strings(stringManager), loader(componentsLoader) {
    if (!loader)
        loader.reset(new ComponentsLoader());
    // The root and the string manager are set before Load, so that the layout is built under the
    // panel with its texts at hand.
    loader->SetRootComponent(panel.get());
    loader->SetStringManager(strings);
    loader->Load(layout);

    // The layout's close button takes the place of the window's own.
    layoutCloseButton = Part<UITextButton>(*loader, "closeButton");
    if (layoutCloseButton) {
        if (closeButton)
            closeButton->RemoveFromParent();
        layoutCloseButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    }
    context = Brask::Ptr<Component>(loader->GetComponent("context"));
    emailLabel = Part<UITextArea>(*loader, "emailLabel");
    reportLabel = Part<UITextArea>(*loader, "reportLabel");
    emailInput = Part<UIInputBox>(*loader, "emailInput");
    reportInput = Part<UIInputBox>(*loader, "reportInput");
    localFiles = Part<UICheckBox>(*loader, "localFilesChB");
    sendButton = Part<UITextButton>(*loader, "sendBtn");
    okButton = Part<UITextButton>(*loader, "okBtn");
    infoDialog = Brask::Ptr<Component>(loader->GetComponent("infoDialog"));
    loading = Part<Area>(*loader, "loading");
    dialogText = Part<UITextArea>(*loader, "dialog_text");
    emailErrorLabel = Part<UITextArea>(*loader, "emailErrorLabel");
    sendNote = Part<UITextArea>(*loader, "sendNote");
    for (UITextButton* button : {okButton.get(), sendButton.get()})
        if (button)
            button->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    // The layout's own colours are kept so that MarkLabel can restore them once a field has been
    // corrected.
    if (emailLabel)
        emailLabelColour = emailLabel->GetTextColor();
    if (reportLabel)
        reportLabelColour = reportLabel->GetTextColor();
    // The signed-in player's address, when it is one, saves typing it.
    if (Game* game = GetQORGame())
        if (Brask::Ptr<Brask::OnlineAccount> account = game->GetActiveProfileOnlineAccount())
            if (emailInput && account->email.EmailMatch())
                emailInput->SetText(account->email.c_str());
    // The profiles go along only when the player asks for it.
    if (localFiles)
        localFiles->SetChecked(false);
    // Without a report address the report can still be copied, not sent;
    // the note says so beside the grey button.
    const bool canSend = GetUploader() != nullptr;
    if (sendButton && !canSend)
        sendButton->Disable();
    if (sendNote)
        sendNote->SetVisible(!canSend);
    if (loading)
        loading->SetVisible(false);
    if (infoDialog)
        infoDialog->SetVisible(false);
}

BugReportWindow::~BugReportWindow() {
    // The owner hears of the outcome here, when the window is destroyed, and not when the answer
    // arrives. It learns whether a report was sent and whether the local files box is ticked at
    // that moment.
    if (closedCallback && localFiles)
        closedCallback(sent, localFiles->IsChecked());
    closedCallback = nullptr;
    // An upload is still running and its delegate points at this window; without this its answer
    // would call into a destroyed object.
    if (sending)
        ForgetReportAnswer();
}

// Compares pointers, not text: a caller has to pass the CLASS_NAME constant itself to get a match
// here.
bool BugReportWindow::Is(const char* className) const { return className == CLASS_NAME || UIWindow::Is(className); }

void BugReportWindow::SetSize(float width, float height) {
    UIWindow::SetSize(width, height);
    if (loader)
        loader->Resize(true);
}

bool BugReportWindow::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (event && event->Is(UIButtonEvent::CLASS_NAME)) {
        if (sendButton && accepter == static_cast<Brask::GestureAccepter*>(sendButton.get())) {
            Send();
            return true;
        }
        const bool ok = okButton && accepter == static_cast<Brask::GestureAccepter*>(okButton.get());
        const bool close = layoutCloseButton && accepter == static_cast<Brask::GestureAccepter*>(layoutCloseButton.get());
        // While a report is being sent, the layout's close button isn't handled here and the event
        // goes on to the base window.
        if (ok || (close && !sending)) {
            CloseWindow(true);
            return true;
        }
    }
    return UIWindow::ProcessGesture(accepter, event);
}

void BugReportWindow::MarkLabel(UITextArea* label, const CIwColour& saved, bool error) {
    if (label)
        label->SetTextColor(error ? kErrorColour : saved);
}

void BugReportWindow::Send() {
    if (sending)
        return;
    const Brask::String email = emailInput ? emailInput->GetText() : Brask::String();
    const char* emailError = nullptr;
    if (email.isEmpty())
        emailError = "bug_report_error_empty_email";
    else if (!email.EmailMatch())
        emailError = "bug_report_error_invalid_email";
    // Both fields are judged before the return further down, so an empty address and an empty
    // report turn both labels red in one go. A field that has become valid gets its saved colour
    // back, and the error text is emptied.
    MarkLabel(emailLabel.get(), emailLabelColour, emailError != nullptr);
    if (emailErrorLabel)
        emailErrorLabel->SetText(emailError && strings ? strings->Msg(emailError).c_str() : "");
    const Brask::String report = reportInput ? reportInput->GetText() : Brask::String();
    MarkLabel(reportLabel.get(), reportLabelColour, report.isEmpty());
    if (report.isEmpty() || emailError)
        return;

    // Asked for again instead of kept from the constructor, because the configuration may have
    // changed since then and the holder may have replaced its uploader.
    Brask::SavedFilesUploader* uploader = GetUploader();
    if (!uploader) {
        ShowFailedDialog();
        return;
    }
    // This has to run before Upload. When Upload refuses at once, OnUploadedCallback resets
    // sending; in the reverse order the flag would be set again afterwards and the window would
    // wait for an answer that never comes.
    ShowSendingAnimation();
    uploader->completionDelegate = Brask::SavedFilesUploader::Completion(this, &BugReportWindow::OnUploadedCallback);
    uploader->info = CreateMessage(report, email);
    uploader->includeSavedFiles = localFiles ? localFiles->IsChecked() : true;
    // The window stays until the answer: the queue calls back on the main thread.
    if (!uploader->Upload())
        OnUploadedCallback(false);
}

void BugReportWindow::ShowSendingAnimation() {
    sending = true;
    if (context)
        context->SetVisualState(Component::Faded, false);
    // Neither button is enabled again when the answer arrives, whether it succeeded or failed; the
    // result panel's OK button closes the window.
    if (sendButton)
        sendButton->Disable();
    if (layoutCloseButton)
        layoutCloseButton->Disable();
    if (loading) {
        loading->SetVisible(true);
        loading->BeginAnimation();
        // One full turn in two halves of 2.0 each, 4.0 in all: first to minus pi, then to minus
        // two pi. The end has the same orientation as angle 0, so a repeat from there shows no
        // jump.
        loading->SetAngle(-float(M_PI));
        loading->AddAnimationKeyframe(2.0f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
        loading->SetAngle(-2 * float(M_PI));
        loading->AddAnimationKeyframe(2.0f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
        loading->SetAnimationRepeatCount("angle", 0);
    }
}

void BugReportWindow::OnUploadedCallback(bool success) {
    // Reached through the uploader's delegate or directly from Send when Upload refuses. Clearing
    // the flag also tells the destructor that no answer is outstanding.
    sending = false;
    ForgetReportAnswer();
    if (success) {
        ShowSuccessDialog();
        // Read by the destructor for the closed callback; a failed upload leaves it false.
        sent = true;
    } else {
        ShowFailedDialog();
    }
}

void BugReportWindow::ShowFailedDialog() {
    // Without a string manager the panel still appears, with the text the dialog already had.
    if (dialogText && strings)
        dialogText->SetText(strings->Msg("bug_report_result_fail").c_str());
    ShowResultPanel();
}

void BugReportWindow::ShowSuccessDialog() {
    if (dialogText && strings)
        dialogText->SetText(strings->Msg("bug_report_result_success").c_str());
    ShowResultPanel();
}

void BugReportWindow::ShowResultPanel() {
    if (loading)
        loading->SetVisible(false);
    if (infoDialog)
        infoDialog->SetVisible(true);
}

Brask::String BugReportWindow::CreateMessage(const Brask::String& report, const Brask::String& email) {
    Brask::String out;
    // A description or address that trims to nothing leaves its part out of the message instead of
    // printing an empty one.
    const Brask::String description = Trimmed(report);
    if (!description.isEmpty()) {
        out.Append("\n===== Report =====\n");
        out.Append(description);
        out.Append("\n");
    }
    out.Append("\n===== Attributes =====\n");
    Brask::BaseGame* base = Brask::GetGame();
    Game* game = GetQORGame();
    // The message is still built without a running game: the version and the server index fall
    // back to 0 and the account lines are left out.
    out.AppendFormat("ServerVersion: %d\n", base ? (int)base->version : 0);
    const int server = game ? game->GetActiveLoginServerIndex() : 0;
    out.AppendFormat("Server: %s\n", Brask::LoginServer::GetLoginServerURL(server).c_str());
    out.AppendFormat("AppVersion: %s\n", Brask::Utils::getAppVersion().c_str());
    out.AppendFormat("Platform: %s\n", Brask::Utils::getDeviceTypeAsStr().c_str());
    if (Brask::Ptr<Brask::OnlineAccount> account = game ? game->GetActiveProfileOnlineAccount() : nullptr) {
        out.AppendFormat("Online UserId: %d\n", (int)account->userId);
        out.AppendFormat("Online GameId: %d\n", (int)account->gameId);
        out.AppendFormat("Online Login: %s\n", account->login.c_str());
        out.AppendFormat("Online Email: %s\n", account->email.c_str());
    }
    // This is the address typed into the form; the account's own address is printed separately
    // above, and the two may differ.
    const Brask::String address = Trimmed(email);
    if (!address.isEmpty())
        out.AppendFormat("Email: %s\n", address.c_str());
    Brask::Ptr<Brask::GameSession> session = base ? base->getGameSession() : nullptr;
    // The id is compared as a signed 32-bit number, and values below 2 count as single player. An
    // id of 1 gives "singleplayer game", 57 gives "online sessionID: 57", and one with all 32 bits
    // set reads as -1 and so counts as single player too.
    if (!session)
        out.Append("Not in any session.");
    else if ((int32_t)session->GetSessionId() < 2)
        out.Append("singleplayer game");
    else
        out.AppendFormat("online sessionID: %d", (int)(int32_t)session->GetSessionId());
    out.Append("\n");
    out.Append("Network status:\n");
    Brask::NetClient* client = base ? base->GetNetClient() : nullptr;
    const Brask::NetClientStatus status = client ? client->AnalyzeState() : Brask::NetClientStatus();
    out.AppendFormat("    %s\n", Brask::NetClientStatus::ToString(status.state));
    out.AppendFormat("    '%s'\n", status.message.c_str());
    // status.time is a point in time in milliseconds since the epoch, and the bracket shows how
    // far off it is. An attempt due 5000 ms from now prints 5000; one already past prints a
    // negative number.
    out.AppendFormat("    Next reconnect attempt: %lld (in %lld ms)\n", (long long)status.time,
                     (long long)(status.time - Brask::Utils::GetTimeSinceEpochMS()));
    out.Append("==========\n");
    out.Append("\n===== Console log =====\n");
    {
        ImGuiConsoleWidget& console = ImGuiConsoleWidget::GetInstance();
        // The lock is held only while the log is copied. The inner block releases it before the
        // game is asked for its own data below.
        std::lock_guard<std::recursive_mutex> hold(console.GetLock());
        console.GetFormattedLogs(out, "    ");
    }
    if (game) {
        const Brask::String data = Trimmed(game->CreateBugReportData());
        if (!data.isEmpty()) {
            out.Append("\n===== Game specific data =====\n");
            out.Append(data);
        }
    }
    return out;
}

Brask::SavedFilesUploader* BugReportWindow::GetUploader() {
    // The game's own uploader wins, and the configuration is read only without it. The pointer
    // returned is not the caller's to delete, and one from the holder is valid only until a later
    // call replaces or drops that uploader.
    if (Brask::SavedFilesUploader* own = GameUploader())
        return own;
    ReportUploader& holder = Holder();
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::Config* config = game ? game->GetConfig() : nullptr;
    // The key is looked up only after the configuration is known to be a map that has it. If the
    // section is absent or not a map, an uploader made earlier is dropped too.
    const Brask::Config* report = config && config->IsMap() && config->HasKey("crashReport") ? &(*config)["crashReport"] : nullptr;
    if (!report || !report->IsMap()) {
        holder.uploader.reset();
        return nullptr;
    }
    const Brask::ConfigMapping& map = report->AsMapping();
    const Brask::String url = map.GetValueAsString("url", "");
    const Brask::String gameID = map.GetValueAsString("gameID", "");
    // With an unchanged address and game id the same object is returned, so a repeated call leaves
    // its delegate and any running upload alone.
    if (holder.uploader && holder.uploader->url == url && holder.uploader->gameID == gameID)
        return holder.uploader.get();
    holder.uploader.reset(new Brask::SavedFilesUploader());
    holder.uploader->url = url;
    holder.uploader->gameID = gameID;
    // An address that fails the check leaves no uploader behind. The null result greys out the
    // send button in the constructor and shows the failure dialog in Send.
    if (!holder.uploader->CheckURLIsCorrect()) {
        holder.uploader.reset();
        return nullptr;
    }
    return holder.uploader.get();
}

} // namespace QOR
