// Web-view module: the set of live views, the checks of every argument, the
// event registry of module 27, and the rules for what a view may load. The
// views themselves belong to the back end's table of operations.
#include "s3eWebView.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <set>

#include "s3eDevice_internal.h"
#include "s3eWebView_internal.h"

// Calls on a view check it against the set of live views with Known, then pass its native handle
// to the operations table chosen by Ops. A view joins the set in s3eWebViewCreate once its native
// part exists and leaves it in s3eWebViewDestroy before that part goes. Bad arguments set the
// module error through Fail, while unusable addresses and s3e links become queued events.
// s3eWebViewNavigate serves the program and may use the drives; s3eWebViewPageMayLoad_internal
// judges what a page asks for. Views can be created only after s3eWebViewInit.
struct s3eWebView {
    void* native;
    s3eBool transparent;
};

namespace {

struct WebViewGlobals {
    bool started = false;
    const s3eWebViewOps* ops = nullptr;
    std::set<s3eWebView*> views;
};

WebViewGlobals& Globals()
{
    // Built on first use, so calls made before s3eWebViewInit find valid state.
    static WebViewGlobals globals;
    return globals;
}

const s3eWebViewOps* Ops()
{
    WebViewGlobals& g = Globals();
    return g.ops ? g.ops : s3eWebViewPlatformOps();
}

s3eResult Fail(s3eErrorCode code)
{
    s3eErrorSet_internal(S3E_MODULE_WEBVIEW, code, S3E_ERROR_PRI_NORMAL);
    return S3E_RESULT_ERROR;
}

// A view of the set; anything else (null, destroyed, never made) fails.
bool Known(s3eWebView* view)
{
    const WebViewGlobals& g = Globals();
    // Compares the pointer only and never reads through it, so a dangling one can be tested.
    return g.started && view && g.views.count(view) != 0;
}

bool HasPrefix(const char* text, const char* prefix)
{
    return strncasecmp(text, prefix, strlen(prefix)) == 0;
}

bool IsDriveAddress(const char* url)
{
    return HasPrefix(url, "rom://") || HasPrefix(url, "ram://");
}

// The file part of a drive address: relative, no way up, no backslash, no
// other drive.
bool DrivePathIsSafe(const char* path)
{
    if (!*path || *path == '/' || strchr(path, '\\') || strchr(path, ':'))
        return false;
    // Only a segment that is exactly '..' is refused: 'a/../b' fails, 'a..b/c' passes. An empty
    // segment, as in 'a//b', still has its slash stepped over, so the loop ends.
    for (const char* segment = path; *segment;) {
        const size_t length = strcspn(segment, "/");
        if (length == 2 && segment[0] == '.' && segment[1] == '.')
            return false;
        segment += length;
        if (*segment == '/')
            ++segment;
    }
    return true;
}

// Length of the scheme (letters, digits, "+-.", starting with a letter)
// before the ':' that ends it, or 0 when the address has none.
size_t SchemeLength(const char* url)
{
    // The casts matter: a negative char other than EOF is undefined for the ctype functions.
    if (!isalpha((unsigned char)url[0]))
        return 0;
    size_t n = 1;
    while (isalnum((unsigned char)url[n]) || url[n] == '+' || url[n] == '-' || url[n] == '.')
        ++n;
    return url[n] == ':' ? n : 0;
}

// A web address the view can be given: no blanks or control characters.
bool IsUsableWebAddress(const char* url)
{
    if (!*url)
        return false;
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8, are not taken for control
    // characters.
    for (const unsigned char* c = (const unsigned char*)url; *c; ++c)
        if (*c <= ' ' || *c == 0x7f)
            return false;
    return true;
}

}  // namespace

void s3eWebViewUrlForTrace(const char* url, char* buffer, size_t size)
{
    if (!size)
        return;
    const char* rest = url ? url : "";
    const char* afterScheme = strstr(rest, "://");
    const char* authority = afterScheme ? afterScheme + 3 : rest;
    // Credentials before the host never reach the trace.
    const char* at = strchr(authority, '@');
    const char* slash = strchr(authority, '/');
    if (at && (!slash || at < slash)) {
        snprintf(buffer, size, "%.*s%s", (int)(authority - rest), rest, at + 1);
    } else {
        snprintf(buffer, size, "%s", rest);
    }
    buffer[strcspn(buffer, "?#")] = 0;
}

s3eResult s3eWebViewInit()
{
    WebViewGlobals& g = Globals();
    g.started = true;
    return S3E_RESULT_SUCCESS;
}

void s3eWebViewTerminate()
{
    WebViewGlobals& g = Globals();
    if (!g.started)
        return;
    // Iterates over a copy because s3eWebViewDestroy erases from g.views. started is cleared last,
    // since Known would otherwise reject the views and leave them undestroyed.
    const std::set<s3eWebView*> views = g.views;
    for (s3eWebView* view : views)
        s3eWebViewDestroy(view);
    g.started = false;
}

const s3eWebViewOps* s3eWebViewSetOps_internal(const s3eWebViewOps* ops)
{
    WebViewGlobals& g = Globals();
    // The table in effect, which is the platform's when none was set, so the caller can pass it
    // back later to restore it.
    const s3eWebViewOps* previous = Ops();
    // Native handles belong to the table that created them and would reach the wrong one.
    IwAssertMsg(WEBVIEW, g.views.empty(), ("web-view back end replaced while views exist"));
    g.ops = ops;
    return previous;
}

s3eBool s3eWebViewAvailable()
{
    return Ops()->available();
}

int32 s3eWebViewGetError()
{
    return s3eErrorGet(S3E_MODULE_WEBVIEW);
}

const char* s3eWebViewGetErrorString()
{
    return s3eErrorGetString(S3E_MODULE_WEBVIEW);
}

s3eResult s3eWebViewRegister(s3eWebViewCallback kind, s3eWebViewCallbackFn fn, void* userData, s3eWebView* view)
{
    if (!Known(view) || !fn || kind < 0 || kind >= S3E_WEBVIEW_CALLBACK_MAX)
        return Fail(S3E_ERROR_PARAM);
    // The view is the device key, by which s3eWebViewDestroy later removes its registrations.
    return s3eCallbacksRegisterSpecific(S3E_MODULE_WEBVIEW, S3E_WEBVIEW_CALLBACK_MAX, kind,
                                        reinterpret_cast<s3eCallback>(reinterpret_cast<void (*)()>(fn)), userData,
                                        S3E_FALSE, view);
}

s3eResult s3eWebViewUnRegister(s3eWebViewCallback kind, s3eWebViewCallbackFn fn, s3eWebView* view)
{
    if (!Known(view) || !fn || kind < 0 || kind >= S3E_WEBVIEW_CALLBACK_MAX)
        return Fail(S3E_ERROR_PARAM);
    return s3eCallbacksUnRegister(S3E_MODULE_WEBVIEW, S3E_WEBVIEW_CALLBACK_MAX, kind,
                                  reinterpret_cast<s3eCallback>(reinterpret_cast<void (*)()>(fn)), view);
}

s3eWebView* s3eWebViewCreate(s3eBool transparentBackground)
{
    WebViewGlobals& g = Globals();
    if (!g.started) {
        Fail(S3E_ERROR_UNINITIALISED);
        return nullptr;
    }
    s3eWebView* view = new s3eWebView{nullptr, transparentBackground};
    // The back end gets the view's address, so the object must exist first. Until it joins the
    // set, Known rejects it.
    view->native = Ops()->create(view, transparentBackground);
    if (!view->native) {
        delete view;
        Fail(S3E_ERROR_UNAVAIL);
        return nullptr;
    }
    g.views.insert(view);
    IwTrace(WEBVIEW, ("s3eWebViewCreate -> %p", (void*)view));
    return view;
}

s3eResult s3eWebViewDestroy(s3eWebView* view)
{
    if (!Known(view))
        return Fail(S3E_ERROR_PARAM);
    // From here Known rejects the view, including calls made while the back end destroys it.
    Globals().views.erase(view);
    // Registrations go first, with any event of the view still queued.
    s3eCallbacksUnRegisterDevice(S3E_MODULE_WEBVIEW, view);
    Ops()->destroy(view->native);
    delete view;
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eWebViewShow(s3eWebView* view, int32 x, int32 y, int32 width, int32 height, s3eWebViewFlags)
{
    if (!Known(view) || x < 0 || y < 0 || width < 0 || height < 0)
        return Fail(S3E_ERROR_PARAM);
    Ops()->show(view->native, x, y, width, height);
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eWebViewResize(s3eWebView* view, int32 x, int32 y, int32 width, int32 height)
{
    if (!Known(view) || x < 0 || y < 0 || width < 0 || height < 0)
        return Fail(S3E_ERROR_PARAM);
    Ops()->resize(view->native, x, y, width, height);
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eWebViewHide(s3eWebView* view)
{
    if (!Known(view))
        return Fail(S3E_ERROR_PARAM);
    Ops()->hide(view->native);
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eWebViewNavigate(s3eWebView* view, const char* url)
{
    if (!Known(view) || !url)
        return Fail(S3E_ERROR_PARAM);
    char shown[512];
    s3eWebViewUrlForTrace(url, shown, sizeof shown);
    IwTrace(WEBVIEW, ("s3eWebViewNavigate %p '%s'", (void*)view, shown));
    if (IsDriveAddress(url)) {
        // Both prefixes are 6 characters long, so url + 6 is the path.
        if (!DrivePathIsSafe(url + 6)) {
            IwTrace(WEBVIEW, ("refused drive address '%s'", shown));
            return Fail(S3E_ERROR_PARAM);
        }
        Ops()->navigate(view->native, url);
        return S3E_RESULT_SUCCESS;
    }
    // The call still succeeds and the failure arrives as an event, unlike a refused drive address.
    if (!IsUsableWebAddress(url)) {
        s3eWebViewRaise_internal(view, S3E_WEBVIEW_FAILED_LOADING, "URL is undefined.");
        return S3E_RESULT_SUCCESS;
    }
    if (SchemeLength(url) == 0) {
        char withScheme[4096];
        // snprintf returns the full length needed, so 4096 or more means a truncated address,
        // which is not loaded. Prefix and terminator leave room for 4088 characters.
        if (snprintf(withScheme, sizeof withScheme, "http://%s", url) >= (int)sizeof withScheme) {
            s3eWebViewRaise_internal(view, S3E_WEBVIEW_FAILED_LOADING, "URL is undefined.");
            return S3E_RESULT_SUCCESS;
        }
        Ops()->navigate(view->native, withScheme);
        return S3E_RESULT_SUCCESS;
    }
    Ops()->navigate(view->native, url);
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eWebViewSendJavaScript(s3eWebView* view, const char* script)
{
    if (!Known(view) || !script)
        return Fail(S3E_ERROR_PARAM);
    Ops()->sendJavaScript(view->native, script);
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eWebViewClearCache(s3eWebView* view)
{
    if (!Known(view))
        return Fail(S3E_ERROR_PARAM);
    // clearCache takes no handle: the view is only checked.
    Ops()->clearCache();
    return S3E_RESULT_SUCCESS;
}

void s3eWebViewRaise_internal(s3eWebView* view, s3eWebViewCallback kind, const char* text)
{
    // A null text becomes an empty one, queued with length 1 for its terminator.
    if (!text)
        text = "";
    s3eCallbacksEnqueue(S3E_MODULE_WEBVIEW, kind, (void*)text, (int32)strlen(text) + 1, view, S3E_FALSE, nullptr,
                        nullptr);
}

bool s3eWebViewPageMayLoad_internal(s3eWebView* view, const char* url)
{
    if (!url)
        return false;
    const size_t scheme = SchemeLength(url);
    // Such a link goes to the program as an event with the full address, and the load is refused.
    if (scheme == 3 && HasPrefix(url, "s3e:")) {
        s3eWebViewRaise_internal(view, S3E_WEBVIEW_S3E_LINK, url);
        return false;
    }
    // Pages may go to the web and to blank pages, never to the program's
    // drives, local files or scripts of their own making.
    const bool web = (scheme == 4 && HasPrefix(url, "http:")) || (scheme == 5 && HasPrefix(url, "https:")) ||
                     strcmp(url, "about:blank") == 0;
    // Scheme names match in any case, but 'about:blank' must match exactly. 'file:' and
    // 'javascript:' addresses and ones without a scheme end here.
    if (!web) {
        char shown[512];
        s3eWebViewUrlForTrace(url, shown, sizeof shown);
        IwTrace(WEBVIEW, ("page may not load '%s'", shown));
    }
    return web;
}
