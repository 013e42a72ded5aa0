// One identifier of this installation of the program, for the makers'
// analytics and uploads: 32 lower-case hexadecimal digits then a decimal
// number (33 to 42 characters). It names the installation, never the
// person or the machine; callers never write it to a log.
//
// Made on first use and kept in "ram://device_id" (written atomically,
// readable by its owner only); when that drive is missing it lasts for this
// run. Main thread only.
#ifndef S3E_HWUDID_H
#define S3E_HWUDID_H

#include "s3eTypes.h"

// Always 1.
s3eBool hwudidAvailable();
// Copies the identifier and its terminating zero into `buffer` when its
// length is below `size` (the buffer's bytes); otherwise, or with a null
// buffer, leaves the buffer as it was. `size` is not changed.
void GetHWUDID(char* buffer, int32& size);

#endif
