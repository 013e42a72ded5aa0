// A web-view back end for tests: it makes a view object for every create,
// records every operation as a line ("create 1", "show 1 10 20 300 200",
// "navigate 1 https://...", "hide 1", "destroy 1", "clear"), and lets the
// test play the page's part (finish, fail, follow a link).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "s3eWebView_internal.h"

namespace webviewtest {

struct RecordedView {
    int id = 0;
    s3eWebView* handle = nullptr;
    bool transparent = false;
    bool shown = false;
    bool alive = true;
    int rect[4] = {0, 0, 0, 0};
    std::string url;
};

class RecordingWebView {
public:
    // Installs itself as the back end and starts the module.
    RecordingWebView() {
        Instance() = this;
        m_Previous = s3eWebViewSetOps_internal(&Table());
        s3eWebViewInit();
    }
    ~RecordingWebView() {
        s3eWebViewTerminate();
        s3eWebViewSetOps_internal(m_Previous);
        Instance() = nullptr;
    }

    std::vector<std::string> calls;
    std::vector<std::unique_ptr<RecordedView>> views;
    // False: a device without web views (creates are refused and counted).
    bool available = true;
    int refusedCreates = 0;

    // Lines that start with `prefix`.
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.compare(0, prefix.size(), prefix) == 0)
                out.push_back(c);
        return out;
    }
    // Views not yet destroyed.
    int Alive() const {
        int n = 0;
        for (const auto& v : views)
            n += v->alive ? 1 : 0;
        return n;
    }
    RecordedView* Last() const { return views.empty() ? nullptr : views.back().get(); }

    // The page's side: events as the native view would raise them.
    static void Finish(RecordedView* v) { s3eWebViewRaise_internal(v->handle, S3E_WEBVIEW_FINISHED_LOADING, v->url.c_str()); }
    static void Fail(RecordedView* v) { s3eWebViewRaise_internal(v->handle, S3E_WEBVIEW_FAILED_LOADING, v->url.c_str()); }
    // A link the page follows: kind 3 for "s3e:" ones, else loaded when the
    // module allows it.
    void Follow(RecordedView* v, const char* url) {
        if (s3eWebViewPageMayLoad_internal(v->handle, url)) {
            v->url = url;
            calls.push_back("page " + std::to_string(v->id) + " " + url);
        }
    }

private:
    static RecordingWebView*& Instance() {
        static RecordingWebView* instance = nullptr;
        return instance;
    }
    static RecordedView* View(void* native) { return static_cast<RecordedView*>(native); }
    static std::string Id(void* native) { return std::to_string(View(native)->id); }
    static std::string Rect(int32 x, int32 y, int32 w, int32 h) {
        return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " + std::to_string(h);
    }
    static void Record(const std::string& line) { Instance()->calls.push_back(line); }

    static const s3eWebViewOps& Table() {
        static const s3eWebViewOps table = {
            [] { return (s3eBool)(Instance()->available ? 1 : 0); },
            [](s3eWebView* handle, s3eBool transparent) -> void* {
                RecordingWebView* self = Instance();
                if (!self->available) {
                    ++self->refusedCreates;
                    return nullptr;
                }
                auto view = std::make_unique<RecordedView>();
                view->id = int(self->views.size()) + 1;
                view->handle = handle;
                view->transparent = transparent != 0;
                self->views.push_back(std::move(view));
                Record("create " + std::to_string(self->views.back()->id));
                return self->views.back().get();
            },
            [](void* native) {
                View(native)->alive = false;
                Record("destroy " + Id(native));
            },
            [](void* native, int32 x, int32 y, int32 w, int32 h) {
                RecordedView* v = View(native);
                v->shown = true;
                v->rect[0] = x, v->rect[1] = y, v->rect[2] = w, v->rect[3] = h;
                Record("show " + Id(native) + " " + Rect(x, y, w, h));
            },
            [](void* native, int32 x, int32 y, int32 w, int32 h) {
                RecordedView* v = View(native);
                v->rect[0] = x, v->rect[1] = y, v->rect[2] = w, v->rect[3] = h;
                Record("resize " + Id(native) + " " + Rect(x, y, w, h));
            },
            [](void* native) {
                View(native)->shown = false;
                Record("hide " + Id(native));
            },
            [](void* native, const char* url) {
                View(native)->url = url;
                Record("navigate " + Id(native) + " " + url);
            },
            [](void* native, const char* script) { Record("script " + Id(native) + " " + script); },
            [] { Record("clear"); },
        };
        return table;
    }

    const s3eWebViewOps* m_Previous = nullptr;
};

} // namespace webviewtest
