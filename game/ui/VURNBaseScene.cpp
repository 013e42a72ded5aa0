/*
 * Runs a window over a parent scene, with only one of the two active at a time. loadResources
 * builds the layers, the setters then shape the window, and SetSceneActive(true) shows it and
 * pauses the parent. A closing tap goes from ProcessGesture through WantClose to
 * SetSceneActive(false), which hides the layers and wakes the parent. Closing neither destroys the
 * layers nor takes the scene off a stack, so the same scene can be switched on again.
 */
#include "VURNBaseScene.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskVirtualScreen.h"
#include "VURNGame.h"
#include "VURNSounds.h"

namespace VURN {

const char* const BaseScene::CLASS_NAME = Brask::BaseScene_ClassName;
const char* const BaseScene::DARK_LAYER_PICTURE = "common/dark_layer.png";

namespace {

// How far the dark layer reaches past each canvas edge: a canvas 2048 wide gets a layer of 2048 +
// 18000 = 20048, starting at -9000.
constexpr float kDarkOverhang = 9000;

const char* const kSwallowed[] = {Brask::TapGestureEvent_ClassName, Brask::SwipeGestureEvent_ClassName,
                                  Brask::DragGestureEvent_ClassName, Brask::TouchGestureEvent_ClassName};

CIwFVec2 CanvasSize() {
    Brask::BaseGame* game = Brask::GetGame();
    // Without a game or screen a 2048 x 1536 canvas is assumed, so layout still gets usable sizes.
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    if (!screen)
        return CIwFVec2(2048, 1536);
    return CIwFVec2(float(int(screen->canvasWidth)), float(int(screen->canvasHeight)));
}

} // namespace

BaseScene::BaseScene(QOR::Scene* parent) : parentScene(parent) {
    if (Game* game = GetVURNGame())
        strings = game->GetStringManager("common");
}

BaseScene::BaseScene() : BaseScene(nullptr) {}

BaseScene::~BaseScene() {
    darkLayer = nullptr;
    strings = nullptr;
    contentArea = nullptr;
}

bool BaseScene::Is(const char* className) const { return className == CLASS_NAME || QOR::Scene::Is(className); }

void BaseScene::loadResources() {
    // The base runs first, since the root area is used right after it.
    QOR::Scene::loadResources();
    const CIwFVec2 canvas = CanvasSize();
    rootArea->SetPosition(0, 0);
    rootArea->SetSize(canvas.x, canvas.y);

    // A repeated load drops the former layer, or two would darken the screen.
    if (darkLayer)
        darkLayer->RemoveFromParent();
    darkLayer = QOR::Area::CreateImage(DARK_LAYER_PICTURE);
    darkLayer->SetBgType(QOR::Area::BgImage);
    darkLayer->SetPosition(-kDarkOverhang, -kDarkOverhang);
    darkLayer->SetSize(canvas.x + 2 * kDarkOverhang, canvas.y + 2 * kDarkOverhang);
    darkLayer->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    darkLayer->SetVisualState(QOR::Component::Faded, true);
    rootArea->Add(darkLayer);

    Brask::Ptr<Window> made(new Window(true));
    rootArea->Add(made);
    // The root area owns the window and this link is weak, so every later use must check it for
    // null.
    window.AssignPtr(made.get());
    for (const char* name : kSwallowed)
        darkLayer->SetBlockingEvent(name, false);

    contentArea = QOR::Area::CreateTransparent();
    // The content area is the window's child and moves with it, which is why its own position
    // stays (0, 0) in the setters below.
    made->Add(contentArea);
}

void BaseScene::LayOut() {
    const CIwFVec2 canvas = CanvasSize();
    if (darkLayer)
        darkLayer->SetSize(canvas.x + 2 * kDarkOverhang, canvas.y + 2 * kDarkOverhang);
}

// Like the other window setters, it acts only on what loadResources has made; called earlier it
// changes nothing.
void BaseScene::SetFullSize() {
    const CIwFVec2 canvas = CanvasSize();
    if (Window* shown = window.get()) {
        shown->SetSize(canvas.x, canvas.y);
        shown->SetPosition(0, 0);
    }
    if (contentArea) {
        contentArea->SetSize(canvas.x, canvas.y);
        contentArea->SetPosition(0, 0);
    }
}

void BaseScene::SetWindowSize(float width, float height) {
    if (Window* shown = window.get())
        shown->SetSize(width, height);
    if (contentArea)
        contentArea->SetSize(width, height);
}

void BaseScene::SetWindowPosition(float x, float y) {
    if (Window* shown = window.get())
        shown->SetPosition(x, y);
    if (contentArea)
        contentArea->SetPosition(0, 0);
}

void BaseScene::SetWindowScale(float scale) {
    if (Window* shown = window.get())
        shown->SetScaleXY(scale, scale);
}

void BaseScene::SetWindowByCenter(bool byCentre) {
    // Decides what SetWindowPosition means: the window's middle when centred, else its top left
    // corner.
    if (Window* shown = window.get())
        shown->SetPivot(byCentre ? 0.5f : 0.0f, byCentre ? 0.5f : 0.0f);
}

void BaseScene::SetNoCancel(bool value) {
    noCancel = value;
    if (darkLayer)
        darkLayer->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, value);
    if (Window* shown = window.get())
        if (Brask::Ptr<Button> close = shown->GetCloseBtn())
            close->SetVisible(!value);
}

bool BaseScene::IsTapedOutOfWindow(const Brask::TapGestureEvent* tap) const {
    Window* shown = window.get();
    if (!tap || !shown)
        return false;
    // Both corners are converted to world positions, so that they can be compared with the tap's.
    // A tap exactly on an edge counts as outside.
    const CIwFVec2 topLeft = shown->GetWorldPosCenter2(CIwFVec2(0, 0));
    const CIwFVec2 bottomRight = shown->GetWorldPosCenter2(CIwFVec2(shown->GetWidth(), shown->GetHeight()));
    return tap->x <= topLeft.x || tap->x >= bottomRight.x || tap->y <= topLeft.y || tap->y >= bottomRight.y;
}

bool BaseScene::WantClose(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) const {
    // The type check also makes the cast to a tap further down valid.
    if (!event || !event->Is(Brask::TapGestureEvent_ClassName) || !accepter)
        return false;
    Window* shown = window.get();
    Brask::Ptr<Button> close = shown ? shown->GetCloseBtn() : nullptr;
    if (close && accepter == static_cast<Brask::GestureAccepter*>(close.get()))
        return true;
    // The layer lies behind the window too, so a tap it receives closes only if it also falls
    // outside the window.
    if (WantOutsideTapClose() && darkLayer && accepter == static_cast<Brask::GestureAccepter*>(darkLayer.get()))
        return IsTapedOutOfWindow(static_cast<const Brask::TapGestureEvent*>(event));
    return false;
}

bool BaseScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (WantClose(accepter, event)) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
        SetSceneActive(false);
        return true;
    }
    return QOR::Scene::ProcessGesture(accepter, event);
}

// Does not look at noCancel: that limits the player's taps, while code may still close the scene.
void BaseScene::SetSceneActive(bool value) {
    active = value;
    Window* shown = window.get();
    if (value) {
        Resume(); // shown again after a close, it runs again
        if (QOR::Scene* parent = parentScene.get())
            parent->Pause();
        if (darkLayer)
            darkLayer->SetVisible(true);
        if (shown) {
            shown->SetVisible(true);
            shown->BeginAnimation();
            shown->AddAnimationKeyframe(QOR::Component::ANIM_DURATION, Brask::AnimEaseType(0),
                                        Brask::AnimEaseType(0));
        }
        if (contentArea)
            contentArea->SetVisible(true);
        return;
    }
    if (darkLayer)
        darkLayer->SetVisible(false);
    if (shown)
        shown->SetVisible(false);
    if (contentArea)
        contentArea->SetVisible(false);
    // This scene is paused before the parent resumes, so the two do not run together; a parent
    // that is gone is skipped.
    Pause();
    if (QOR::Scene* parent = parentScene.get())
        parent->Resume();
}

} // namespace VURN
