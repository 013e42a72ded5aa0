/*
 * Keeps a framed window, its close button and a darkening area in step. Both constructors go
 * through Init, which sets the frame and makes the button; SetSize then resizes the window and
 * puts the button back in the corner by its unscaled size. ScaleCloseButton therefore has to come
 * after SetSize for its placing to last. The darkening is no child of the window: it hangs on the
 * root of the current scene, and the window holds on to it between uses.
 */
#include "VURNWindow.h"

#include "BraskGestureEvent.h"
#include "BraskVirtualScreen.h"
#include "QORGame.h"
#include "QORScene.h"
#include "VURNGame.h"

#include <algorithm>

namespace VURN {

const char* const Window::FRAME_PICTURE = "common/frames/fancy_window.png";
const char* const Window::CLOSE_PICTURE = "common/close_frame.png";
const char* const Window::CLOSE_PUSHED_PICTURE = "common/close_frame_pushed.png";

namespace {

constexpr float kInitialCloseSize = 100;
constexpr float kCloseSize = 122;

QOR::Scene* CurrentScene() {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::BaseScene> scene = game ? game->getCurrentScene() : nullptr;
    // The class check guards the downcast; a scene of another kind counts as no scene.
    return scene && scene->Is(QOR::Scene::CLASS_NAME) ? static_cast<QOR::Scene*>(scene.get()) : nullptr;
}

} // namespace

Brask::String Window::commonText(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
    return texts ? texts->GetText(key) : Brask::String();
}

Window::Window(bool hasCloseButton) : hasCloseButton(hasCloseButton) { Init(FRAME_PICTURE, 128); }

Window::Window(float width, float height, bool hasCloseButton) : Window(hasCloseButton) { SetSize(width, height); }

Window::~Window() = default;

void Window::Init(const Brask::String& framePicture, float cornerMax) {
    SetTexture(framePicture.c_str());
    SetBgType(Bg9Patch);
    SetPatchCornerMax(cornerMax);
    if (closeButton) {
        closeButton->RemoveFromParent();
        closeButton = nullptr;
    }
    if (!hasCloseButton)
        return;
    closeButton = new Button(CLOSE_PICTURE, CLOSE_PUSHED_PICTURE);
    closeButton->SetSize(kInitialCloseSize, kInitialCloseSize);
    closeButton->SetPivot(0.5f, 0.5f);
    // The window may have no size yet at this point; SetSize places the button again.
    PlaceCloseButton(false);
    closeButton->AcceptTap(false);
    Add(closeButton);
}

void Window::SetSize(float width, float height) {
    QOR::MultiArea::SetSize(width, height);
    if (!hasCloseButton) {
        if (closeButton)
            closeButton->RemoveFromParent();
        closeButton = nullptr;
        return;
    }
    if (!closeButton) {
        closeButton = new Button(CLOSE_PICTURE);
        closeButton->SetPivot(0.5f, 0.5f);
        closeButton->AcceptTap(false);
        Add(closeButton);
    }
    closeButton->SetSize(kCloseSize, kCloseSize);
    // Sizing places the button by its own 122 x 122, whatever scale an
    // earlier ScaleCloseButton left on it.
    PlaceCloseButton(false);
}

void Window::PlaceCloseButton(bool scaled) {
    const float sx = scaled ? closeButton->GetScaleX() : 1.0f;
    const float sy = scaled ? closeButton->GetScaleY() : 1.0f;
    const float w = closeButton->GetWidth() * sx;
    const float h = closeButton->GetHeight() * sy;
    // With the pivot in its middle, a button of 122 in a window 800 wide goes to x = 708.5 and y =
    // 91.5, which leaves 30.5 free to its right and above it. The top gap is taken from the width
    // too, so both gaps stay equal.
    closeButton->SetPosition(GetWidth() - 0.75f * w, 0.25f * w + 0.5f * h);
}

void Window::ScaleCloseButton(float scale) {
    if (!closeButton)
        return;
    closeButton->SetScaleXY(scale, scale);
    PlaceCloseButton(true);
}

void Window::ShowDarkening(int layer, float opacity, float fadeTime) {
    QOR::Scene* scene = CurrentScene();
    QOR::Area* root = scene ? scene->GetRootArea() : nullptr;
    if (!root)
        return;
    if (!darkening)
        darkening = QOR::Area::CreateColor(0, 0, 0, 255);
    // The area may still hang on the root of an earlier scene, so it is detached before it joins
    // the current one.
    if (darkening->GetParent())
        darkening->RemoveFromParent();
    darkening->clearAnimations();
    root->Add(darkening);
    darkening->SetPosition(root->GetX(), root->GetY());
    darkening->SetSize(root->GetWidth(), root->GetHeight());
    darkening->SetDrawLayer(layer);
    darkening->SetAnimLayer(layer);
    // Set outside the animation, so that the fade starts from transparent even when the reused
    // area was still dark.
    darkening->SetAlpha(0);
    darkening->WarpAnimation();
    // The fraction is cut, so 0.5 gives 127. Clamping comes first because a value beyond 255 would
    // not fit the byte.
    const uint8_t target = opacity <= 0 ? 0 : opacity >= 1 ? 255 : (uint8_t)(opacity * 255);
    darkening->BeginAnimation();
    darkening->SetAlpha(target);
    darkening->CommitAnimation(fadeTime, Brask::AnimEaseType(0));
}

void Window::HideDarkening(float fadeTime) {
    if (!darkening)
        return;
    darkening->BeginAnimation();
    darkening->SetAlpha(0);
    darkening->CommitAnimation(fadeTime, Brask::AnimEaseType(0));
    // The window keeps its pointer, so the next ShowDarkening reuses the area.
    darkening->SetAnimationAutoRemoveCallback();
}

void Window::SetBgVisible(bool visible) { SetBgType(visible ? Bg9Patch : BgNone); }

void Window::SetAppropriateScale() {
    QOR::Game* game = QOR::GetQORGame();
    float scale = game ? game->GetUIScaling() : 1.0f;
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    float height = 0;
    if (screen)
        height = screen->canvasHeight > 0 ? screen->canvasHeight : (float)screen->virtualHeight;
    const float limit = (float)(int)height * 0.95f;
    // At a screen height of 1536 the limit is 1459.2, so a window 1600 high at scale 1 shrinks to
    // 0.912. An unknown screen height or a window without height keeps the interface scale, which
    // also avoids dividing by zero.
    if (height > 0 && GetHeight() > 0 && scale * GetHeight() > limit)
        scale = limit / GetHeight();
    SetScaleXY(scale, scale);
}

} // namespace VURN
