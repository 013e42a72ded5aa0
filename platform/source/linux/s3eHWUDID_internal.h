// The installation identifier inside the platform layer.
#ifndef S3E_HWUDID_INTERNAL_H
#define S3E_HWUDID_INTERNAL_H

// The identifier, made and stored on first use; valid for the process.
const char* s3eHWUDID_internal();
// Forgets the copy held in memory, as a new run of the program would.
void s3eHWUDIDForget_internal();

#endif
