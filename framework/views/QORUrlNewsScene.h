#pragma once
// A scene that shows a page of news in a native web view over a darkened
// screen, with a close button in the top right corner and, below the page,
// a wide button with a caption (by default "tell me more") that opens a
// second address in the system's browser. The owner gives both addresses
// and the caption, and removes the scene once the page is closed (it stays
// on the stack, invisible). The destructor ends a view that is still up.
#include "QORBMLabel.h"
#include "QORScene.h"
#include "s3eWebView.h"

namespace QOR {

class UrlNewsScene : public Scene {
public:
    static const char* const CLASS_NAME; // "UrlNewsScene"

    UrlNewsScene(const Brask::String& pageAddress, const Brask::String& moreAddress, const Brask::String& caption);
    ~UrlNewsScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    // Taps on the close or more button; every other gesture is swallowed.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // Closes the page when it is up (consumed), else not consumed.
    bool OnBackButtonTapped() override;

    // Brings the page up (a new native view) or closes it.
    void ShowWebview(bool show);

    bool IsWebViewShown() const { return webViewShown; }
    s3eWebView* GetNativeView() const { return webView; }
    Area* GetDarkLayer() const { return darkLayer.get(); }
    Area* GetCloseButton() const { return closeButton.get(); }
    Area* GetMoreButton() const { return moreButton.get(); }
    BMLabel* GetMoreLabel() const { return moreLabel.get(); }

private:
    void EndWebView();

    Brask::Ptr<Area> darkLayer;
    Brask::Ptr<Area> moreButton;
    Brask::Ptr<BMLabel> moreLabel;
    Brask::Ptr<Area> closeButton;
    Brask::String pageAddress;
    Brask::String moreAddress;
    Brask::String caption;
    bool webViewShown = false;
    s3eWebView* webView = nullptr;
};

} // namespace QOR
