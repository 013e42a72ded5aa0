// Native web views laid over the application's drawing surface.
//
// Main thread only. Events of a view (pages loaded or failed, "s3e" links
// followed by the page) go through the callback registry as module 27 and
// are delivered during s3eDeviceYield as callback(view, text, userData);
// the text is a zero-terminated UTF-8 copy owned by the queue.
//
// Results: 0 for success, 1 for failure (a null, unknown or negative
// argument, or a module that has not started).
#ifndef S3E_WEBVIEW_H
#define S3E_WEBVIEW_H

#include "s3eTypes.h"

// Opaque handle of one view; owned by the module until s3eWebViewDestroy.
typedef struct s3eWebView s3eWebView;

typedef enum s3eWebViewCallback {
    S3E_WEBVIEW_STARTED_LOADING = 0,   // text: the view's address
    S3E_WEBVIEW_FINISHED_LOADING = 1,  // text: the view's address
    S3E_WEBVIEW_FAILED_LOADING = 2,    // text: the requested address, or "URL is undefined."
    S3E_WEBVIEW_S3E_LINK = 3,          // text: the whole "s3e:" address; the view does not follow it
    S3E_WEBVIEW_FROM_JAVASCRIPT = 4,   // text: one message of the page's bridge
    S3E_WEBVIEW_CALLBACK_MAX = 7
} s3eWebViewCallback;

typedef enum s3eWebViewFlags {
    S3E_WEBVIEW_FLAGS_NONE = 0
} s3eWebViewFlags;

typedef int32 (*s3eWebViewCallbackFn)(s3eWebView* view, void* systemData, void* userData);

// 1 when the device can show web views; 0 on a desktop without one.
s3eBool s3eWebViewAvailable();
// The module's last error code, cleared by reading; its text is empty.
int32 s3eWebViewGetError();
const char* s3eWebViewGetErrorString();

// Start and stop the module; stopping destroys every view still alive.
s3eResult s3eWebViewInit();
void s3eWebViewTerminate();

// One callback per kind, function and view (the registry's rules).
s3eResult s3eWebViewRegister(s3eWebViewCallback kind, s3eWebViewCallbackFn fn, void* userData, s3eWebView* view);
s3eResult s3eWebViewUnRegister(s3eWebViewCallback kind, s3eWebViewCallbackFn fn, s3eWebView* view);

// A hidden view, or null when the device has none (or the module is off).
s3eWebView* s3eWebViewCreate(s3eBool transparentBackground);
// Ends the view and its registrations; the handle is invalid afterwards.
s3eResult s3eWebViewDestroy(s3eWebView* view);
// Surface pixels; width or height 0 fills the surface.
s3eResult s3eWebViewShow(s3eWebView* view, int32 x, int32 y, int32 width, int32 height,
                         s3eWebViewFlags flags = S3E_WEBVIEW_FLAGS_NONE);
s3eResult s3eWebViewResize(s3eWebView* view, int32 x, int32 y, int32 width, int32 height);
s3eResult s3eWebViewHide(s3eWebView* view);
// "rom://" and "ram://" name files of the program's drives (by the drive
// path rules); anything else is a web address, "http://" put in front when
// it has no scheme. An address that cannot be used raises kind 2.
s3eResult s3eWebViewNavigate(s3eWebView* view, const char* url);
s3eResult s3eWebViewSendJavaScript(s3eWebView* view, const char* script);
// Empties the response cache that every view shares.
s3eResult s3eWebViewClearCache(s3eWebView* view);

#endif
