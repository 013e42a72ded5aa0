#pragma once
// A game centre for the tests of a system that has none: an adapter over a
// bridge whose local player is the one the test names, signed in on request.
// It counts the sign-ins and the achievement screens it is asked for.
#include "QORGame.h"
#include "QORGameCenter.h"

#include <string>

namespace GameAnswersTest {

struct CentrePlayer {
    std::string id;
    std::string alias;
    s3eIOSGameCenterAuthenticationCallbackFn answer = nullptr;
    void* answerData = nullptr;
    int signIns = 0;
    int achievementScreens = 0;
};

inline CentrePlayer& Centre() {
    static CentrePlayer player;
    return player;
}

inline const QOR::GameCenter::Bridge& ScriptedCentreBridge() {
    static const QOR::GameCenter::Bridge bridge = {
        [] { return s3eBool(S3E_TRUE); },
        [](s3eIOSGameCenterAuthenticationCallbackFn fn, void* data, s3eBool) {
            ++Centre().signIns;
            Centre().answer = fn;
            Centre().answerData = data;
            return S3E_RESULT_SUCCESS;
        },
        [](s3eIOSGameCenterPlayerProperty) { return int32(0); },
        [](s3eIOSGameCenterPlayerProperty property) {
            return property == S3E_IOSGAMECENTER_PLAYER_ID      ? Centre().id.c_str()
                   : property == S3E_IOSGAMECENTER_PLAYER_ALIAS ? Centre().alias.c_str()
                                                                : "";
        },
        [](s3eIOSGameCenterInviteCallbackFn) { return S3E_RESULT_SUCCESS; },
        [] {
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

// Signs the adapter's player in as id and alias.
inline void SignInCentre(QOR::GameCenter& centre, const char* id, const char* alias) {
    Centre().id = id;
    Centre().alias = alias;
    centre.SignIn();
    s3eIOSGameCenterError ok = {0};
    if (Centre().answer)
        Centre().answer(&ok, Centre().answerData);
}

// A game centre registered with the game's hub (which owns it), signed out.
inline QOR::GameCenter* AddGameCentre(QOR::Game& game) {
    Centre() = CentrePlayer();
    QOR::GameCenter* centre = new QOR::GameCenter(ScriptedCentreBridge());
    game.GetGameSocialServices().AddService(centre);
    return centre;
}

} // namespace GameAnswersTest
