/*
 * Turns a typed or pasted session code into an id and passes it to the embedded helper, which
 * requests the session and shows the result. Loading the layout fills the part pointers and
 * registers this window as listener; gestures then drive everything else. The confirm button
 * follows only whether the box is empty, and the code itself is checked when the button is
 * pressed.
 */
#include "VURNSpectateInputWindow.h"

#include "QORUIEvents.h"
#include "VURNGame.h"

#include <SDL.h>

#include <charconv>

namespace VURN {

const char* const SpectateInputWindow::CLASS_NAME = "SpectateInputWindow";
const char* const SpectateInputWindow::LAYOUT = "ComponentsConf/spectator_input_window.yaml";

namespace {

// Null for a missing part or one of another class; the class test is what makes the static_cast
// valid.
template <typename T> T* InputPart(QOR::ComponentsLoader& loader, const char* name) {
    QOR::Component* part = loader.GetComponent(name);
    return part && part->Is(T::CLASS_NAME) ? static_cast<T*>(part) : nullptr;
}

// The component is converted to the accepter base before comparing, as both pointers must have the
// same type. A part missing from the layout never matches, even against a null sender.
bool From(Brask::GestureAccepter* sender, QOR::Component* component) {
    return component && sender == static_cast<Brask::GestureAccepter*>(component);
}

// The whole text as a decimal number, or -1.
int DecimalId(const Brask::String& text) {
    // from_chars skips no spaces and stops at the first character that is not a digit, so "12a"
    // and " 12" both give -1, as do an empty text and a number too large for int. "-5" does parse,
    // but LoadSession of the helper refuses ids below 1.
    int value = -1;
    const char* end = text.c_str() + text.getLength();
    auto [at, error] = std::from_chars(text.c_str(), end, value);
    return error == std::errc() && at == end ? value : -1;
}

} // namespace

SpectateInputWindow::SpectateInputWindow() { InitComponentLoader(); }

SpectateInputWindow::~SpectateInputWindow() = default;

bool SpectateInputWindow::Is(const char* className) const {
    return className == CLASS_NAME || QOR::UIWindow::Is(className);
}

// Called by the constructor and again by Reload, so each pointer is looked up anew and may become
// null.
void SpectateInputWindow::InitComponentLoader() {
    componentsLoader.SetRootComponent(panel.get());
    Game* game = GetVURNGame();
    if (Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr)
        componentsLoader.SetStringManager(common.get());
    componentsLoader.Load(LAYOUT);

    sessionIdInput = InputPart<QOR::UIInputBox>(componentsLoader, "sessionIDInput");
    if (sessionIdInput) {
        sessionIdInput->RegisterListener(QOR::UIInputChangeEvent::CLASS_NAME, this);
        // Codes are syllables, so the hint names the thing, not a pattern.
        sessionIdInput->SetHint(ShowSpectatorWindowHelper::CommonText("spectate_input_hint").c_str());
    }
    sessionInfoText = InputPart<QOR::UITextArea>(componentsLoader, "sessionInfoText");
    confirmButton = InputPart<QOR::UITextButton>(componentsLoader, "confirmBtn");
    pasteButton = InputPart<QOR::UITextButton>(componentsLoader, "pasteBtn");
    cancelButton = InputPart<QOR::UITextButton>(componentsLoader, "cancelBtn");
    if (QOR::UITextButton* close = InputPart<QOR::UITextButton>(componentsLoader, "closeButton")) {
        // When the layout brings its own close button, the previous one is hidden before its
        // pointer is replaced, so that two are not shown.
        if (closeButton && closeButton.get() != close)
            closeButton->SetVisible(false);
        closeButton = close;
    }
    for (QOR::UITextButton* button : {confirmButton.get(), pasteButton.get(), cancelButton.get(), closeButton.get()})
        if (button)
            button->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    // The box is taken as empty after a load; UpdateConfirm enables the button once there is text.
    if (confirmButton)
        confirmButton->Disable();
}

void SpectateInputWindow::Reload() {
    panel->RemoveAllChildren();
    InitComponentLoader();
    // The new parts have not been through SetSize, so the loader lays them out here.
    componentsLoader.Resize(true);
}

void SpectateInputWindow::SetSize(float width, float height) {
    QOR::UIWindow::SetSize(width, height);
    componentsLoader.Resize(true);
    SetTouchExtension(200, 200, 200, 200);
    panel->SetTouchExtension(200, 200, 200, 200);
    if (confirmButton)
        confirmButton->SetTouchExtension(0, 0, 0, 200);
}

int SpectateInputWindow::GetSessionIDFromCode() const {
    if (!sessionIdInput)
        return -1;
    const Brask::String typed = sessionIdInput->GetText();
    // Case and outer spaces are removed from a copy, so they do not matter for a code. The debug
    // fallback reads the text as typed, where a stray space makes the number invalid.
    Brask::String code = typed;
    code.toUpper();
    code.trimLeftAndRightWhiteSpaces();
    if (codeConverter.Validate(code))
        return (int)codeConverter.GetNumber(code);
    Game* game = GetVURNGame();
    return game && game->IsDebugMode() ? DecimalId(typed) : -1;
}

bool SpectateInputWindow::LoadSession() {
    const int id = GetSessionIDFromCode();
    // Set before the request goes out, so this window closes only after a spectator window has
    // opened. After an error dialog it stays open for another try.
    windowHelper.onWindowShown = [this] { CloseWindow(true); };
    return windowHelper.LoadSession(id);
}

void SpectateInputWindow::UpdateConfirm() {
    if (!confirmButton || !sessionIdInput)
        return;
    if (sessionIdInput->GetText().isEmpty())
        confirmButton->Disable();
    else
        confirmButton->Enable();
}

bool SpectateInputWindow::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        if (From(sender, confirmButton.get())) {
            // False means the code gave no valid id; failures of the request itself are reported
            // by the helper.
            if (!LoadSession())
                ShowInfoDialog(ShowSpectatorWindowHelper::CommonText("spectate_input_wrong_code"));
            return true;
        }
        if (From(sender, cancelButton.get())) {
            CloseWindow(true);
            return true;
        }
        if (From(sender, pasteButton.get())) {
            if (sessionIdInput && SDL_HasClipboardText()) {
                if (char* text = SDL_GetClipboardText()) {
                    sessionIdInput->SetText(text);
                    // SDL hands over ownership of the clipboard text, so it must be released with
                    // SDL_free, after its last use.
                    SDL_free(text);
                    // Called directly so that the confirm button does not depend on SetText
                    // raising a change event.
                    UpdateConfirm();
                }
            }
            return true;
        }
    }
    if (event && event->Is(QOR::UIInputChangeEvent::CLASS_NAME) && From(sender, sessionIdInput.get())) {
        UpdateConfirm();
        return true;
    }
    // The close button is registered too but has no branch here, so its press goes to the base
    // window.
    return QOR::UIWindow::ProcessGesture(sender, event);
}

} // namespace VURN
