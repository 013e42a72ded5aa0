/*
 * Drives two native web views from one area, a main page and a status page, each with a stored
 * address and a hidden flag. Setting an address only stores it while the page is hidden; showing
 * the page navigates to it and places it over the area's rectangle. When the main page finishes
 * loading, its callback hides the status page. The callbacks carry a raw pointer to the area, so
 * the destructor ends the views through Clean.
 */
#include "QORWebViewArea.h"

#include "QORWebView.h"
#include "s3eDevice.h"

namespace QOR {

WebViewArea::WebViewArea() : Area(BgNone) {
    mainView = s3eWebViewCreate(S3E_TRUE);
    statusView = s3eWebViewCreate(S3E_TRUE);
    // The second registration is tried only after the first succeeds, so finishedRegistered is
    // true only when both did. Clean reads it to decide whether OnFinishedLoading has to be
    // unregistered.
    if (mainView && s3eWebViewRegister(S3E_WEBVIEW_FAILED_LOADING, OnFailedLoading, this, mainView) == S3E_RESULT_SUCCESS)
        finishedRegistered =
            s3eWebViewRegister(S3E_WEBVIEW_FINISHED_LOADING, OnFinishedLoading, this, mainView) == S3E_RESULT_SUCCESS;
    if (statusView)
        s3eWebViewRegister(S3E_WEBVIEW_FAILED_LOADING, OnFailedLoading, this, statusView);
}

WebViewArea::~WebViewArea() { Clean(); }

void WebViewArea::SetUrl(const Brask::String& address) {
    mainAddress = address;
    if (!mainHidden && mainView)
        s3eWebViewNavigate(mainView, mainAddress.c_str());
}

void WebViewArea::SetUrlForStatus(const Brask::String& address) {
    statusAddress = address;
    if (!statusHidden && statusView)
        s3eWebViewNavigate(statusView, statusAddress.c_str());
}

// A view that could not be created keeps its hidden flag true, so Hide returns before the native
// call for it. A page already shown is neither reloaded nor moved here; it must be hidden first to
// be placed over a changed rectangle.
void WebViewArea::Show(s3eWebView* view, const Brask::String& address, bool& hidden) {
    if (!view || !hidden)
        return;
    hidden = false;
    s3eWebViewNavigate(view, address.c_str());
    const Brask::RectT<int> rect = WebView::GetNativeRect(*this);
    s3eWebViewShow(view, rect.x, rect.y, rect.width, rect.height);
}

void WebViewArea::Hide(s3eWebView* view, bool& hidden) {
    if (hidden)
        return;
    hidden = true;
    s3eWebViewHide(view);
}

void WebViewArea::ShowWebView() { Show(mainView, mainAddress, mainHidden); }
void WebViewArea::ShowWebViewStatus() { Show(statusView, statusAddress, statusHidden); }

void WebViewArea::ShowAllWebViews() {
    ShowWebView();
    ShowWebViewStatus();
}

void WebViewArea::HideWebView() { Hide(mainView, mainHidden); }
void WebViewArea::HideWebViewStatus() { Hide(statusView, statusHidden); }

void WebViewArea::HideAllWebViews() {
    HideWebView();
    HideWebViewStatus();
}

void WebViewArea::Clean() {
    if (mainView) {
        s3eWebViewUnRegister(S3E_WEBVIEW_FAILED_LOADING, OnFailedLoading, mainView);
        if (finishedRegistered)
            s3eWebViewUnRegister(S3E_WEBVIEW_FINISHED_LOADING, OnFinishedLoading, mainView);
    }
    if (statusView)
        s3eWebViewUnRegister(S3E_WEBVIEW_FAILED_LOADING, OnFailedLoading, statusView);
    finishedRegistered = false;
    if (s3eDeviceGetInt(S3E_DEVICE_OS) != S3E_OS_ID_WINDOWS && s3eWebViewClearCache(mainView) != S3E_RESULT_SUCCESS)
        s3eWebViewClearCache(statusView);
    // Each view ends on its own: one that failed to be made leaks nothing.
    s3eWebViewDestroy(mainView);
    s3eWebViewDestroy(statusView);
    mainView = statusView = nullptr;
    mainHidden = statusHidden = true;
}

// Registered for the main view alone, so the status page does not hide itself when its own load
// ends.
int32 WebViewArea::OnFinishedLoading(s3eWebView*, void*, void* userData) {
    static_cast<WebViewArea*>(userData)->HideWebViewStatus();
    return 0;
}

int32 WebViewArea::OnFailedLoading(s3eWebView*, void*, void*) { return 0; }

} // namespace QOR
