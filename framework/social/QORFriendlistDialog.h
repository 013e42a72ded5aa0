#pragma once
// The window the friend scene opens when the friends button is pressed
// without an online account: it says why an account is needed and offers
// "No", "Yes" (make one) and "I have one" (sign in). It only reports the
// answer; whoever listens for "FriendlistDialogEvent" acts on it.
#include "QORStringManager.h"
#include "QORUIDialog.h"

namespace QOR {

// Yes (1) or "I have one" (2); "No" sends nothing.
class FriendlistDialogEvent : public UIEvent {
    QOR_UI_EVENT_IDENTITY
public:
    enum Answer : int32_t { YES = 1, HAVE_ONE = 2 };
    int32_t answer = 0;
};

class FriendlistDialog : public UIDialog {
public:
    // The look, held inside the friend list's settings.
    struct Settings {
        Brask::String frameTexture;
        Area::BgType frameBgType = Area::BgNone;
        float frameU0 = 0.3333f, frameU1 = 0.6666f, frameV0 = 0.3333f, frameV1 = 0.6666f;
        // Not read by the dialog; the defaults put the default font in the
        // first for games that style the dialog themselves.
        Brask::String unusedText1, unusedText2;
        int32_t unusedNumber = 0;
        Brask::String messageBgTexture;
        Area::BgType messageBgType = Area::BgNone;
        Brask::String buttonTexture;
        Area::BgType buttonBgType = Area::BgNone;
        int32_t buttonFontSizeScale = 0;
        CIwColour messageTextColor{255, 255, 255, 255};
        CIwColour buttonTextColor{255, 255, 255, 255};
        float buttonPaddingLeft = 0, buttonPaddingTop = 0, buttonPaddingRight = 0, buttonPaddingBottom = 0;
    };

    // Without a string table the texts are the English ones.
    explicit FriendlistDialog(StringManager* strings);
    ~FriendlistDialog() override;

    // Builds the parts the first time only.
    void Init(const Settings& settings);
    // The height follows the message; the given one is not used.
    void SetSize(float width, float height) override;
    void OpenWindow(bool animated) override;
    void CloseWindow(bool animated) override;
    using UIDialog::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    bool IsBuilt() const { return built; }
    UITextArea* GetMessage() const { return message.get(); }
    UITextButton* GetNoButton() const { return noButton.get(); }
    UITextButton* GetYesButton() const { return yesButton.get(); }
    UITextButton* GetHaveOneButton() const { return haveOneButton.get(); }

private:
    Brask::String Text(const char* key, const char* fallback) const;
    Brask::Ptr<UITextButton> MakeButton(const Settings& settings, const char* key, const char* fallback);
    void Answer(int32_t answer);

    bool built = false;
    Brask::Ptr<UITextArea> message;
    Brask::Ptr<UITextButton> noButton, yesButton, haveOneButton;
    Brask::Ptr<StringManager> strings;
    float buttonWidth = 200, buttonHeight = 70;
    int32_t messageFontSizeScale = 40;
    FriendlistDialogEvent answerEvent;
};

} // namespace QOR
