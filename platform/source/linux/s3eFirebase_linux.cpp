// A desktop system has no crash-reporting service: the context is dropped.
#include "s3eFirebase.h"

#include <string>

namespace {
std::string pushToken;
bool pushTokenKnown = false;
constexpr size_t kMaxTokenBytes = 4096;
} // namespace

void s3eFirebaseLogCrashContextMessage(const char*) {}

void s3eFirebaseSetCrashUser(const char*) {}

const char* s3eFirebaseGetToken() { return pushTokenKnown ? pushToken.c_str() : nullptr; }

s3eResult s3eFirebaseSetToken(const char* text) {
    if (!text || std::char_traits<char>::length(text) > kMaxTokenBytes)
        return S3E_RESULT_ERROR;
    pushToken = text;
    pushTokenKnown = true;
    return S3E_RESULT_SUCCESS;
}
