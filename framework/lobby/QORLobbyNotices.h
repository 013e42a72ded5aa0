#pragma once
// The small views the lobby puts over its screen: a yes-or-no question, the
// darkened overlay shown while the lobby connects, a message window that
// closes on any tap, and a plain "connecting to server" scene offered to
// games. Main thread only.
#include "QORScene.h"
#include "QORUIDialog.h"

namespace QOR {

class BMLabel;
class UITextArea;

// The question above "No" and "Yes", laid out as the text dialog does;
// only the colours are the lobby's.
class ConfirmDialog : public UIConfirmDialogText {
public:
    explicit ConfirmDialog(const char* question);
    // Colours the window and both buttons; call right after construction.
    void InitUI() override;
    UITextArea* GetQuestion() const { return GetTextArea(); }
};

class LobbyConnectionOverlay : public Area {
public:
    explicit LobbyConnectionOverlay(const Brask::String& text);
    ~LobbyConnectionOverlay() override;
    // The message spans the overlay, 80 high, at mid-height.
    void SetSize(float width, float height) override;
    UITextArea* GetMessage() const { return message.get(); }

protected:
    Brask::Ptr<UITextArea> message;
};

class TextNotif : public UIWindow {
public:
    explicit TextNotif(const Brask::String& text);
    ~TextNotif() override;
    // The message keeps a margin of 100 all round.
    void SetSize(float width, float height) override;
    UITextArea* GetMessage() const { return message.get(); }

protected:
    Brask::Ptr<UITextArea> message;
};

class LobbyConnectingSceneV2 : public Scene {
public:
    static const char* const CLASS_NAME; // "LobbyConnectingSceneV2"
    ~LobbyConnectingSceneV2() override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    BMLabel* GetLabel() const { return label.get(); }

protected:
    Brask::Ptr<BMLabel> label;
};

} // namespace QOR
