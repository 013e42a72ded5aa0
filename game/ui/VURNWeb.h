#pragma once
// A page over the scene that opened it: a dark shade, a framed panel with
// a close button and the platform's web view. Where the platform has no
// embedded web view (Linux) the page opens in the system browser instead,
// the scene closes at once and a notice says where the page went (or that
// no browser could be started). Only web addresses and pages of the data
// drives ("rom://", "ram://") are opened.
#include "QORScene.h"
#include "QORWebView.h"
#include "VURNButton.h"

#include <string>

namespace VURN {

struct WebViewInset {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Web : public QOR::Scene {
public:
    static const char* const CLASS_NAME; // "Web"

    Web(QOR::Scene* openingScene, const WebViewInset& inset);
    ~Web() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    void OnScreenSizeChanged(const Brask::VirtualScreen& screen) override;
    // Taps on the close button (with the click) or the shade close.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // Closes while the panel shows.
    bool OnBackButtonTapped() override;

    // Shows the page over the opener; in the system browser when there is
    // no embedded view, then closes. False (and closed) for an address
    // that may not be opened or that the browser refused.
    bool SetActive(const Brask::String& address);
    // Hides the page and resumes the opener.
    void Close();

    // The host path of a page of a data drive as a "file://" address; empty
    // for another scheme or a path that would leave its drive.
    static Brask::String LocalPageUrl(const Brask::String& address);
    // Scheme, host and path: what a log may show of an address.
    static Brask::String ForLog(const Brask::String& address);
    // The host of an http(s) address, without credentials or port; empty for others.
    static std::string HostOf(const Brask::String& address);

    const Brask::String& GetAddress() const { return address; }
    QOR::Area* GetShade() const { return shade.get(); }
    QOR::Area* GetPanel() const { return panel.get(); }
    QOR::WebView* GetWebView() const { return webView.get(); }
    Button* GetCloseButton() const { return closeButton.get(); }

private:
    void TagClosedPage() const;
    bool OpenInBrowser();

    Brask::SoftLinkPtr<QOR::Scene> opener;
    WebViewInset inset;
    Brask::String address;
    Brask::Ptr<QOR::Area> shade;
    Brask::Ptr<QOR::Area> panel;
    Brask::Ptr<QOR::WebView> webView;
    Brask::Ptr<Button> closeButton;
};

} // namespace VURN
