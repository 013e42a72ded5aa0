#pragma once
// One window or dialog shown as a scene of its own on the game's scene
// stack, above whatever runs. The scene takes itself off the stack when the
// window closes (its close event) or the back button is pressed (the window
// then leaves with the scene, without its close event and fade).
#include "QORScene.h"
#include "QORUIWindow.h"

namespace QOR {

class UIWindowScene : public Scene {
public:
    static const char* const CLASS_NAME; // "UIWindowScene"

    // Holds the window; touches nothing of it until the scene is shown.
    UIWindowScene(UIWindow* window, bool animated);
    ~UIWindowScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The root area, then the window enabled, added, opened and listened
    // to. A scene without a window logs and removes itself.
    void loadResources() override;
    // Only the user-interface manager's state of this scene: the root area
    // and the window stay until the scene is destroyed.
    void releaseResources() override;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // Closes the scene and consumes the back button.
    bool OnBackButtonTapped() override;

    // Stops listening and asks the game to remove the scene at the end of
    // the current update.
    void CloseScene();
    UIWindow* GetWindow() const { return window.get(); }

protected:
    bool animated;
    Brask::Ptr<UIWindow> window;
};

} // namespace QOR
