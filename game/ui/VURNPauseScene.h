#pragma once
// The in-game pause menu, a scene above the game scene. Here: the pause
// button always shown in the top-right corner and the menu layer it opens
// over a dimmed board; the menu's buttons and lists come with the menu.
#include "QORScene.h"
#include "VURNButton.h"

namespace VURN {

class PauseScene : public QOR::Scene {
public:
    static const char* const CLASS_NAME; // "PauseScene"

    PauseScene();
    ~PauseScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;

    void ShowPauseMenu();
    void HidePauseMenu();
    bool IsPauseMenuShown() const { return menuLayer && menuLayer->IsVisible(); }
    Button* GetPauseButton() const { return pauseButton.get(); }
    QOR::Component* GetMenuLayer() const { return menuLayer.get(); }

private:
    Brask::Ptr<Button> pauseButton;
    Brask::Ptr<QOR::Component> menuLayer;
    Brask::Ptr<QOR::Area> dimBackground;
};

} // namespace VURN
