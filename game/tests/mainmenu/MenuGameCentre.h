/*
 * Stands in for the device's game centre with a table of lambdas that write to one shared record,
 * where a test reads back what was asked for. A sign-in stays pending until the test itself calls
 * the stored answer with its data.
 */
#pragma once
// A game centre for the menu's tests: it records the sign-ins and the
// achievement screens asked for, and the test answers the sign-in.
#include "QORGameCenter.h"

namespace MenuTest {

struct CentreRecord {
    // Null until the first sign-in is asked for, so check it before calling.
    s3eIOSGameCenterAuthenticationCallbackFn answer = nullptr;
    void* answerData = nullptr;
    int signIns = 0;
    int achievementScreens = 0;
};

inline CentreRecord& Centre() {
    // One object for the whole program: counts carry over from test to test unless a fresh
    // CentreRecord is assigned.
    static CentreRecord record;
    return record;
}

inline const QOR::GameCenter::Bridge& MenuCentre() {
    // The entries are matched by position, so their order must follow the members of Bridge.
    static const QOR::GameCenter::Bridge bridge = {
        [] { return s3eBool(S3E_TRUE); },
        [](s3eIOSGameCenterAuthenticationCallbackFn fn, void* data, s3eBool) {
            ++Centre().signIns;
            // A second request replaces the first one's callback; only the latest can be answered.
            Centre().answer = fn;
            Centre().answerData = data;
            return S3E_RESULT_SUCCESS;
        },
        [](s3eIOSGameCenterPlayerProperty) { return int32(0); },
        [](s3eIOSGameCenterPlayerProperty) { return "G:5"; },
        [](s3eIOSGameCenterInviteCallbackFn) { return S3E_RESULT_SUCCESS; },
        [] {
            // Counted even before a sign-in is answered, so a count of 0 shows that the caller
            // held back.
            ++Centre().achievementScreens;
            return S3E_RESULT_SUCCESS;
        },
        [](const char*, int32) { return S3E_RESULT_SUCCESS; },
        [](int64, const char*, s3eIOSGameCenterErrorCallbackFn) { return S3E_RESULT_SUCCESS; },
        [](const char**, int32) { return static_cast<s3eIOSGameCenterLeaderboard*>(nullptr); },
        [](s3eIOSGameCenterLeaderboard*, int32, const char*) { return S3E_RESULT_SUCCESS; },
        [](s3eIOSGameCenterLeaderboard*, s3eIOSGameCenterLoadScoresCallbackFn) { return S3E_RESULT_SUCCESS; },
        [](s3eIOSGameCenterLeaderboard*) {},
        [](s3eIOSGameCenterLoadAchievementsCallbackFn) { return S3E_RESULT_SUCCESS; },
        [](const char*, int32, s3eIOSGameCenterErrorCallbackFn) { return S3E_RESULT_SUCCESS; },
    };
    return bridge;
}

} // namespace MenuTest
