#pragma once
// The popup of a running language-pack download: the pack's name and its
// "downloading" text with a cancel button; after a failure the pack's
// failure text and a retry button. It hears the pack provider itself.
#include "BraskDataModules.h"
#include "QORDownloadedLanguage.h"
#include "QORUIWindow.h"

namespace QOR {
class UITextArea;
class UITextButton;
}

namespace VURN {

class Label;

class LangDownloadPopup : public QOR::UIWindow, public Brask::DataListener {
public:
    static const char* const CLASS_NAME; // "LangDownloadPopup"

    explicit LangDownloadPopup(QOR::DownloadedLanguage* pack);
    ~LangDownloadPopup() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;
    bool Update(float dt) override { return QOR::UIWindow::Update(dt); }
    using QOR::UIWindow::ProcessGesture;
    // Cancel closes and cancels the download; retry starts it again.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // A failed download shows the pack's failure text and the retry button.
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) override;

    void UpdateWith(QOR::DownloadedLanguage* pack);

    QOR::DownloadedLanguage* GetPack() const { return pack.get(); }
    QOR::UITextArea* GetMessage() const { return message.get(); }
    QOR::UITextButton* GetCancelButton() const { return cancelButton.get(); }
    QOR::UITextButton* GetRetryButton() const { return retryButton.get(); }

private:
    Brask::Ptr<QOR::DownloadedLanguage> pack;
    Brask::Ptr<Label> title;
    Brask::Ptr<QOR::UITextArea> message;
    Brask::String failedText;
    Brask::Ptr<QOR::UITextButton> cancelButton;
    Brask::Ptr<QOR::UITextButton> retryButton;
};

} // namespace VURN
