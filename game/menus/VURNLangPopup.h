#pragma once
// The information popup of a community language pack: its name, who
// translated it, an invitation to help and a disclaimer, all in the pack's
// own language, and a button that downloads the pack (or its update). The
// texts come from the pack list and are shown as they are, never as markup.
#include "QORDownloadedLanguage.h"
#include "QORUIWindow.h"

namespace QOR {
class LanguageDownloader;
class UITextArea;
class UITextButton;
}

namespace VURN {

class Label;

class LangPopup : public QOR::UIWindow {
public:
    static const char* const CLASS_NAME; // "LangPopup"

    explicit LangPopup(QOR::DownloadedLanguage* pack);
    ~LangPopup() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Lays the texts out one below the other; the height follows them.
    void SetSize(float width, float height) override;
    using QOR::UIWindow::ProcessGesture;
    // The download button starts the download and closes the popup.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    // Refills the popup for a pack.
    void UpdateWith(QOR::DownloadedLanguage* pack);

    QOR::DownloadedLanguage* GetPack() const { return pack.get(); }
    Label* GetTitle() const { return title.get(); }
    QOR::UITextArea* GetTranslators() const { return translators.get(); }
    QOR::UITextArea* GetInvitation() const { return invitation.get(); }
    QOR::UITextArea* GetDisclaimer() const { return disclaimer.get(); }
    QOR::UITextButton* GetDownloadButton() const { return downloadButton.get(); }

    // The frame and buttons both popups share.
    static void StyleFrame(QOR::UIWindow& window);
    static Brask::Ptr<QOR::UITextButton> NewButton(const char* text);
    static Brask::Ptr<QOR::UITextArea> NewText(const CIwColour& colour, int fontScale);
    // A text of the pack list as a plain text (markup characters escaped).
    static Brask::String Plain(const Brask::String& text);
    // The game's common text of `key`.
    static Brask::String Text(const char* key);
    // The game's pack provider, or null.
    static QOR::LanguageDownloader* Provider();

private:
    Brask::Ptr<QOR::DownloadedLanguage> pack;
    Brask::Ptr<Label> title;
    Brask::Ptr<QOR::UITextArea> disclaimer;
    Brask::Ptr<QOR::UITextArea> translators;
    Brask::Ptr<QOR::UITextArea> invitation;
    Brask::Ptr<QOR::UITextButton> downloadButton;
};

} // namespace VURN
