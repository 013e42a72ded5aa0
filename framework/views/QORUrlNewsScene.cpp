/*
 * Lays a dark layer with two buttons over the root area and places a native web view on top, clear
 * of both. loadResources builds the areas and ends in ShowWebview, which starts or ends the fade
 * and the native view together. The close button and the back button go through ShowWebview as
 * well. webViewShown records whether the page is up, and closing it leaves the scene itself in
 * place.
 */
#include "QORUrlNewsScene.h"

#include "QORUIManager.h"
#include "QORWebView.h"
#include "s3eOSExec.h"

namespace QOR {

const char* const UrlNewsScene::CLASS_NAME = "UrlNewsScene";

UrlNewsScene::UrlNewsScene(const Brask::String& pageAddress, const Brask::String& moreAddress,
                           const Brask::String& caption)
    : pageAddress(pageAddress), moreAddress(moreAddress), caption(caption) {}

UrlNewsScene::~UrlNewsScene() {
    EndWebView();
    closeButton = nullptr;
    moreLabel = nullptr;
    moreButton = nullptr;
    darkLayer = nullptr;
}

bool UrlNewsScene::Is(const char* className) const { return className == CLASS_NAME || Scene::Is(className); }

void UrlNewsScene::loadResources() {
    Scene::loadResources();
    if (!rootArea)
        return;
    rootArea->AcceptTap(false);
    rootArea->AcceptDrag(false);
    rootArea->AcceptSwipe(false);

    darkLayer = new Area("common/dark_layer.png", Area::BgImage);
    darkLayer->SetPosition(rootArea->GetX(), rootArea->GetY());
    darkLayer->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
    rootArea->Add(Brask::Ptr<Component>(darkLayer.get()));
    const float width = darkLayer->GetWidth(), height = darkLayer->GetHeight();

    closeButton = new Area("common/close_win.png", Area::BgImage);
    closeButton->SetPosition(width - 100, 10);
    closeButton->SetSize(90, 90);
    closeButton->AcceptTap(false);
    darkLayer->Add(Brask::Ptr<Component>(closeButton.get()));

    moreButton = new Area("common/button.png", Area::BgImage);
    moreButton->SetPivot(0.5f, 0.5f);
    // With its pivot in the middle, the 180 high button reaches from height - 185 to height - 5.
    moreButton->SetPosition(0.5f * width, height - 95);
    moreButton->SetSize(800, 180);
    moreButton->AcceptTap(false);
    darkLayer->Add(Brask::Ptr<Component>(moreButton.get()));

    const Brask::String text = caption.getLength() > 0 ? caption : Brask::String("tell me more");
    UIManager* manager = UIManager::GetInstance();
    const char* font = manager && manager->GetDefaultFont() ? manager->GetDefaultFont() : "";
    moreLabel = new BMLabel(font, 30, 25, moreButton->GetWidth() - 60, moreButton->GetHeight() - 55, text.c_str(),
                            false);
    moreLabel->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    moreLabel->SetTextAutoresizing(true);
    moreLabel->SetFontSize2Scale(70);
    moreLabel->SetColor(0, 204, 255, 255);
    moreLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    moreLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    moreButton->Add(Brask::Ptr<Component>(moreLabel.get()));

    // Comes last because it reads the dark layer's rectangle and decides whether the more button
    // is visible, so both must exist by now.
    ShowWebview(true);
}

// The pointer is cleared once the view is destroyed, so the destructor can call this after a close
// without destroying the view twice.
void UrlNewsScene::EndWebView() {
    if (!webView)
        return;
    s3eWebViewDestroy(webView);
    webView = nullptr;
}

void UrlNewsScene::ShowWebview(bool show) {
    if (!rootArea)
        return;
    webViewShown = show;
    rootArea->clearAnimations();
    if (show) {
        rootArea->SetVisible(true);
        rootArea->SetAlpha(0);
        rootArea->BeginAnimation();
        rootArea->SetAlpha(255);
        rootArea->AddAnimationKeyframe(Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
        if (moreButton)
            moreButton->SetVisible(moreAddress.getLength() > 0);
        // A second showing replaces the view it had.
        EndWebView();
        webView = s3eWebViewCreate(S3E_TRUE);
        s3eWebViewNavigate(webView, pageAddress.c_str());
        if (darkLayer) {
            // The native view is given plain pixel numbers once and does not follow the layer, so
            // the layer is settled before its rectangle is read. The 200 kept free below leaves 15
            // above the more button, whose top edge is at height - 185.
            darkLayer->WarpAnimation();
            // Clear of the close button on the right and the more button below.
            const Brask::RectT<int> rect = darkLayer->GetRectInSurfacePixels(30, 120, 30, 200, true);
            s3eWebViewShow(webView, rect.x, rect.y, rect.width, rect.height, S3E_WEBVIEW_FLAGS_NONE);
        }
        return;
    }
    rootArea->BeginAnimation();
    rootArea->SetVisible(false);
    rootArea->SetAlpha(0);
    rootArea->AddAnimationKeyframe(Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    // The native view goes at once, while the scene around it is still fading out.
    EndWebView();
}

bool UrlNewsScene::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent*) {
    if (sender && closeButton && sender == static_cast<Brask::GestureAccepter*>(closeButton.get())) {
        ShowWebview(false);
        return true;
    }
    if (sender && moreButton && sender == static_cast<Brask::GestureAccepter*>(moreButton.get())) {
        // Opening the address leaves the page up, and S3E_FALSE asks that the application keep
        // running. ShowWebview hides this button when there is no address; a tap that still
        // arrives closes the page instead.
        if (moreAddress.getLength() > 0)
            s3eOSExecExecute(moreAddress.c_str(), S3E_FALSE);
        else
            ShowWebview(false);
    }
    return true;
}

bool UrlNewsScene::OnBackButtonTapped() {
    // The first press closes the page and is consumed; a second one finds the flag down and is
    // left to the caller.
    if (!webViewShown)
        return false;
    ShowWebview(false);
    return true;
}

} // namespace QOR
