#include "BraskHttpRequest.h"

#include "netlib.h"

namespace Brask {

HttpRequest::~HttpRequest() {
    if (native)
        qorhttp_request_delete(native);
}

void HttpRequest::setFormData(const String& name, const String& value) {
    formNames.push_back(name);
    formValues.push_back(value);
}

void HttpRequest::setFormBinaryData(const String& name, const String& data) {
    setFormData(name, data.Base64Encode(String::BASE64_STANDARD));
}

void HttpRequest::setContentAvailableCallback(const Delegate& callback, void* data, bool inOrder) {
    delegate = callback;
    userData = data;
    fifo = inOrder;
}

int HttpRequest::State() const { return native ? qorhttp_request_state(native) : INITIALIZING; }

bool HttpRequest::isFinished() const {
    const int state = State();
    return native && (state == COMPLETE_ERROR || state == COMPLETE_SUCCESS);
}

int HttpRequest::getError() const { return native && State() == COMPLETE_SUCCESS ? 0 : 1; }

int HttpRequest::getResponseCode() const { return isFinished() ? qorhttp_request_http_status(native) : 0; }

const String& HttpRequest::getContent() {
    if (!native || State() != COMPLETE_SUCCESS) {
        content = String();
    } else if (content.getLength() == 0) {
        const char* body = qorhttp_request_get_response_body(native);
        const size_t size = qorhttp_request_get_response_body_size(native);
        if (body && size)
            content = String(body, int(size));
    }
    return content;
}

} // namespace Brask
