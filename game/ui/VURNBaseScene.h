#pragma once
// The base of the game's windowed sub-scenes (card lists, settings views,
// profile, challenges, the value editor): pushed over a parent scene, it
// darkens the whole screen and shows one framed window with a close button
// and an empty content area for derived scenes. A tap on the close button,
// or (unless cancelling is off) on the darkened screen outside the window,
// switches it off and resumes the parent. The parent and the window are
// held through weak links: a parent destroyed meanwhile is simply skipped.
#include "BraskGestureEvent.h"
#include "BraskSoftLink.h"
#include "QORScene.h"
#include "QORStringManager.h"
#include "VURNWindow.h"

namespace VURN {

class BaseScene : public QOR::Scene {
public:
    static const char* const CLASS_NAME; // "BaseScene", the engine scene's own text
    static const char* const DARK_LAYER_PICTURE; // "common/dark_layer.png"

    explicit BaseScene(QOR::Scene* parent);
    BaseScene();
    ~BaseScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The dark layer, the window with its close button, the content area.
    void loadResources() override;
    // The root and the dark layer cover the canvas.
    void LayOut() override;
    // Always false: the sub-scene takes input while on the stack.
    bool IsInputPaused() const override { return false; }
    // A closing tap switches the sub-scene off; the rest goes to the scene.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;

    // On: pauses the parent, shows the layers and animates the window to
    // its values; off: hides them, pauses this scene and resumes the parent.
    virtual void SetSceneActive(bool active);
    virtual bool WantOutsideTapClose() const { return true; }

    void SetFullSize();
    void SetWindowSize(float width, float height);
    void SetWindowPosition(float x, float y);
    void SetWindowScale(float scale);
    void SetWindowByCenter(bool byCentre);
    // Taps on the dark layer stop reaching WantClose and the close button
    // hides; off restores both.
    void SetNoCancel(bool value);

    // A tap on the close button, or one on the dark layer on or outside the
    // window's edges when WantOutsideTapClose.
    bool WantClose(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) const;
    bool IsTapedOutOfWindow(const Brask::TapGestureEvent* tap) const;

    QOR::Scene* GetParentScene() const { return parentScene.get(); }
    Window* GetWindow() const { return window.get(); }
    QOR::Area* GetContentArea() const { return contentArea.get(); }
    QOR::Area* GetDarkLayer() const { return darkLayer.get(); }
    bool IsActive() const { return active; }
    bool IsNoCancel() const { return noCancel; }

protected:
    Brask::Ptr<QOR::Area> contentArea;
    Brask::SoftLinkPtr<Window> window; // a child of the root area
    Brask::Ptr<QOR::StringManager> strings;
    Brask::SoftLinkPtr<QOR::Scene> parentScene;
    bool active = false;
    bool noCancel = false;
    Brask::Ptr<QOR::Area> darkLayer;
};

} // namespace VURN
