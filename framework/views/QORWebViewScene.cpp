/*
 * Runs a scene around one native web view: it navigates, places the view over a host component or
 * a fixed rectangle, and closes it again. Gestures, the back button and screen changes only set
 * flags; update acts on them, closing before resizing. A visible background is the host, otherwise
 * the root area is, so showing or hiding the background asks for a new placement. A standalone
 * scene opens its address from loadResources and hands over to its return scene on closing.
 */
#include "QORWebViewScene.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskResourceManager.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORUIManager.h"
#include "QORWebView.h"
#include "s3eOSExec.h"

#include <cmath>
#include <cstring>

namespace QOR {

const Brask::ResourceGroup RG_WEBVIEW("webview");
const char* const WebViewScene::CLASS_NAME = "WebViewScene";
const char* const WebViewScene::NO_CONNECTION_PAGE = "rom://no_connection.html";

namespace {
const char* const kCloseImage = "common/close_default.png";
} // namespace

WebViewScene::WebViewScene(const fastdelegate::FastDelegate0<void>& onClose) : onClose(onClose) {
    view = s3eWebViewCreate(S3E_TRUE);
    if (view) {
        s3eWebViewRegister(S3E_WEBVIEW_FAILED_LOADING, OnFailedLoading, this, view);
        // Matches the initial true of openLinksExternally. SetLinksToOpenInExternBrowser returns
        // early when the value is unchanged, so the flag and the registration have to start in
        // step.
        WebView::SwitchLinkCallback(view, true, this);
    }
}

WebViewScene::~WebViewScene() {
    Clean();
    returnScene = nullptr;
    background = nullptr;
    closeButton = nullptr;
}

bool WebViewScene::Is(const char* className) const { return className == CLASS_NAME || Scene::Is(className); }

void WebViewScene::Clean() {
    if (!view)
        return;
    s3eWebViewClearCache(view);
    // Destroying drops the view's registrations and queued events.
    s3eWebViewDestroy(view);
    view = nullptr;
}

void WebViewScene::SetLinksToOpenInExternBrowser(bool open) {
    if (open == openLinksExternally)
        return;
    openLinksExternally = open;
    WebView::SwitchLinkCallback(view, open, this);
}

// Must be called before loadResources, which is where the address is opened. Called later, it only
// changes which scene CloseWebView switches to.
void WebViewScene::SetAsStandaloneScene(Scene* scene, const Brask::String& address) {
    if (!scene)
        return;
    standalone = true;
    returnScene = scene;
    standaloneAddress = address;
}

void WebViewScene::loadResources() {
    // The group is made current before the base class loads; releaseResources sets the current
    // group back to 0.
    if (Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance())
        resources->SetCurrentGroup(RG_WEBVIEW);
    Scene::loadResources();
    if (standalone)
        ShowBigWebViewWithClose(standaloneAddress);
}

// Only the scene's own group goes: the default group belongs to the scenes
// below, which release it themselves.
void WebViewScene::releaseResources() {
    if (Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance()) {
        resources->RemoveGroup(RG_WEBVIEW);
        resources->SetCurrentGroup(0);
    }
    if (UIManager* manager = UIManager::GetInstance())
        manager->ResetUIState(this);
}

// Clearing the flag gives each new address its own chance to fall back to the failure page, even
// if that page is up now.
void WebViewScene::Navigate(const Brask::String& address) {
    showingNoConnection = false;
    s3eWebViewNavigate(view, address.c_str());
}

Brask::RectT<int> WebViewScene::GetPixelRect() {
    Component* host = background && background->IsVisible() ? static_cast<Component*>(background.get()) : rootArea.get();
    if (!host)
        return Brask::RectT<int>{0, 0, 0, 0};
    // Finishes running animations first, so the view is placed at the host's final position and
    // not at a point along the way.
    host->WarpAnimation();
    // The arguments run left, right, top, bottom, while WebViewInset declares left, top, right,
    // bottom; passing the fields in declaration order would swap top and right.
    return host->GetRectInSurfacePixels(inset.left, inset.right, inset.top, inset.bottom, true);
}

void WebViewScene::ShowWebView(const Brask::String& address, const WebViewInset& newInset) {
    inset = newInset;
    if (rootArea)
        rootArea->SetVisible(true);
    // The view is placed just below, so a resize still pending is dropped. Clearing shownAtRect
    // makes later screen and background changes move the page again.
    closeRequested = needsResize = shownAtRect = false;
    Navigate(address);
    const Brask::RectT<int> rect = GetPixelRect();
    s3eWebViewShow(view, rect.x, rect.y, rect.width, rect.height);
}

void WebViewScene::ShowWebViewAtRect(const Brask::String& address, const Brask::RectT<int>& rect) {
    if (rootArea)
        rootArea->SetVisible(true);
    closeRequested = needsResize = false;
    // Marks the rectangle as the caller's: screen and background changes then request no resize,
    // which would replace it with the host's rectangle.
    shownAtRect = true;
    Navigate(address);
    s3eWebViewShow(view, rect.x, rect.y, rect.width, rect.height);
}

void WebViewScene::AcceptTouches(Component* component, bool accept) {
    if (!component)
        return;
    component->AcceptTap(!accept);
    component->AcceptDrag(!accept);
    component->AcceptSwipe(!accept);
}

// Creates the button on first use and keeps it afterwards. It is added again only when its parent
// is not the current root area, so repeated calls do not add it twice.
void WebViewScene::EnsureCloseButton() {
    if (!closeButton)
        closeButton = new Area(kCloseImage, Area::BgImage);
    if (rootArea && closeButton->GetParent() != rootArea.get())
        rootArea->Add(Brask::Ptr<Component>(closeButton.get()));
}

void WebViewScene::ShowBigWebViewWithClose(const Brask::String& address) {
    closeRequested = false;
    if (!rootArea)
        return;
    rootArea->SetBgType(Area::BgColor);
    rootArea->SetBgColor(0, 0, 0, 255);
    rootArea->SetVisible(true);
    const Brask::BaseGame* game = Brask::GetGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    const float screenWidth = screen ? screen->canvasWidth : rootArea->GetWidth();
    const float screenHeight = screen ? screen->canvasHeight : rootArea->GetHeight();
    // Only a canvas no wider than it is high, on an iPhone X layout, moves the button down; a
    // landscape canvas starts at 0.
    const float top = screenWidth <= screenHeight && Brask::Utils::IsIPhoneXLayout() ? 120.0f : 0.0f;
    EnsureCloseButton();
    // The factor 1.05 leaves a gap of 5% of the button's width at the right edge: with a canvas
    // 640 wide and a button 100 wide, x is 640 - 105 = 535.
    closeButton->SetPosition(std::trunc(screenWidth) - 1.05f * closeButtonSize[0], top);
    closeButton->SetSize(closeButtonSize[0], closeButtonSize[1]);
    closeButton->SetTouchExtension(30, 30, 30, 30);
    closeButton->SetVisible(true);
    WebViewInset below;
    // The page starts 5 units under the button, so the native view does not cover it. With a
    // button 100 high, that is 105 from the top, or 225 when top is 120.
    below.top = top + closeButtonSize[1] + 5;
    ShowWebView(address, below);
    AcceptTouches(rootArea.get(), true);
    AcceptTouches(closeButton.get(), true);
}

void WebViewScene::SetWebViewCloseButtonPosition(float x, float y) {
    if (!rootArea)
        return;
    EnsureCloseButton();
    closeButton->SetDrawLayer(7);
    closeButton->SetAnimLayer(7);
    closeButton->SetTouchExtension(20, 20, 20, 20);
    closeButton->SetPosition(x, y);
    closeButton->SetSize(closeButtonSize[0], closeButtonSize[1]);
    closeButton->SetVisible(true);
    AcceptTouches(rootArea.get(), true);
    AcceptTouches(closeButton.get(), true);
}

// An existing button is resized where it stands. ShowBigWebViewWithClose derives the button's
// position and the page's top from this size, so set it before that call.
void WebViewScene::SetWebViewCloseButtonSize(float width, float height) {
    closeButtonSize[0] = width;
    closeButtonSize[1] = height;
    if (closeButton)
        closeButton->SetSize(width, height);
}

void WebViewScene::SetWebViewBG(const char* image, float x, float y, float width, float height) {
    if (!rootArea || !image)
        return;
    // The old picture leaves the tree first; replacing the pointer alone would leave it there
    // beside the new one.
    if (background)
        background->RemoveFromParent();
    background = new Area(image, Area::BgImage);
    background->SetPosition(x, y);
    background->SetSize(width, height);
    background->SetVisible(false);
    AcceptTouches(background.get(), true);
    rootArea->Add(Brask::Ptr<Component>(background.get()));
}

void WebViewScene::ShowWebViewBG() {
    if (!background)
        return;
    background->SetVisible(true);
    // Keeps a resize that is already pending and adds one unless the caller fixed the rectangle,
    // because the host has just changed.
    needsResize = needsResize || !shownAtRect;
}

void WebViewScene::SetBackgroundHidden() {
    if (!background)
        return;
    background->SetVisible(false);
    needsResize = needsResize || !shownAtRect;
}

void WebViewScene::HideWebViewBG() { SetBackgroundHidden(); }

// The page and its controls are put away before the scene change and the onClose callback, so both
// find the view already hidden. The callback comes last and runs for standalone scenes too.
void WebViewScene::CloseWebView() {
    s3eWebViewHide(view);
    s3eWebViewClearCache(view);
    if (rootArea) {
        rootArea->SetBgType(Area::BgNone);
        rootArea->SetVisible(false);
    }
    if (closeButton)
        closeButton->SetVisible(false);
    AcceptTouches(rootArea.get(), false);
    AcceptTouches(closeButton.get(), false);
    SetBackgroundHidden();
    if (standalone)
        if (Brask::BaseGame* game = Brask::GetGame())
            game->changeScene(Brask::Ptr<Brask::BaseScene>(returnScene.get()));
    if (onClose)
        onClose();
}

// Returns true only for the tap that makes the request; further taps before the next update return
// false.
bool WebViewScene::OnBackButtonTapped() {
    if (closeRequested)
        return false;
    closeRequested = true;
    return true;
}

bool WebViewScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (accepter && closeButton && accepter == static_cast<Brask::GestureAccepter*>(closeButton.get())) {
        closeRequested = true;
        return true;
    }
    // Gestures on the background or root area are consumed here and do not reach the base class.
    if (accepter && ((background && accepter == static_cast<Brask::GestureAccepter*>(background.get())) ||
                     (rootArea && accepter == static_cast<Brask::GestureAccepter*>(rootArea.get()))))
        return true;
    return Scene::ProcessGesture(accepter, event);
}

bool WebViewScene::update(float dt) {
    Scene::update(dt);
    // Closing wins over a pending resize, which stays flagged for a later update. The request is
    // cleared only after CloseWebView returns, so one made while closing is dropped with it.
    if (closeRequested) {
        CloseWebView();
        closeRequested = false;
    } else if (needsResize) {
        needsResize = false;
        const Brask::RectT<int> rect = GetPixelRect();
        s3eWebViewResize(view, rect.x, rect.y, rect.width, rect.height);
    }
    return true;
}

void WebViewScene::OnScreenSizeChanged(const Brask::VirtualScreen& screen) {
    Scene::OnScreenSizeChanged(screen);
    if (!shownAtRect)
        needsResize = true;
}

void WebViewScene::OnLoadFailed() {
    // Loading the failure page again when it fails too would reload it
    // without end while it cannot be loaded.
    if (showingNoConnection)
        return;
    showingNoConnection = true;
    // Calls the native function directly, because Navigate would clear showingNoConnection and
    // defeat the check above.
    s3eWebViewNavigate(view, NO_CONNECTION_PAGE);
}

int32 WebViewScene::OnFailedLoading(s3eWebView*, void*, void* userData) {
    static_cast<WebViewScene*>(userData)->OnLoadFailed();
    return 0;
}

int32 WebViewScene::OnURLLoadCallback(s3eWebView*, void* systemData, void* userData) {
    const char* address = static_cast<const char*>(systemData);
    if (!address)
        return 0;
    // Opened once: a second open would show the same page twice.
    s3eOSExecExecute(address, S3E_FALSE);
    // Compares the first four characters only: an address starting "file:" leaves the scene open,
    // one starting "https:" requests a close at the next update.
    if (std::strncmp(address, "file", 4) != 0 && userData)
        static_cast<WebViewScene*>(userData)->closeRequested = true;
    return 0;
}

} // namespace QOR
