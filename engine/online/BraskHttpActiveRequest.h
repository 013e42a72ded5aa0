#pragma once
// Classifies the error texts of the HTTP and WebSocket library: the kind of
// failure travels in a "[[[Kind]]]" marker at the text's start.
#include "BraskString.h"

namespace Brask {

class HttpActiveRequest {
public:
    // The server failed: "[[[ServerError]]]" or an HTTP status marker.
    static bool isServerError(const String& errorText);
    // The network failed: "[[[NetworkError]]]".
    static bool isNetworkError(const String& errorText);
    // A URL as logs show it: scheme, host and path only (queries,
    // fragments and user parts may carry tokens).
    static String UrlForLog(const String& url);
};

} // namespace Brask
