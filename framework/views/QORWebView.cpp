#include "QORWebView.h"

#include "s3eDebug.h"
#include "s3eOSExec.h"

#include <cstring>
#include <string>

namespace QOR {

const char* const WebView::CLASS_NAME = "QOR::WebView";

WebView::WebView(const Brask::String& address) : address(address) {}

WebView::~WebView() { DestroyWebView(); }

bool WebView::Is(const char* className) const { return className == CLASS_NAME || Component::Is(className); }

bool WebView::OpenLinkExternally(const char* url) {
    if (!url)
        return false;
    static const char kScheme[] = "s3e://";
    std::string address(url);
    if (address.compare(0, sizeof kScheme - 1, kScheme) == 0)
        address.replace(0, sizeof kScheme - 1, "https://");
    // The opener takes web addresses only, as one argument, never a shell.
    return s3eOSExecExecute(address.c_str(), S3E_FALSE) == S3E_RESULT_SUCCESS;
}

Brask::RectT<int> WebView::GetNativeRect(Component& component) {
    component.WarpAnimation();
    return component.GetRectInSurfacePixels(0, 0, 0, 0, true);
}

void WebView::SetURL(const Brask::String& value) {
    if (value == address)
        return;
    address = value;
    // Storing the address alone is not enough: a draw asks for a placement
    // only when the view moved, so a view already drawn that stays put
    // would never show its page. A view still to be made (or to be ended)
    // is placed at the next update.
    if (!view || address.getLength() == 0)
        needsUpdate = true;
}

void WebView::SwitchLinkCallback(s3eWebView* native, bool open, void* userData) {
    if (!native)
        return;
    if (open)
        s3eWebViewRegister(S3E_WEBVIEW_S3E_LINK, OnURLNavigateCallback, userData, native);
    else
        s3eWebViewUnRegister(S3E_WEBVIEW_S3E_LINK, OnURLNavigateCallback, native);
}

void WebView::SetOpenLinksInExternalBrowser(bool open) {
    if (open == openLinksExternally)
        return;
    openLinksExternally = open;
    SwitchLinkCallback(view, open, this);
}

void WebView::CreateWebView() {
    // A device without web views is not asked again at every placement.
    if (view || !s3eWebViewAvailable())
        return;
    view = s3eWebViewCreate(S3E_TRUE);
    if (!view)
        return; // a device without web views
    if (openLinksExternally)
        SwitchLinkCallback(view, true, this);
    s3eWebViewRegister(S3E_WEBVIEW_FINISHED_LOADING, OnFinishedLoadingCallback, this, view);
    s3eWebViewRegister(S3E_WEBVIEW_FAILED_LOADING, OnFailedLoadingCallback, this, view);
    loading = LOADING;
}

void WebView::DestroyWebView() {
    if (view) {
        // Destroying the view drops its registrations and queued events.
        s3eWebViewHide(view);
        s3eWebViewDestroy(view);
        view = nullptr;
    }
    loading = LOADING_NONE;
}

void WebView::UpdateWebView() {
    needsUpdate = false;
    const bool wanted = GetParent() && address.getLength() > 0;
    if (wanted && !view) {
        CreateWebView();
        if (view)
            s3eWebViewNavigate(view, address.c_str());
    } else if (!wanted && view) {
        DestroyWebView();
    }
    if (!view)
        return;
    if (!IsVisible()) {
        s3eWebViewHide(view);
        return;
    }
    const Brask::RectT<int> rect = GetNativeRect(*this);
    lastDrawnRect = rect;
    s3eWebViewShow(view, rect.x, rect.y, rect.width, rect.height);
}

void WebView::SetVisible(bool visible) {
    Component::SetVisible(visible);
    UpdateWebView();
}

void WebView::OnParentChange() {
    Component::OnParentChange();
    UpdateWebView();
}

void WebView::DrawContent(DrawParams) {
    const Brask::RectT<int> rect = GetRectInSurfacePixels(0, 0, 0, 0, true);
    if (rect.x != lastDrawnRect.x || rect.y != lastDrawnRect.y || rect.width != lastDrawnRect.width ||
        rect.height != lastDrawnRect.height) {
        lastDrawnRect = rect;
        needsUpdate = true;
    }
}

bool WebView::Update(float dt) {
    if (needsUpdate)
        UpdateWebView();
    return Component::Update(dt);
}

void WebView::OnLoadEnded(Loading result) {
    // Only the first end of a load asks for a placement.
    if (loading != LOADING)
        return;
    loading = result;
    needsUpdate = true;
}

int32 WebView::OnFinishedLoadingCallback(s3eWebView*, void*, void* userData) {
    static_cast<WebView*>(userData)->OnLoadEnded(LOADING_FINISHED);
    return 0;
}

int32 WebView::OnFailedLoadingCallback(s3eWebView*, void*, void* userData) {
    static_cast<WebView*>(userData)->OnLoadEnded(LOADING_FAILED);
    return 0;
}

int32 WebView::OnURLNavigateCallback(s3eWebView*, void* systemData, void*) {
    OpenLinkExternally(static_cast<const char*>(systemData));
    return 0;
}

} // namespace QOR
