// The platform's game centre: the local player's sign-in, achievement and
// score reports, score queries and the game centre's own screens.
//
// A desktop system has no game centre: s3eIOSGameCenterAvailable answers 0,
// every request answers 1 (failure) and never calls back, the getters
// answer -1 or the empty text, and no leaderboard query is made. Main
// thread only; a device's answers arrive on the main thread through the
// callback registry.
#ifndef S3E_IOSGAMECENTER_H
#define S3E_IOSGAMECENTER_H

#include "s3eTypes.h"

#define S3E_IOSGAMECENTER_STRING_MAX 256

// Error codes a device's answers carry (0 is none).
typedef enum s3eIOSGameCenterErrorCode {
    S3E_IOSGAMECENTER_ERR_NONE = 0,
    S3E_IOSGAMECENTER_ERR_PARAM = 1,
    S3E_IOSGAMECENTER_ERR_ALREADY_REG = 3,
    S3E_IOSGAMECENTER_ERR_DEVICE = 6,
    S3E_IOSGAMECENTER_ERR_GAME_UNRECOGNISED = 1000,
    S3E_IOSGAMECENTER_ERR_UNAUTHENTICATED = 1001,
    S3E_IOSGAMECENTER_ERR_AUTHENTICATION_IN_PROGRESS = 1002,
    S3E_IOSGAMECENTER_ERR_INVALID_CREDENTIALS = 1003,
    S3E_IOSGAMECENTER_ERR_UNDERAGE = 1004,
    S3E_IOSGAMECENTER_ERR_FRIENDS_NOT_LOADED = 1007,
    S3E_IOSGAMECENTER_ERR_COMMUNICATIONS_FAILURE = 1008,
    S3E_IOSGAMECENTER_ERR_CANCELLED = 1009,
    S3E_IOSGAMECENTER_ERR_DENIED = 1010,
    S3E_IOSGAMECENTER_ERR_INVALID_PLAYER = 1011,
    S3E_IOSGAMECENTER_ERR_SCORE_NOT_SET = 1012,
    S3E_IOSGAMECENTER_ERR_PARENTAL_CONTROLS_BLOCKED = 1013,
    S3E_IOSGAMECENTER_ERR_INVALID_MATCH_REQUEST = 1014
} s3eIOSGameCenterErrorCode;

// Integer properties of the local player: 0 signed in, 3 underage.
// String properties: 1 identifier, 2 alias.
typedef enum s3eIOSGameCenterPlayerProperty {
    S3E_IOSGAMECENTER_LOCAL_PLAYER_IS_AUTHENTICATED = 0,
    S3E_IOSGAMECENTER_PLAYER_ID = 1,
    S3E_IOSGAMECENTER_PLAYER_ALIAS = 2,
    S3E_IOSGAMECENTER_LOCAL_PLAYER_IS_UNDERAGE = 3
} s3eIOSGameCenterPlayerProperty;

typedef struct s3eIOSGameCenterError {
    int32 m_Error;
} s3eIOSGameCenterError;

typedef struct s3eIOSGameCenterAchievement {
    char m_Identifier[S3E_IOSGAMECENTER_STRING_MAX];
    int32 m_PercentComplete;
    uint8 m_ShowsCompletionBanner;
} s3eIOSGameCenterAchievement;

// Owned by the answer; valid during the callback only.
typedef struct s3eIOSGameCenterAchievementList {
    s3eIOSGameCenterAchievement* m_Achievements;
    int32 m_AchievementCount;
    int32 m_Error;
} s3eIOSGameCenterAchievementList;

typedef struct s3eIOSGameCenterScore {
    char m_PlayerID[S3E_IOSGAMECENTER_STRING_MAX];
    char m_Category[S3E_IOSGAMECENTER_STRING_MAX];
    int64 m_Date;
    int64 m_Value;
    char m_FormattedValue[S3E_IOSGAMECENTER_STRING_MAX];
    int32 m_Rank;
} s3eIOSGameCenterScore;

typedef struct s3eIOSGameCenterLoadScoresResult {
    int32 m_ScoreCount;
    s3eIOSGameCenterScore* m_Scores;
    void* m_Reserved;
    int32 m_Error;
} s3eIOSGameCenterLoadScoresResult;

typedef struct s3eIOSGameCenterLeaderboard s3eIOSGameCenterLeaderboard;
typedef struct s3eIOSGameCenterInvite s3eIOSGameCenterInvite;

typedef void (*s3eIOSGameCenterAuthenticationCallbackFn)(s3eIOSGameCenterError* error, void* userData);
typedef void (*s3eIOSGameCenterErrorCallbackFn)(s3eIOSGameCenterError* error);
typedef void (*s3eIOSGameCenterLoadAchievementsCallbackFn)(s3eIOSGameCenterAchievementList* list);
typedef void (*s3eIOSGameCenterLoadScoresCallbackFn)(s3eIOSGameCenterLoadScoresResult* result);
typedef void (*s3eIOSGameCenterInviteCallbackFn)(s3eIOSGameCenterInvite* invite);

// 1 when the device has a game centre.
s3eBool s3eIOSGameCenterAvailable();
// Starts signing the local player in; the answer comes through `callback`.
s3eResult s3eIOSGameCenterAuthenticate(s3eIOSGameCenterAuthenticationCallbackFn callback, void* userData,
                                       s3eBool reuseCallback);
// -1 for an unknown property or while nobody is signed in (property 0: 0).
int32 s3eIOSGameCenterGetInt(s3eIOSGameCenterPlayerProperty property);
// The empty text while nobody is signed in. The buffer is the module's,
// overwritten by the next call.
const char* s3eIOSGameCenterGetString(s3eIOSGameCenterPlayerProperty property);
s3eResult s3eIOSGameCenterSetInviteHandler(s3eIOSGameCenterInviteCallbackFn callback);
// The game centre's screens; they return once the player has closed them.
s3eResult s3eIOSGameCenterAchievementsShowGUI();
s3eResult s3eIOSGameCenterLeaderboardShowGUI(const char* category, int32 timeScope);
s3eResult s3eIOSGameCenterReportScore(int64 score, const char* category, s3eIOSGameCenterErrorCallbackFn callback);
// A score query, owned by the caller; null when none can be made.
s3eIOSGameCenterLeaderboard* s3eIOSGameCenterCreateLeaderboard(const char** playerIDs, int32 count);
// Property 0 is the leaderboard identifier.
s3eResult s3eIOSGameCenterLeaderboardSetString(s3eIOSGameCenterLeaderboard* leaderboard, int32 property,
                                               const char* text);
s3eResult s3eIOSGameCenterLeaderboardLoadScores(s3eIOSGameCenterLeaderboard* leaderboard,
                                                s3eIOSGameCenterLoadScoresCallbackFn callback);
void s3eIOSGameCenterLeaderboardRelease(s3eIOSGameCenterLeaderboard* leaderboard);
s3eResult s3eIOSGameCenterLoadAchievements(s3eIOSGameCenterLoadAchievementsCallbackFn callback);
// One achievement: its identifier (cut to 255 bytes) in a list of one,
// without the completion banner, reported as the list form does.
s3eResult s3eIOSGameCenterReportAchievement(const char* identifier, int32 percentComplete,
                                            s3eIOSGameCenterErrorCallbackFn callback);
// Reports every entry of `list` together; the answer comes through
// `callback`. 1 while nobody is signed in, or for a null or empty list.
s3eResult s3eIOSGameCenterReportAchievements(const s3eIOSGameCenterAchievementList* list,
                                             s3eIOSGameCenterErrorCallbackFn callback);

#endif
