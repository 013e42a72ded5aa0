/*
 * Builds the screen's widgets and carries one upload at a time through the EDITING, SENDING and
 * FAILED states. Loading stops the scene that was current, and closing plays it again before this
 * one is removed. Button ids come back through OnButtonTapped, which picks Send, Delete or Close.
 * Send lends the uploader a delegate bound to this object, and OnUploaded takes it back before it
 * either closes the screen or allows another try. The uploader is a plain pointer that is not
 * owned here, so it has to outlive the scene.
 */
#include "QORCrashReportScene.h"

#include "BraskBaseGame.h"
#include "BraskFile.h"
#include "BraskGestureEvent.h"
#include "BraskResourceManager.h"
#include "QORBMLabel.h"
#include "QORButton.h"
#include "QORUIInputBox.h"
#include "QORUIManager.h"

namespace QOR {

const char* const CrashReportScene::CLASS_NAME = "CrashReportScene";

namespace {

const Brask::ResourceGroup RG_CRASHREPORTSCENE("crashreportscene");

const char* const kExplanation = "The game probably crashed before. Please send us your feedback and we will be able "
                                 "to fix the issue. If the problem remains try delete your unfinished games.";
const char* const kFailed = "The report could not be sent. Check the connection and try again, or ignore it.";
const char* const kSending = "Sending the report...";

constexpr float kPanelWidth = 1147, kPanelHeight = 905;

const char* DefaultFont() {
    UIManager* ui = UIManager::GetInstance();
    return ui && ui->GetDefaultFont() ? ui->GetDefaultFont() : "";
}

} // namespace

CrashReportScene::CrashReportScene(Brask::SavedFilesUploader* uploader, std::vector<Brask::String> files)
    : uploader(uploader), files(std::move(files)) {}

// The delegate points at this scene, so an upload still running would otherwise call a destroyed
// object. In the other states it is left alone: OnUploaded has already cleared it, or Send never
// set it.
CrashReportScene::~CrashReportScene() {
    if (state == SENDING && uploader)
        uploader->completionDelegate.clear();
    ignoreButton = deleteButton = sendButton = nullptr;
    inputBox = nullptr;
    explanation = title = nullptr;
    panel = nullptr;
}

// Names are compared as pointers, so a caller has to pass CLASS_NAME itself; equal text stored
// elsewhere does not match here.
bool CrashReportScene::Is(const char* className) const { return className == CLASS_NAME || Scene::Is(className); }

// Gives null for CLOSE, which has an id but no button, and for the other ids until loadResources
// has built the buttons.
Button* CrashReportScene::GetButton(ButtonId id) const {
    switch (id) {
    case SEND:
        return sendButton.get();
    case DELETE:
        return deleteButton.get();
    case IGNORE:
        return ignoreButton.get();
    default:
        return nullptr;
    }
}

void CrashReportScene::loadResources() {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    if (resources)
        resources->SetCurrentGroup(RG_CRASHREPORTSCENE);
    Scene::loadResources();
    if (rootArea) {
        panel = new Area(0, 0, 0, 255);
        panel->SetSize(kPanelWidth, kPanelHeight);
        panel->SetPivot(0.5f, 0.5f);
        rootArea->Add(Brask::Ptr<Component>(panel.get()), rootArea->GetWidth() * 0.5f, rootArea->GetHeight() * 0.5f);

        title = new BMLabel(DefaultFont(), 0, 0, kPanelWidth, 500, "Crash report", false);
        title->SetPivot(0.5f, 0.5f);
        title->SetVAlign(Brask::TextStyle::V_MIDDLE);
        title->SetHAlign(Brask::TextStyle::H_CENTER);
        title->SetFontSize2Scale(100);
        panel->Add(Brask::Ptr<Component>(title.get()), kPanelWidth * 0.5f, 100);

        explanation = new BMLabel(DefaultFont(), 0, 0, kPanelWidth - 100, 600, kExplanation, false);
        explanation->SetVAlign(Brask::TextStyle::V_NONE);
        explanation->SetHAlign(Brask::TextStyle::H_LEFT);
        explanation->SetFontSize2Scale(40);
        panel->Add(Brask::Ptr<Component>(explanation.get()), 50, 200);

        // Each row names the member to fill, so one loop both creates and stores the buttons. The
        // x step of 350 equals the button width set below, which puts the three side by side at
        // 223.5, 573.5 and 923.5 on a panel 1147 wide.
        const struct {
            Brask::Ptr<Button>* button;
            int id;
            float dx;
            const char* caption;
        } buttons[] = {{&sendButton, SEND, -350, "Send"}, {&deleteButton, DELETE, 0, "Delete"},
                       {&ignoreButton, IGNORE, 350, "Ignore"}};
        for (const auto& b : buttons) {
            ButtonUtils::CreateButtonHelper(panel.get(), *b.button, b.id, "common/button.png", DefaultFont(),
                                            b.caption, 40, CIwColour(255, 255, 255, 255), kPanelWidth * 0.5f + b.dx,
                                            kPanelHeight - 100, true, this);
            if (*b.button)
                (*b.button)->SetSize(350, 150);
        }

        inputBox = new UIInputBox("write message here", "common/input_border.png", UITextArea::TextfitType(0),
                                  DefaultFont());
        inputBox->SetSize(kPanelWidth - 100, 370);
        inputBox->SetPivot(0.5f, 0.5f);
        inputBox->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
        inputBox->SetCursorColor(CIwColour(255, 255, 255, 255));
        inputBox->SetTextColor(255, 255, 255, 255);
        inputBox->SetPadding(40, 40, 40, 40);
        if (BMLabel* label = inputBox->GetTextLabel()) {
            label->SetFontSize2Scale(35);
            label->SetVAlign(Brask::TextStyle::V_TOP);
        }
        inputBox->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
        // With the pivot in the middle, a height of 370 at y 540 covers 355 to 725, which stays
        // above the buttons placed at y 805.
        panel->Add(Brask::Ptr<Component>(inputBox.get()), kPanelWidth * 0.5f, 540);
    }
    if (Brask::BaseGame* game = Brask::GetGame())
        if (Brask::Ptr<Brask::BaseScene> current = game->getCurrentScene(); current && current.get() != this)
            current->Stop();
    if (resources)
        resources->SetCurrentGroup(Brask::RG_DEFAULT);
}

void CrashReportScene::releaseResources() {
    if (Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance())
        resources->RemoveGroup(RG_CRASHREPORTSCENE);
}

void CrashReportScene::OnButtonTapped(int id) {
    switch (id) {
    case SEND:
        // The player is told whether the report arrived: OnUploaded closes.
        Send();
        break;
    case CLOSE:
    case IGNORE:
        Close();
        break;
    case DELETE:
        Delete();
        Close();
        break;
    default:
        break;
    }
}

bool CrashReportScene::OnBackButtonTapped() {
    Close();
    return true;
}

void CrashReportScene::Send() {
    if (state == SENDING)
        return;
    // Without a usable address the player gets the same message as after a failed upload;
    // OnUploaded copes with a null uploader.
    if (!uploader || !uploader->CheckURLIsCorrect()) {
        OnUploaded(false);
        return;
    }
    // The state changes before Upload is called, so a second tap on Send returns early and the
    // destructor knows that a delegate is out.
    state = SENDING;
    if (explanation)
        explanation->SetText(kSending);
    if (sendButton)
        sendButton->SetDisabled(true);
    uploader->info = inputBox ? inputBox->GetText() : Brask::String();
    // No box asks for the profiles: they stay on the device.
    uploader->includeSavedFiles = false;
    // The answer decides: closed once it arrived, the failure shown otherwise.
    uploader->completionDelegate = Brask::SavedFilesUploader::Completion(this, &CrashReportScene::OnUploaded);
    if (!uploader->Upload())
        OnUploaded(false);
}

void CrashReportScene::OnUploaded(bool success) {
    if (uploader)
        uploader->completionDelegate.clear();
    if (success) {
        // Leaving SENDING first keeps the destructor from clearing the uploader's delegate a
        // second time. Close may give up the last reference to this scene, so no member is touched
        // after it.
        state = EDITING;
        Close();
        return;
    }
    // FAILED passes the check at the top of Send, and the typed message is still in the box, so
    // the player can simply try again.
    state = FAILED;
    if (explanation)
        explanation->SetText(kFailed);
    if (sendButton)
        sendButton->SetDisabled(false);
}

void CrashReportScene::Delete() {
    // Files that cannot be deleted are passed over.
    for (const Brask::String& path : files)
        Brask::File::fileDelete(path.c_str());
}

void CrashReportScene::Close() {
    Brask::BaseGame* game = Brask::GetGame();
    if (!game)
        return;
    // Keeps the scene alive until the end of this function, even if the game drops its own
    // reference inside RemoveScene.
    Brask::Ptr<CrashReportScene> hold(this);
    if (Brask::Ptr<Brask::BaseScene> current = game->getCurrentScene(); current && current.get() != this)
        current->Play();
    game->RemoveScene(this, false);
}

} // namespace QOR
