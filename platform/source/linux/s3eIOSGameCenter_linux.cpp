// No game centre on the Linux desktop: the device answers as one without
// it. Requests fail at once and never call back; nobody is ever signed in.
#include "s3eIOSGameCenter.h"

#include <string.h>

// Answers game-centre calls with fixed failure values and keeps no state, so the calls may come in
// any order.
s3eBool s3eIOSGameCenterAvailable()
{
    return S3E_FALSE;
}

s3eResult s3eIOSGameCenterAuthenticate(s3eIOSGameCenterAuthenticationCallbackFn, void*, s3eBool)
{
    return S3E_RESULT_ERROR;
}

// Being signed in is a yes-or-no property and reads as 0; other properties read as -1, for no
// value.
int32 s3eIOSGameCenterGetInt(s3eIOSGameCenterPlayerProperty property)
{
    return property == S3E_IOSGAMECENTER_LOCAL_PLAYER_IS_AUTHENTICATED ? 0 : -1;
}

// An empty string rather than null, so the result can be read as text without a check.
const char* s3eIOSGameCenterGetString(s3eIOSGameCenterPlayerProperty)
{
    return "";
}

s3eResult s3eIOSGameCenterSetInviteHandler(s3eIOSGameCenterInviteCallbackFn)
{
    return S3E_RESULT_ERROR;
}

s3eResult s3eIOSGameCenterAchievementsShowGUI()
{
    return S3E_RESULT_ERROR;
}

s3eResult s3eIOSGameCenterLeaderboardShowGUI(const char*, int32)
{
    return S3E_RESULT_ERROR;
}

s3eResult s3eIOSGameCenterReportScore(int64, const char*, s3eIOSGameCenterErrorCallbackFn)
{
    return S3E_RESULT_ERROR;
}

s3eIOSGameCenterLeaderboard* s3eIOSGameCenterCreateLeaderboard(const char**, int32)
{
    return nullptr;
}

s3eResult s3eIOSGameCenterLeaderboardSetString(s3eIOSGameCenterLeaderboard*, int32, const char*)
{
    return S3E_RESULT_ERROR;
}

s3eResult s3eIOSGameCenterLeaderboardLoadScores(s3eIOSGameCenterLeaderboard*, s3eIOSGameCenterLoadScoresCallbackFn)
{
    return S3E_RESULT_ERROR;
}

// Nothing to free, since s3eIOSGameCenterCreateLeaderboard only returns null.
void s3eIOSGameCenterLeaderboardRelease(s3eIOSGameCenterLeaderboard*) {}

s3eResult s3eIOSGameCenterLoadAchievements(s3eIOSGameCenterLoadAchievementsCallbackFn)
{
    return S3E_RESULT_ERROR;
}

// Wraps the single achievement in a list of one and takes its result from
// s3eIOSGameCenterReportAchievements. The list points at a local variable, so it is valid only
// during that call.
s3eResult s3eIOSGameCenterReportAchievement(const char* identifier, int32 percentComplete,
                                            s3eIOSGameCenterErrorCallbackFn callback)
{
    s3eIOSGameCenterAchievement entry = {};
    // The entry starts zeroed and the last byte is left alone, so a long identifier is cut but
    // still terminated. A null one stays empty.
    if (identifier)
        strncpy(entry.m_Identifier, identifier, sizeof entry.m_Identifier - 1);
    entry.m_PercentComplete = percentComplete;
    const s3eIOSGameCenterAchievementList list = {&entry, 1, 0};
    return s3eIOSGameCenterReportAchievements(&list, callback);
}

s3eResult s3eIOSGameCenterReportAchievements(const s3eIOSGameCenterAchievementList*, s3eIOSGameCenterErrorCallbackFn)
{
    return S3E_RESULT_ERROR;
}
