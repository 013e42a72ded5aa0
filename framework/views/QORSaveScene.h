#pragma once
// A small developer scene that asks for a file name and saves the running
// event session under it: a window with a name field, a save button and a
// close button, hidden until Show().
#include "QORButton.h"
#include "QORScene.h"
#include "QORUIInputBox.h"

namespace QOR {

class SaveScene : public Scene {
public:
    static const char* const CLASS_NAME; // "SaveScene"
    enum ButtonId { CLOSE_BUTTON = 0, SAVE_BUTTON = 1 };

    SaveScene(const Brask::String& windowImage, const Brask::String& saveButtonImage,
              const Brask::String& closeButtonImage, const Brask::String& nameFieldImage);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Builds the window, hidden.
    void loadResources() override;
    void releaseResources() override {}
    // The name field handles its own gestures; the rest is routed as usual.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    void OnButtonTapped(int id) override;
    // Saves the running event session under the name; false when nothing
    // was saved (no session, a name that is a path, or a failed write).
    virtual bool OnSave(const Brask::String& name);

    void Show();
    void Hide();
    // False for a name with a folder separator ('/' or '\\'): the name is
    // joined to the save folder as it is, so "../x" would be written outside
    // it and "a/b" into another folder.
    static bool StaysInSaveFolder(const Brask::String& name);

    Area* GetWindow() const { return window.get(); }
    Button* GetSaveButton() const { return saveButton.get(); }
    Button* GetCloseButton() const { return closeButton.get(); }
    UIInputBox* GetNameField() const { return nameField.get(); }

private:
    void SetWindowVisible(bool visible);

    Brask::Ptr<Area> window;
    Brask::Ptr<Button> saveButton;
    Brask::Ptr<Button> closeButton;
    Brask::Ptr<UIInputBox> nameField;
    Brask::String windowImage;
    Brask::String saveButtonImage;
    Brask::String closeButtonImage;
    Brask::String nameFieldImage;
};

} // namespace QOR
