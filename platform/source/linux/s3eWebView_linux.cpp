// Web views on the Linux desktop: there is no native browser view to lay
// over the window, so the device answers as one without web views: the
// module is unavailable and no view is ever made. Callers run on, showing
// nothing.
#include "s3eWebView_internal.h"

namespace {

s3eBool Available()
{
    return S3E_FALSE;
}

void* Create(s3eWebView*, s3eBool)
{
    return nullptr;
}

// Never reached: the generic module calls them only for views that exist.
void Destroy(void*) {}
void Place(void*, int32, int32, int32, int32) {}
void Hide(void*) {}
void Navigate(void*, const char*) {}
void ClearCache() {}

const s3eWebViewOps kLinuxOps = {Available, Create, Destroy, Place, Place, Hide, Navigate, Navigate, ClearCache};

}  // namespace

const s3eWebViewOps* s3eWebViewPlatformOps()
{
    return &kLinuxOps;
}
