// Test access to the push module's state.
#ifndef S3E_FIREBASE_INTERNAL_H
#define S3E_FIREBASE_INTERNAL_H

// Back to the state of a process that has just started: no token, no
// launch metadata, no local notifications, badge 0, next id 0.
void s3eFirebaseReset_internal();

#endif
