#include "QORWebViewSetter.h"

#include "QORComponentFactory.h"
#include "QORWebView.h"
#include "QORWebViewArea.h"

namespace QOR {

namespace {
bool IsWebView(const Component& c) { return c.GetQORClassName() == WebView::CLASS_NAME; }
// The area answers as an area; only its type tells it apart.
bool IsWebViewArea(const Component& c) { return dynamic_cast<const WebViewArea*>(&c) != nullptr; }
} // namespace

void RegisterWebViewClasses() {
    RegisterFrameworkComponentClass(
        {"QORWebView", &CreateComponent<WebView>, &CreateComponentSetter<WebViewSetter>, &IsWebView});
    RegisterFrameworkComponentClass(
        {"QORWebViewArea", &CreateComponent<WebViewArea>, &CreateComponentSetter<WebViewAreaSetter>, &IsWebViewArea},
        "QORArea");
}

} // namespace QOR
