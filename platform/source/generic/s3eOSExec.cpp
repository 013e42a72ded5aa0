// Opening a URL with the system's handler.
#include <stdio.h>
#include <string.h>

#include "s3eDevice_internal.h"
#include "s3eOSExec.h"

namespace {

// A link may carry a login, reset or session token in its query or
// fragment, and the trace is a file that stays on disk: a token-bearing URL
// must never reach it, so only scheme, host and path are traced.
const char* ForTrace(const char* url, char* buffer, size_t size)
{
    snprintf(buffer, size, "%s", url);
    buffer[strcspn(buffer, "?#")] = 0;
    return buffer;
}

}

s3eBool s3eOSExecAvailable()
{
    return 1;
}

s3eResult s3eOSExecExecute(const char* url, s3eBool exitAfter)
{
    if (!url || !*url)
        return S3E_RESULT_ERROR;
    char shown[512];
    IwTrace(OSEXEC, ("s3eOSExecExecute [%d] '%s'", exitAfter, ForTrace(url, shown, sizeof shown)));
    const s3eResult result = s3eOSExecExecute_platform(url);
    IwTrace(OSEXEC, ("s3eOSExecExecute -> %d", result));
    if (exitAfter)
        s3eDeviceExit(0);
    return result;
}

s3eResult s3eOSExecExecuteWithFallbackURL(const char* url, const char* fallbackUrl, s3eBool exitAfter)
{
    if (fallbackUrl && strncmp(fallbackUrl, "http://", 7) != 0 && strncmp(fallbackUrl, "https://", 8) != 0)
        return S3E_RESULT_ERROR;
    s3eResult result = S3E_RESULT_ERROR;
    if (url && *url) {
        char shown[512];
        IwTrace(OSEXEC, ("s3eOSExecExecute [%d] '%s'", exitAfter, ForTrace(url, shown, sizeof shown)));
        result = s3eOSExecExecute_platform(url);
        IwTrace(OSEXEC, ("s3eOSExecExecute -> %d", result));
    }
    if (fallbackUrl && result != S3E_RESULT_SUCCESS && *fallbackUrl) {
        char shown[512];
        IwTrace(OSEXEC, ("s3eOSExecExecute fallback url '%s'", ForTrace(fallbackUrl, shown, sizeof shown)));
        result = s3eOSExecExecute_platform(fallbackUrl);
        IwTrace(OSEXEC, ("s3eOSExecExecute -> '%d'", result));
    }
    if (exitAfter)
        s3eDeviceExit(0);
    return result;
}
