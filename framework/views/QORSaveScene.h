#pragma once
// A small developer scene that asks for a file name and saves the running
// event session under it: a window with a name field, a save button and a
// close button, hidden until Show(). Names are 1 to 64 characters of
// letters, digits, '_' and '-'; anything else saves nothing.
#include "QORButton.h"
#include "QORScene.h"
#include "QORUIInputBox.h"

namespace QOR {

class SaveScene : public Scene {
public:
    static const char* const CLASS_NAME; // "SaveScene"
    static constexpr int kMaxNameLength = 64;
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
    // Saves the running event session under a valid name; false when
    // nothing was saved.
    virtual bool OnSave(const Brask::String& name);

    void Show();
    void Hide();
    static bool IsValidName(const Brask::String& name);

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
