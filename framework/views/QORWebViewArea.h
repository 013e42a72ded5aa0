#pragma once
// An area with two native web views driven from code: a main page and a
// status page (a loading notice, for example) that is hidden as soon as
// the main page has loaded. Both views live as long as the area; each is
// shown over the area's rectangle or hidden explicitly. On a device
// without web views nothing is shown. Layout class "QORWebViewArea" (the
// area's parameters).
#include "QORArea.h"
#include "s3eWebView.h"

namespace QOR {

class WebViewArea : public Area {
public:
    WebViewArea();
    ~WebViewArea() override;

    // Stored; loaded at once while that view is shown.
    void SetUrl(const Brask::String& address);
    void SetUrlForStatus(const Brask::String& address);
    void ShowWebView();
    void ShowWebViewStatus();
    void ShowAllWebViews();
    void HideWebView();
    void HideWebViewStatus();
    void HideAllWebViews();
    // Unregisters, clears the shared cache and destroys both views.
    void Clean();

    bool IsMainShown() const { return !mainHidden; }
    bool IsStatusShown() const { return !statusHidden; }

    static int32 OnFinishedLoading(s3eWebView* view, void* systemData, void* userData);
    static int32 OnFailedLoading(s3eWebView* view, void* systemData, void* userData);

private:
    void Show(s3eWebView* view, const Brask::String& address, bool& hidden);
    static void Hide(s3eWebView* view, bool& hidden);

    s3eWebView* mainView = nullptr;
    s3eWebView* statusView = nullptr;
    Brask::String mainAddress;
    Brask::String statusAddress;
    bool mainHidden = true;
    bool statusHidden = true;
    bool finishedRegistered = false;
};

} // namespace QOR
