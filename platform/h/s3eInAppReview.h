// The system's rate-this-application prompt.
//
// A desktop system has no review prompt: the request answers 0 and no
// result callback is ever called. Main thread only.
#ifndef S3E_INAPPREVIEW_H
#define S3E_INAPPREVIEW_H

#include "s3eTypes.h"

// Called by the platform start-up; nothing to do here.
void s3eInAppReviewInit();
// The result callback would receive the outcome of a request; never called
// here. Both answer 0.
s3eResult s3eInAppReviewRequestResultCallbackRegister(s3eCallback fn, void* userData);
s3eResult s3eInAppReviewRequestResultCallbackUnregister(s3eCallback fn);
// 1 when a review request was set up by this call; 0 here, always.
s3eBool s3eInAppReviewShowRateUsDialog();

#endif
