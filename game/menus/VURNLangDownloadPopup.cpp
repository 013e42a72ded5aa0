/*
 * Shows one pack's download and reacts to its failure. UpdateWith takes the pack, puts the popup
 * in its downloading state and lays it out; an error event with the pack's id swaps the message
 * and reveals the retry button, and retry leads back through UpdateWith. The place of the cancel
 * button depends on whether retry is visible, so a change of that visibility must be followed by
 * SetSize. Frame, buttons, escaping and provider lookup come from LangPopup's static helpers.
 */
#include "VURNLangDownloadPopup.h"

#include "BraskBaseGame.h"
#include "QORLanguageDownloader.h"
#include "QORStringManager.h"
#include "QORUIEvents.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "VURNGame.h"
#include "VURNLabel.h"
#include "VURNLangPopup.h"

namespace VURN {

const char* const LangDownloadPopup::CLASS_NAME = "LangDownloadPopup";

namespace {

bool IsButton(Brask::GestureAccepter* sender, const Brask::Ptr<QOR::UITextButton>& button) {
    return button && sender == static_cast<Brask::GestureAccepter*>(button.get());
}

} // namespace

LangDownloadPopup::LangDownloadPopup(QOR::DownloadedLanguage* language)
    : QOR::UIWindow("common/frames/fancy_window.png", QOR::Area::Bg9Patch) {
    LangPopup::StyleFrame(*this);
    // With the frame's own close button hidden, the cancel button is the one that closes the
    // popup, and it also stops the download.
    if (closeButton)
        closeButton->SetVisible(false);
    title = new Label("Name", 0, 0, Label::STYLE_NICE, 800, 30);
    title->SetPivot(0.5f, 0.5f);
    title->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    Add(title);
    message = LangPopup::NewText(CIwColour{163, 137, 115, 255}, 50);
    // UpdateWith replaces this at once when there is a pack; with a null pack it returns early and
    // this error text stays.
    message->SetText(LangPopup::Plain("Lang download error! " + (language ? language->name : Brask::String())).c_str());
    Add(message);
    cancelButton = LangPopup::NewButton(LangPopup::Text("lang_cancel").c_str());
    retryButton = LangPopup::NewButton(LangPopup::Text("lang_retry").c_str());
    retryButton->SetVisible(false);
    for (QOR::UITextButton* button : {cancelButton.get(), retryButton.get()}) {
        button->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
        Add(Brask::Ptr<QOR::Component>(button));
    }
    if (QOR::LanguageDownloader* provider = LangPopup::Provider())
        provider->RegisterListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)));
    // Last, because it writes to the widgets created above.
    UpdateWith(language);
}

LangDownloadPopup::~LangDownloadPopup() = default;

bool LangDownloadPopup::Is(const char* className) const {
    return className == CLASS_NAME || QOR::UIWindow::Is(className);
}

void LangDownloadPopup::UpdateWith(QOR::DownloadedLanguage* language) {
    // A null pack is stored too: the buttons then ask nothing of the provider and error events are
    // ignored, while the old texts remain.
    pack = language;
    if (!pack)
        return;
    title->SetText(LangPopup::Plain(pack->name).c_str());
    message->SetText(LangPopup::Plain(pack->downloading).c_str());
    // Kept unescaped for ProcessDataEvent, which escapes it when it is shown.
    failedText = pack->downloadFailed;
    retryButton->SetText(LangPopup::Plain(pack->retry).c_str());
    retryButton->SetVisible(false);
    cancelButton->SetText(LangPopup::Plain(pack->cancel).c_str());
    if (QOR::Area* frame = GetPanel())
        SetSize(frame->GetWidth(), frame->GetHeight());
}

void LangDownloadPopup::SetSize(float width, float height) {
    // Before the title exists, or without a width, there is nothing to lay out.
    if (!title || width <= 0) {
        QOR::UIWindow::SetSize(width, height);
        return;
    }
    // A title wider than the popup widens it: a 700 wide title in a 600 wide popup gives 1000, of
    // which 800 lie between the side margins.
    const float titleWidth = title->GetTextWidth();
    if (titleWidth > width)
        width = titleWidth + 300;
    QOR::UIWindow::SetSize(width, height);
    const float inner = width - 200;
    title->SetSize(inner, 70);
    // The title's pivot is its centre, so x is the middle of the inner width: 500 for a width of
    // 1000.
    title->SetPosition(100 + inner * 0.5f, 135);
    // The width is set first because the text's height is measured at that width; the 100 is only
    // provisional when there is a label.
    message->SetSize(inner, 100);
    if (QOR::BMLabel* label = message->GetTextLabel())
        message->SetSize(inner, label->GetTextHeight());
    message->SetPosition(100, 170 + 50);
    const float buttonsY = message->GetBottom() + 50;
    cancelButton->SetSize(200, 100);
    // For a width of 1000 a lone cancel button spans 400 to 600; with retry visible, cancel spans
    // 250 to 450 and retry 550 to 750, so the pair is centred.
    cancelButton->SetPosition(retryButton->IsVisible() ? 0.5f * width - 250 : 0.5f * width - 100, buttonsY);
    retryButton->SetSize(200, 100);
    retryButton->SetPosition(cancelButton->GetRight() + 100, buttonsY);
    // The final height follows the buttons and replaces the one passed in. It calls the base
    // version, as calling this one would recurse.
    QOR::UIWindow::SetSize(width, cancelButton->GetBottom() + 100);
}

bool LangDownloadPopup::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        QOR::LanguageDownloader* provider = LangPopup::Provider();
        if (IsButton(sender, cancelButton)) {
            // Holds a reference, as closing may drop the last other one while pack is still read
            // below.
            Brask::Ptr<LangDownloadPopup> hold(this);
            CloseWindow(true);
            if (provider && pack)
                provider->CancelDownload(pack->id);
            return true;
        }
        if (IsButton(sender, retryButton)) {
            if (provider && pack)
                provider->DownloadLang(pack->id);
            // Brings back the downloading text, hides retry and moves cancel to the middle again.
            UpdateWith(pack.get());
            return true;
        }
    }
    return QOR::UIWindow::ProcessGesture(sender, event);
}

void LangDownloadPopup::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) {
    if (!event || !event->Is("LangDownloadError") || !pack)
        return;
    // The provider is shared, so errors of other packs arrive here too and are skipped by id.
    if (static_cast<QOR::LangDownloadError*>(event.get())->id != pack->id)
        return;
    message->SetText(LangPopup::Plain(failedText).c_str());
    retryButton->SetVisible(true);
    // The new message may differ in height, and cancel has to move left to make room for retry.
    if (QOR::Area* frame = GetPanel())
        SetSize(frame->GetWidth(), frame->GetHeight());
}

} // namespace VURN
