// Screen-insets module: the record the device back end fills and its
// notification (module 30).
#include "s3eScreenInsets.h"

#include "s3eDevice_internal.h"
#include "s3eWindow_internal.h"

namespace {

s3eScreenInsetsCallbackData g_Insets = {};

}  // namespace

void s3eScreenInsetsSet_internal(const s3eScreenInsetsCallbackData& insets) {
    g_Insets = insets;
}

s3eScreenInsetsCallbackData s3eScreenInsetsGet() {
    return g_Insets;
}

s3eResult s3eScreenInsetsRegister(s3eCallback callback, void* userData) {
    s3eResult result = s3eCallbacksRegister(S3E_MODULE_SCREEN_INSETS, 1, 0, callback, userData, S3E_FALSE);
    if (result == S3E_RESULT_SUCCESS) {
        // A new listener learns the insets at once.
        s3eScreenInsetsCallbackData current = g_Insets;
        callback(&current, userData);
    }
    return result;
}

s3eResult s3eScreenInsetsUnRegister(s3eCallback callback) {
    return s3eCallbacksUnRegister(S3E_MODULE_SCREEN_INSETS, 1, 0, callback, nullptr);
}

void s3eScreenInsetsInvokeCallback() {
    s3eScreenInsetsCallbackData copy = g_Insets;
    s3eCallbacksEnqueue(S3E_MODULE_SCREEN_INSETS, 0, &copy, sizeof copy, nullptr, S3E_FALSE, nullptr, nullptr);
}
