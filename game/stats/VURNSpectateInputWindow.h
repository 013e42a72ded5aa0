#pragma once
// Watching a game by its code: the player types or pastes the readable
// code of a session; a valid code asks the server for the session. When it
// can be watched the spectator window opens and this window closes;
// otherwise an information dialog tells why and this window stays.
#include "BraskNumberToReadableCodeConvert.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "QORUIWindow.h"
#include "VURNComponentsLoader.h"
#include "VURNShowSpectaterWindowHelper.h"

namespace VURN {

class SpectateInputWindow : public QOR::UIWindow {
public:
    static const char* const CLASS_NAME; // "SpectateInputWindow"
    static const char* const LAYOUT;     // "ComponentsConf/spectator_input_window.yaml"

    SpectateInputWindow();
    ~SpectateInputWindow() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;
    using QOR::UIWindow::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    void InitComponentLoader();
    void Reload();
    // The typed code, upper-cased and trimmed, as a session id; in
    // developer mode also a decimal id as typed; else -1.
    int GetSessionIDFromCode() const;
    // False, with nothing sent, when the text names no session.
    bool LoadSession();
    static void ShowInfoDialog(const Brask::String& text) { ShowSpectatorWindowHelper::ShowInfoDialog(text); }

    QOR::UIInputBox* GetSessionIdInput() const { return sessionIdInput.get(); }
    QOR::UITextButton* GetConfirmButton() const { return confirmButton.get(); }
    QOR::UITextButton* GetPasteButton() const { return pasteButton.get(); }
    QOR::UITextButton* GetCancelButton() const { return cancelButton.get(); }
    QOR::UITextArea* GetSessionInfoText() const { return sessionInfoText.get(); }
    ShowSpectatorWindowHelper& GetWindowHelper() { return windowHelper; }

private:
    void UpdateConfirm();

    Brask::NumberToReadableCodeConvert codeConverter;
    Brask::Ptr<QOR::UIInputBox> sessionIdInput;
    Brask::Ptr<QOR::UITextArea> sessionInfoText;
    Brask::Ptr<QOR::UITextButton> confirmButton;
    Brask::Ptr<QOR::UITextButton> pasteButton;
    Brask::Ptr<QOR::UITextButton> cancelButton;
    ComponentsLoader componentsLoader;
    ShowSpectatorWindowHelper windowHelper;
};

} // namespace VURN
