#pragma once
// A native web view of the platform placed over this component's
// rectangle. The view is made when the component is in a tree and has an
// address (at the next placement), kept over the component's rectangle in
// surface pixels, hidden while the component is invisible, and destroyed
// when the component leaves its parent, loses its address or ends.
// "s3e://" links of the page open, as "https://" addresses, in the
// system's browser. On a device without web views nothing is shown.
// Layout class "QORWebView" (basic component parameters, empty address).
#include "QORComponent.h"
#include "s3eWebView.h"

namespace QOR {

class WebView : public Component {
public:
    static const char* const CLASS_NAME; // "QOR::WebView"

    enum Loading { LOADING_NONE = 0, LOADING = 1, LOADING_FINISHED = 2, LOADING_FAILED = 3 };

    explicit WebView(const Brask::String& address = Brask::String());
    ~WebView() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetVisible(bool visible) override;
    // Draws nothing; a changed place on screen asks for a placement.
    void DrawContent(DrawParams params) override;
    void OnParentChange() override;
    bool Update(float dt) override;
    // At work every frame: the page follows every frame.
    bool HasFrameWork() const override { return true; }

    // Loaded when the native view is next made, not into a current one; a
    // component without a view makes one at the next update.
    void SetURL(const Brask::String& address);
    const Brask::String& GetURL() const { return address; }
    void SetOpenLinksInExternalBrowser(bool open);
    void CreateWebView();
    void DestroyWebView();
    // The placement: makes, loads, shows, hides or destroys the native view.
    void UpdateWebView();

    int GetLoading() const { return loading; }
    bool NeedsUpdate() const { return needsUpdate; }
    s3eWebView* GetNativeView() const { return view; }

    // Opens an address of a page in the system's browser: a leading
    // "s3e://" becomes "https://"; only web addresses leave the program.
    static bool OpenLinkExternally(const char* url);
    // `component`'s rectangle in whole surface pixels, its animations
    // finished first.
    static Brask::RectT<int> GetNativeRect(Component& component);

    // Registers (or removes) OnURLNavigateCallback for a view's "s3e" links.
    static void SwitchLinkCallback(s3eWebView* view, bool open, void* userData);

    static int32 OnFinishedLoadingCallback(s3eWebView* view, void* systemData, void* userData);
    static int32 OnFailedLoadingCallback(s3eWebView* view, void* systemData, void* userData);
    static int32 OnURLNavigateCallback(s3eWebView* view, void* systemData, void* userData);

private:
    void OnLoadEnded(Loading result);

    Brask::RectT<int> lastDrawnRect{-1, -1, -1, -1};
    int loading = LOADING_NONE;
    Brask::String address;
    bool needsUpdate = false;
    bool openLinksExternally = true;
    s3eWebView* view = nullptr;
};

} // namespace QOR
