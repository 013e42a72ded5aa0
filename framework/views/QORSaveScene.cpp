/*
 * Builds a small save window in loadResources, shows and hides it, and turns the button ids
 * reported to OnButtonTapped into a save or a close. A tap on save passes the field's text to
 * OnSave, which checks the name before asking the event session to write. The window pointer also
 * tells whether loading took place: showing, hiding and button taps do nothing while it is null.
 */
#include "QORSaveScene.h"

#include "BraskConsoleLog.h"
#include "QOREventSession.h"

#include <cstring>

namespace QOR {

const char* const SaveScene::CLASS_NAME = "SaveScene";

SaveScene::SaveScene(const Brask::String& windowImage, const Brask::String& saveButtonImage,
                     const Brask::String& closeButtonImage, const Brask::String& nameFieldImage)
    : windowImage(windowImage), saveButtonImage(saveButtonImage), closeButtonImage(closeButtonImage),
      nameFieldImage(nameFieldImage) {}

bool SaveScene::Is(const char* className) const { return className == CLASS_NAME || Scene::Is(className); }

void SaveScene::loadResources() {
    Scene::loadResources();
    if (!rootArea)
        return;
    window = new Area(windowImage.c_str(), Area::BgImage);
    window->SetSize(500, 300);
    rootArea->Add(Brask::Ptr<Component>(window.get()), 500, 200);
    // CenterX replaces the x passed to Add, and needs the size set above to work it out.
    window->CenterX();

    ButtonUtils::CreateButtonHelper(window.get(), closeButton, CLOSE_BUTTON, closeButtonImage.c_str(), 450, 0, false,
                                    this);
    if (closeButton)
        closeButton->SetSize(52, 52);
    ButtonUtils::CreateButtonHelper(window.get(), saveButton, SAVE_BUTTON, saveButtonImage.c_str(), 10, 170, false,
                                    this);
    if (saveButton) {
        saveButton->SetSize(300, 110);
        saveButton->CenterX();
    }

    nameField = new UIInputBox("", nameFieldImage.c_str(), UITextArea::FIT_NONE, nullptr);
    nameField->SetSize(450, 100);
    nameField->Enable();
    nameField->SetCursorColor(CIwColour(255, 255, 255, 255));
    nameField->SetTextColor(CIwColour(255, 255, 255, 255));
    window->Add(Brask::Ptr<Component>(nameField.get()), 20, 52);

    rootArea->SetVisible(false);
    SetWindowVisible(false);
}

void SaveScene::SetWindowVisible(bool visible) {
    if (!window)
        return;
    if (saveButton)
        saveButton->SetVisible(visible);
    // The field needs no null check, since it is created together with the window; the buttons
    // come from a helper and are checked.
    nameField->SetVisible(visible);
    if (closeButton)
        closeButton->SetVisible(visible);
    window->SetVisible(visible);
}

void SaveScene::Show() {
    if (!window)
        return;
    rootArea->SetVisible(true);
    SetWindowVisible(true);
}

void SaveScene::Hide() {
    if (!window)
        return;
    rootArea->SetVisible(false);
    SetWindowVisible(false);
}

void SaveScene::OnButtonTapped(int id) {
    if (!window)
        return;
    if (id == SAVE_BUTTON) {
        OnSave(nameField->GetText());
        Hide();
    } else if (id == CLOSE_BUTTON) {
        Hide();
    }
}

// strpbrk gives null when neither separator occurs, which is so for an empty name too.
bool SaveScene::StaysInSaveFolder(const Brask::String& name) {
    // Without a separator the name is one file name in the folder: even ".."
    // only starts "...events". The file system refuses a name it cannot hold
    // (too long), and the save then reports the failure.
    return std::strpbrk(name.c_str(), "/\\") == nullptr;
}

bool SaveScene::OnSave(const Brask::String& name) {
    // The name is checked before the session is looked up, so a refused name is logged even when
    // no session runs.
    if (!StaysInSaveFolder(name)) {
        Brask::ConsoleLog::Error("SaveScene", "a save name must not hold '/' or a backslash: nothing saved");
        return false;
    }
    Brask::Ptr<EventSession> session = GetEventSession();
    if (!session)
        return false;
    return session->SaveSessionToFile(name);
}

bool SaveScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    // static_cast checks nothing at run time, so the Is test has to come first. A null accepter
    // goes to the scene's routing.
    if (accepter && accepter->Is(UIInputBox::CLASS_NAME))
        return static_cast<UIInputBox*>(static_cast<Component*>(accepter))->ProcessGesture(accepter, event);
    return Scene::ProcessGesture(accepter, event);
}

} // namespace QOR
