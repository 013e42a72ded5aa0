// A desktop system has no crash-reporting service: the context is dropped.
#include "s3eFirebase.h"

void s3eFirebaseLogCrashContextMessage(const char*) {}

void s3eFirebaseSetCrashUser(const char*) {}
