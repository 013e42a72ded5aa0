// Test access to the push module's state.
#ifndef S3E_FIREBASE_INTERNAL_H
#define S3E_FIREBASE_INTERNAL_H

// Back to the state of a process that has just started: no token, no
// launch metadata, no local notifications, badge 0, next id 0, no
// permission asked and no consent given.
void s3eFirebaseReset_internal();

// How often the notification permission was asked since the reset.
int s3eFirebasePermissionRequests_internal();
// The last analytics consent given since the reset: 1 or 0, -1 for none.
int s3eAdAnalyticsConsent_internal();

#endif
