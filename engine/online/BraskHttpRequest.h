#pragma once
// One plain HTTP request of the engine's queue (HttpManager): method, URL
// and form fields set by the caller, the native request of the HTTP
// library once it is queued, and the delegate called on the main thread
// when it has finished. Reference counted; callers keep a reference while
// it is in flight.
#include "BraskRefCount.h"
#include "BraskString.h"
#include "FastDelegate.h"

#include <vector>

struct HttpRequest;

namespace Brask {

class HttpRequest : public RefCount {
public:
    enum Method { GET = 0, POST = 1 };
    using Delegate = fastdelegate::FastDelegate2<HttpRequest*, void*, void>;

    HttpRequest() = default;
    ~HttpRequest() override;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Appends one text field (a GET's query, a POST's url-encoded body).
    void setFormData(const String& name, const String& value);
    // Appends one field holding `data` in standard Base64.
    void setFormBinaryData(const String& name, const String& data);
    // Replaces any earlier delegate; it is called once when the request
    // leaves the queue finished, with `userData`. A `fifo` request's
    // delegate is never called before that of an earlier fifo request.
    void setContentAvailableCallback(const Delegate& callback, void* userData, bool fifo = false);

    // Completed, with or without success.
    bool isFinished() const;
    // 1 unless the request completed successfully (any HTTP status).
    int getError() const;
    // The HTTP status once finished (-1 for a failed transfer), else 0.
    int getResponseCode() const;
    // The body of a successful request (zero bytes kept), else empty.
    const String& getContent();

    int method = GET;
    String url;
    std::vector<String> headerNames;
    std::vector<String> headerValues;
    std::vector<String> formNames;
    std::vector<String> formValues;
    // Sent only when not empty; the library refuses a body beside form
    // fields, and a "Content-Type" header (the type goes here).
    String bodyContentType;
    String body;
    Delegate delegate;
    void* userData = nullptr;
    bool fifo = false;

private:
    friend class HttpManager;
    int State() const;

    ::HttpRequest* native = nullptr; // owned
    int lastSeenState = 1;
    String content;
};

} // namespace Brask
