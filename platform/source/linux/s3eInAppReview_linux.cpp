// No review prompt on the Linux desktop: the device answers as one without
// it.
#include "s3eInAppReview.h"

void s3eInAppReviewInit() {}

s3eResult s3eInAppReviewRequestResultCallbackRegister(s3eCallback, void*)
{
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eInAppReviewRequestResultCallbackUnregister(s3eCallback)
{
    return S3E_RESULT_SUCCESS;
}

s3eBool s3eInAppReviewShowRateUsDialog()
{
    return S3E_FALSE;
}
