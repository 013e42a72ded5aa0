#include "BraskHttpActiveRequest.h"

namespace Brask {

bool HttpActiveRequest::isServerError(const String& errorText) {
    return errorText.indexOf("[[[ServerError]]]") >= 0 || errorText.indexOf("[[[HTTP:") >= 0;
}

bool HttpActiveRequest::isNetworkError(const String& errorText) { return errorText.indexOf("[[[NetworkError]]]") >= 0; }

} // namespace Brask
