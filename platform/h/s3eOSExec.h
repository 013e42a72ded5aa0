// Opening a URL with the system's handler.
#ifndef S3E_OSEXEC_H
#define S3E_OSEXEC_H

#include "s3eTypes.h"

s3eBool s3eOSExecAvailable();
// Opens `url` (null or empty: 1): an http:// or https:// address with a
// host, or a file:// address of a file inside the "rom://" or "ram://"
// folder; anything else is refused. With exitAfter the process then ends.
s3eResult s3eOSExecExecute(const char* url, s3eBool exitAfter);
// Opens `url`, and `fallbackUrl` (http:// or https:// only) when that fails.
s3eResult s3eOSExecExecuteWithFallbackURL(const char* url, const char* fallbackUrl, s3eBool exitAfter);

#endif
