#include "BraskHttpActiveRequest.h"

#include <string>

namespace Brask {

bool HttpActiveRequest::isServerError(const String& errorText) {
    return errorText.indexOf("[[[ServerError]]]") >= 0 || errorText.indexOf("[[[HTTP:") >= 0;
}

bool HttpActiveRequest::isNetworkError(const String& errorText) { return errorText.indexOf("[[[NetworkError]]]") >= 0; }

String HttpActiveRequest::UrlForLog(const String& url) {
    std::string text(url.c_str());
    text.resize(text.find_first_of("?#") == std::string::npos ? text.size() : text.find_first_of("?#"));
    const size_t authority = text.find("://");
    const size_t at = text.find('@', authority == std::string::npos ? 0 : authority + 3);
    if (authority != std::string::npos && at != std::string::npos && at < text.find('/', authority + 3))
        text.erase(authority + 3, at - authority - 2);
    return String(text.c_str());
}

} // namespace Brask
