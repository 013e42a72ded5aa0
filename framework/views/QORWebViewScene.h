#pragma once
// A scene that shows one native web view over the screen or over a given
// rectangle, with an optional close button and background picture; the
// close button or the device's back button closes it at the next update.
// A page that fails to load is replaced by the program's own
// "rom://no_connection.html", once: reloading that page whenever it fails
// too would loop without end. As a standalone scene it shows one address
// full screen with a close button and, when closed, switches the game to a
// return scene. "s3e://" links open in the system's browser as "https://".
// On a device without web views the scene opens and closes showing no page.
#include "BraskResource.h"
#include "BraskRect.h"
#include "FastDelegate.h"
#include "QORScene.h"
#include "s3eWebView.h"

namespace QOR {

// The resource group of the scene's pictures ("webview").
extern const Brask::ResourceGroup RG_WEBVIEW;

struct WebViewInset {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class WebViewScene : public Scene {
public:
    static const char* const CLASS_NAME; // "WebViewScene"
    static const char* const NO_CONNECTION_PAGE; // "rom://no_connection.html"

    explicit WebViewScene(const fastdelegate::FastDelegate0<void>& onClose = fastdelegate::FastDelegate0<void>());
    ~WebViewScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    bool update(float dt) override;
    void loadResources() override;
    void releaseResources() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    bool OnBackButtonTapped() override;
    void OnScreenSizeChanged(const Brask::VirtualScreen& screen) override;

    void SetLinksToOpenInExternBrowser(bool open);
    // A null scene changes nothing.
    void SetAsStandaloneScene(Scene* returnScene, const Brask::String& address);
    void ShowWebView(const Brask::String& address, const WebViewInset& inset);
    void ShowWebViewAtRect(const Brask::String& address, const Brask::RectT<int>& rect);
    void ShowBigWebViewWithClose(const Brask::String& address);
    void SetWebViewCloseButtonPosition(float x, float y);
    void SetWebViewCloseButtonSize(float width, float height);
    void SetWebViewBG(const char* image, float x, float y, float width, float height);
    void ShowWebViewBG();
    void HideWebViewBG();
    // The web view's rectangle: the host less the inset, in surface pixels.
    Brask::RectT<int> GetPixelRect();
    void CloseWebView();
    // Clears the cache and ends the native view.
    void Clean();

    bool IsCloseRequested() const { return closeRequested; }
    bool IsStandalone() const { return standalone; }
    Area* GetCloseButton() const { return closeButton.get(); }
    Area* GetBackground() const { return background.get(); }
    s3eWebView* GetNativeView() const { return view; }

    static int32 OnFailedLoading(s3eWebView* view, void* systemData, void* userData);
    // For a view whose every load the owner routes here: opens the address
    // in the system's browser once and, unless it is a local file, closes.
    static int32 OnURLLoadCallback(s3eWebView* view, void* systemData, void* userData);

private:
    void Navigate(const Brask::String& address);
    void OnLoadFailed();
    void EnsureCloseButton();
    void AcceptTouches(Component* component, bool accept);
    void SetBackgroundHidden();

    bool openLinksExternally = true;
    s3eWebView* view = nullptr;
    WebViewInset inset;
    bool closeRequested = false;
    bool needsResize = true;
    bool shownAtRect = false;
    // The failure page is up: a failure of it loads nothing more, since
    // reloading it at each failure would loop without end.
    bool showingNoConnection = false;
    Brask::Ptr<Area> closeButton;
    Brask::Ptr<Area> background;
    fastdelegate::FastDelegate0<void> onClose;
    bool standalone = false;
    Brask::Ptr<Scene> returnScene;
    Brask::String standaloneAddress;
    float closeButtonSize[2] = {100, 100};
};

} // namespace QOR
