// The web-view back end behind the generic module: a table of operations on
// the back end's own view objects. The generic module checks every handle
// and argument before it calls the table, so the operations see only live
// views and valid values. Tests put a recording table in place.
#ifndef S3E_WEBVIEW_INTERNAL_H
#define S3E_WEBVIEW_INTERNAL_H

#include "s3eWebView.h"

struct s3eWebViewOps {
    s3eBool (*available)();
    // The back end's object for `view`, or null when it cannot make one.
    void* (*create)(s3eWebView* view, s3eBool transparentBackground);
    void (*destroy)(void* native);
    void (*show)(void* native, int32 x, int32 y, int32 width, int32 height);
    void (*resize)(void* native, int32 x, int32 y, int32 width, int32 height);
    void (*hide)(void* native);
    // A checked "rom://", "ram://" or web address.
    void (*navigate)(void* native, const char* url);
    void (*sendJavaScript)(void* native, const char* script);
    void (*clearCache)();
};

// The table of this device (source/linux).
const s3eWebViewOps* s3eWebViewPlatformOps();
// Replaces the table (null: the device's); returns the one before. Only
// while no view exists.
const s3eWebViewOps* s3eWebViewSetOps_internal(const s3eWebViewOps* ops);

// For back ends: queues an event of `view` with a copy of `text`.
void s3eWebViewRaise_internal(s3eWebView* view, s3eWebViewCallback kind, const char* text);
// For back ends, when the page asks to load `url`: true when the view may
// follow it. "s3e:" links raise kind 3 instead; the program's own drives
// and local files are never opened by a page.
bool s3eWebViewPageMayLoad_internal(s3eWebView* view, const char* url);
// `url` with only scheme, host and path, for traces.
void s3eWebViewUrlForTrace(const char* url, char* buffer, size_t size);

#endif
