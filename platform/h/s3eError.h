// Error slots: each module keeps its last error code. Recording is gated by
// an error-enable level that starts at 0 and that nothing raises, so in this
// system every get-error operation answers 0; callers rely on that.
#ifndef S3E_ERROR_H
#define S3E_ERROR_H

#include "s3eTypes.h"

// The code recorded for `moduleId`, then cleared. Module ids above 32 report
// an assertion and answer 0.
int32 s3eErrorGet(uint32 moduleId);
// The code without clearing it; *text (when given) is set to the empty text.
int32 s3eErrorPeek(uint32 moduleId, const char** text);
// Always the empty text.
const char* s3eErrorGetString(uint32 moduleId);

// Lower / raise the error-enable level by one.
void s3eErrorDisable();
void s3eErrorEnable();

// Kept for callers; they do nothing.
void s3eErrorSetString(const char* text);
void s3eErrorSetStringf(const char* format, ...);

s3eResult s3eErrorInit();
void s3eErrorTerminate();

#endif
