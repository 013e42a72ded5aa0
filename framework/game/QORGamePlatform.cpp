// The game object and the platform's phone services (the push callbacks,
// registered while the game runs, and the review request), and the
// analytics client's sessions.
#include "QORGame.h"

#include "s3eFirebase.h"
#include "s3eInAppReview.h"

namespace QOR {

void Game::RegisterPlatformCallbacks() {
    s3eFirebaseTokenChangeRegister(FirebaseCallbacks::firebaseTokenChanged, this);
    s3eFirebaseNotificationReceivedRegister(FirebaseCallbacks::firebaseNotificationReceived, this);
    s3eFirebaseNotificationLaunchRegister(FirebaseCallbacks::firebaseNotificationLaunch, this);
    s3eInAppReviewRequestResultCallbackRegister(InAppReviewCallbacks::inAppReviewRequestResult, this);
}

void Game::UnregisterPlatformCallbacks() {
    s3eFirebaseTokenChangeUnRegister(FirebaseCallbacks::firebaseTokenChanged);
    s3eFirebaseNotificationReceivedUnRegister(FirebaseCallbacks::firebaseNotificationReceived);
    s3eFirebaseNotificationLaunchUnRegister(FirebaseCallbacks::firebaseNotificationLaunch);
    s3eInAppReviewRequestResultCallbackUnregister(InAppReviewCallbacks::inAppReviewRequestResult);
}

bool Game::TryShowInAppReview() { return s3eInAppReviewShowRateUsDialog() != S3E_FALSE; }

} // namespace QOR

namespace QOR {

void Game::InitAnalytics() { analyticsFrontEnd.reset(new Analytics(*analyticsTool)); }

} // namespace QOR
