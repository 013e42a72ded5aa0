#pragma once
// The developer's layout preview: a typed layout path (a file on "rom://",
// no ".." anywhere) is built into an area in the middle of the screen; the
// arrow keys resize that area by 20 (without a floor: the size goes past 0
// to negative values), "d" and "s" raise and lower the interface scale
// handed to the layout (without bounds: "s" takes it to 0 and below, where
// the layout vanishes or mirrors), "r" rebuilds, and every such key
// rebuilds the layout from its file. The back key returns to the main
// menu. Opened only in developer mode. It answers as the framework scene.
#include "QORScene.h"
#include "s3eKeyboard.h"

#include <memory>

namespace QOR {
class Area;
class UIInputBox;
class UITextButton;
} // namespace QOR

namespace VURN {

class ComponentsLoader;

class CreateComponentsScene : public QOR::Scene {
public:
    static constexpr float kSizeStep = 20.0f;
    static constexpr float kScaleStep = 0.1f;

    CreateComponentsScene();
    ~CreateComponentsScene() override;

    // Makes the scene the game's scene; false (nothing happens) outside
    // developer mode.
    static bool Open();
    // The file a typed path names on "rom://"; empty when the path is
    // refused (another drive, "..", absolute, backslashes).
    static Brask::String LayoutFile(const Brask::String& typed);

    void loadResources() override;
    // Rebuilds the layout area from the confirmed layout path.
    void UpdateComponents();
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    int ProcessKeyboardEvent(s3eKeyboardEvent* event) override;
    bool OnBackButtonTapped() override;

    const Brask::String& GetLayoutPath() const { return layoutPath; }
    QOR::Area* GetLayoutArea() const { return layoutArea.get(); }
    QOR::UIInputBox* GetPathBox() const { return pathBox.get(); }
    QOR::UITextButton* GetConfirmButton() const { return confirmButton.get(); }
    float GetUIScale() const { return uiScale; }
    int GetRebuildCount() const { return rebuilds; }
    // The loader of the shown layout (made with the scene, so the console's
    // layout editor can load into it before a path was confirmed).
    ComponentsLoader* GetLoader() const { return loader.get(); }

private:
    void Confirm();
    void Resize(float dw, float dh);

    Brask::String layoutPath;
    Brask::Ptr<QOR::Area> layoutArea;
    Brask::Ptr<QOR::UIInputBox> pathBox;
    Brask::Ptr<QOR::UITextButton> confirmButton;
    std::unique_ptr<ComponentsLoader> loader;
    float uiScale = 1.0f;
    int rebuilds = 0;
};

} // namespace VURN
