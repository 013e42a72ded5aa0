/*
 * Fills an information popup from a language pack and starts the pack's download. UpdateWith
 * writes the texts and then calls SetSize with the panel's current size; SetSize stacks the texts
 * and derives the popup's height from them. The button is shown, and its tap obeyed, under one
 * condition: the pack is not downloaded, or an update is available. The static helpers also serve
 * LangDownloadPopup, so a change to them alters both popups.
 */
#include "VURNLangPopup.h"

#include "BraskBaseGame.h"
#include "QORLanguageDownloader.h"
#include "QORStringManager.h"
#include "QORUIEvents.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "VURNGame.h"
#include "VURNLabel.h"

namespace VURN {

const char* const LangPopup::CLASS_NAME = "LangPopup";

namespace {

const CIwColour kPaleText(163, 137, 115, 255);
const CIwColour kDarkText(81, 59, 40, 255);

// A text area as high as its text at its width.
void FitHeight(QOR::UITextArea& area) {
    QOR::BMLabel* label = area.GetTextLabel();
    // The caller sets the width beforehand, since the text's height depends on it; without a label
    // the height stays as it was.
    area.SetSize(area.GetWidth(), label ? label->GetTextHeight() : area.GetHeight());
}

bool Accepts(Brask::GestureAccepter* sender, const Brask::Ptr<QOR::UITextButton>& button) {
    return button && sender == static_cast<Brask::GestureAccepter*>(button.get());
}

} // namespace

// Used for the pack's texts only; the common texts from Text() are set without escaping.
Brask::String LangPopup::Plain(const Brask::String& text) { return Brask::String::escapeHTML(text.c_str()); }

Brask::String LangPopup::Text(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
    // Without a game or its texts the key itself is returned, so a label is not left empty.
    return texts ? texts->Msg(key) : Brask::String(key);
}

// The result is a plain pointer that holds no reference, so look it up for each use and do not
// store it.
QOR::LanguageDownloader* LangPopup::Provider() {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::DataProvider> found = game ? game->GetDataProvider(QOR::LanguageDownloader::CLASS_NAME) : nullptr;
    return found ? static_cast<QOR::LanguageDownloader*>(found.get()) : nullptr;
}

void LangPopup::StyleFrame(QOR::UIWindow& window) {
    if (QOR::Area* panel = window.GetPanel())
        panel->SetColor(CIwColour{255, 255, 255, 255});
    if (QOR::UITextButton* close = window.GetCloseButton()) {
        close->SetText("");
        close->SetNormalTexture(Brask::String("common/close_frame.png"));
        // The same picture serves both states, so a press does not change the button's look.
        close->SetPressedTexture(Brask::String("common/close_frame.png"));
        close->SetBgType(QOR::Area::BgImage);
        close->SetColor(CIwColour{255, 255, 255, 255});
    }
}

Brask::Ptr<QOR::UITextButton> LangPopup::NewButton(const char* text) {
    Brask::Ptr<QOR::UITextButton> button(new QOR::UITextButton(text, QOR::UITextArea::FIT_SHRINK_TEXT, nullptr));
    button->SetColor(CIwColour{255, 255, 255, 255});
    button->SetNormalTexture(Brask::String("common/frames/normal_but.png"));
    button->SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
    button->SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
    button->SetBgType(QOR::Area::Bg3Patch);
    // Splits the picture at one and two thirds of its width, the middle third being the part that
    // stretches.
    button->Set3PatchU(1.0f / 3.0f, 2.0f / 3.0f);
    button->SetTextColor(236, 221, 192, 255);
    button->SetPadding(20, 30, 30, 30);
    return button;
}

Brask::Ptr<QOR::UITextArea> LangPopup::NewText(const CIwColour& colour, int fontScale) {
    // Created empty and without shrinking to fit: the caller sets text and width, and the area's
    // height is then fitted to the text.
    Brask::Ptr<QOR::UITextArea> area(new QOR::UITextArea("", QOR::UITextArea::FIT_NONE, nullptr));
    area->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    area->SetTextColor(colour);
    if (QOR::BMLabel* label = area->GetTextLabel()) {
        label->SetFontSize2Scale(fontScale);
        label->SetHAlign(Brask::TextStyle::H_CENTER);
    }
    return area;
}

LangPopup::LangPopup(QOR::DownloadedLanguage* language)
    : QOR::UIWindow("common/frames/fancy_window.png", QOR::Area::Bg9Patch) {
    StyleFrame(*this);
    title = new Label("Name", 0, 0, Label::STYLE_NICE, 800, 70);
    title->SetPivot(0.5f, 0.5f);
    Add(title);
    // The common texts are the starting content; UpdateWith overwrites them with the pack's own,
    // or leaves them if the pack is null.
    disclaimer = NewText(kPaleText, 30);
    disclaimer->SetText(Text("lang_disclaimer").c_str());
    translators = NewText(kDarkText, 30);
    translators->SetText("Translators");
    invitation = NewText(kDarkText, 30);
    invitation->SetText(Text("lang_improve").c_str());
    for (QOR::UITextArea* text : {disclaimer.get(), translators.get(), invitation.get()})
        Add(Brask::Ptr<QOR::Component>(text));
    downloadButton = NewButton(Text("lang_download").c_str());
    downloadButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    Add(downloadButton);
    // Must stay last: it writes to the widgets above and then lays them out.
    UpdateWith(language);
}

LangPopup::~LangPopup() = default;

bool LangPopup::Is(const char* className) const { return className == CLASS_NAME || QOR::UIWindow::Is(className); }

void LangPopup::UpdateWith(QOR::DownloadedLanguage* language) {
    // A null pack is stored as well, which makes the download button do nothing; the texts shown
    // stay as they were.
    pack = language;
    if (!pack)
        return;
    title->SetText(Plain(pack->name).c_str());
    disclaimer->SetText(Plain(pack->disclaimer).c_str());
    invitation->SetText(Plain(pack->joinUs).c_str());
    Brask::String names;
    for (const Brask::String& name : pack->translators) {
        // The separator goes before each name but the first, so A and B become "A, B" and a single
        // name has no comma.
        if (!names.isEmpty())
            names.Append(", ");
        names.Append(name);
    }
    // Joined first and escaped as a whole, so both the heading and the names are covered.
    translators->SetText(Plain(pack->madeBy + "\n" + names).c_str());
    downloadButton->SetText(Plain(pack->downloaded ? pack->update : pack->download).c_str());
    // A pack not yet downloaded offers "download", a downloaded one with an update offers
    // "update", and a downloaded, current one shows no button.
    downloadButton->SetVisible(!pack->downloaded || pack->updateAvailable);
    if (QOR::Area* frame = GetPanel())
        SetSize(frame->GetWidth(), frame->GetHeight());
}

void LangPopup::SetSize(float width, float height) {
    QOR::UIWindow::SetSize(width, height);
    if (!title || width <= 0)
        return;
    const float inner = width - 200;
    title->SetSize(inner, 70);
    title->SetPosition(100 + inner * 0.5f, 135);
    // Unlike the two texts below, this one keeps a fixed height of 200, so the invitation starts
    // at 370 however many translators there are.
    translators->SetSize(inner, 200);
    translators->SetPosition(100, 170);
    invitation->SetSize(inner, 100);
    // Fitted before the next text is placed, because each position comes from the bottom of the
    // one above.
    FitHeight(*invitation);
    invitation->SetPosition(100, translators->GetBottom());
    disclaimer->SetSize(inner, 100);
    FitHeight(*disclaimer);
    disclaimer->SetPosition(100, invitation->GetBottom() + 50);
    downloadButton->SetSize(200, 100);
    // For a width of 1000 the button spans 700 to 900, leaving the same margin of 100 as the texts
    // have on the left. Its room is kept even when it is hidden.
    downloadButton->SetPosition(width - 300, disclaimer->GetBottom() + 50);
    if (closeButton) {
        closeButton->SetSize(100, 100);
        closeButton->SetPosition(width - 150, 50);
    }
    // The height passed in gives way to the content's; the base version is called to avoid
    // recursion.
    QOR::UIWindow::SetSize(width, downloadButton->GetBottom() + 100);
}

bool LangPopup::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME) && Accepts(sender, downloadButton)) {
        // Checked again here, not just through the button's visibility; a tap with nothing to
        // download is consumed and the popup stays open.
        if (pack && (!pack->downloaded || pack->updateAvailable)) {
            // Keeps the popup alive until this method returns, as closing may release the last
            // other reference.
            Brask::Ptr<LangPopup> hold(this);
            if (QOR::LanguageDownloader* provider = Provider())
                provider->DownloadLang(pack->id);
            CloseWindow(true);
        }
        return true;
    }
    return QOR::UIWindow::ProcessGesture(sender, event);
}

} // namespace VURN
