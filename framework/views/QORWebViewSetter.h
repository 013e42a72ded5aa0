#pragma once
// Layout setters of the web views: "QORWebView" takes the basic component
// parameters, "QORWebViewArea" those of an area; neither adds any.
#include "QORAreaSetter.h"
#include "QORBasicComponentSetter.h"

namespace QOR {

class WebViewSetter : public BasicComponentSetter {};

class WebViewAreaSetter : public AreaSetter {};

// Files both classes with the layout loader's factories.
void RegisterWebViewClasses();

} // namespace QOR
