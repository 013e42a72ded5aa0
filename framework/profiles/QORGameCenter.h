#pragma once
// The social-service adapter of the platform's game centre: signs the local
// player in, reports achievement progress one report at a time, brings the
// game centre's achievements up to the local progress, reports scores and
// opens the game centre's screens. It reaches the game centre only through
// a table of bridge functions (the platform's by default, which on this
// desktop has no game centre); the answers arrive as callbacks on the main
// thread and reach the first adapter made. Main thread only.
#include "QORIGameSocialService.h"
#include "s3eIOSGameCenter.h"

#include <deque>
#include <map>

namespace QOR {

class GameCenter : public IGameSocialService {
public:
    static const char* const CLASS_NAME; // "GameCenter"
    // The bridge functions the adapter calls.
    struct Bridge {
        s3eBool (*available)();
        s3eResult (*authenticate)(s3eIOSGameCenterAuthenticationCallbackFn, void*, s3eBool);
        int32 (*getInt)(s3eIOSGameCenterPlayerProperty);
        const char* (*getString)(s3eIOSGameCenterPlayerProperty);
        s3eResult (*setInviteHandler)(s3eIOSGameCenterInviteCallbackFn);
        s3eResult (*achievementsShowGUI)();
        s3eResult (*leaderboardShowGUI)(const char*, int32);
        s3eResult (*reportScore)(int64, const char*, s3eIOSGameCenterErrorCallbackFn);
        s3eIOSGameCenterLeaderboard* (*createLeaderboard)(const char**, int32);
        s3eResult (*leaderboardSetString)(s3eIOSGameCenterLeaderboard*, int32, const char*);
        s3eResult (*leaderboardLoadScores)(s3eIOSGameCenterLeaderboard*, s3eIOSGameCenterLoadScoresCallbackFn);
        void (*leaderboardRelease)(s3eIOSGameCenterLeaderboard*);
        s3eResult (*loadAchievements)(s3eIOSGameCenterLoadAchievementsCallbackFn);
        s3eResult (*reportAchievement)(const char*, int32, s3eIOSGameCenterErrorCallbackFn);
    };
    static const Bridge& PlatformBridge();

    // Loads the conversion table; the first adapter made gets the answers.
    explicit GameCenter(const Bridge& bridge = PlatformBridge());
    ~GameCenter() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    bool IsAvailable() const override { return IsGameCenterAvailable(); }
    void SignIn() override { AuthenticatePlayer(); }
    void SignOut() override {}
    void SynchronizeAchievements(const AchievementMap& achievements) override { ReportAchievements(achievements); }
    void ShowAchievementsGui() const override;
    void ShowLeaderboardGui(const char* name) const override;
    void ShowAllLeaderboardsGui() const override { ShowLeaderboardGui(""); }
    // The value is not used: the achievement's own progress is reported.
    void ReportAchievement(Achievement* achievement, int value) override;
    void ReportScore(const char* leaderboard, int score) override;

    // "GCMapping" of the engine configuration names a file whose mapping
    // "GooglePlayMapping" / "achievements" maps our identifiers to the game
    // centre's; a missing key or file leaves the table empty.
    void LoadConversionTable();
    bool IsGameCenterAvailable() const;
    void AuthenticatePlayer();
    bool IsAuthenticatedPlayer(const Brask::String& playerId) const;
    // The table's value for the name itself, else the name.
    Brask::String GetGCIdentifier(const Brask::String& name) const;
    // The group prefix (when configured) and the name, then the table.
    Brask::String GetReportIdentifier(const Brask::String& name) const;
    void ReportAchievement(const Brask::String& identifier, int32 percent);
    // Reports only progress above what the game centre holds, once its
    // list has arrived.
    void ReportAchievements(const AchievementMap& achievements);
    void LoadAchievements();
    // A score query of the leaderboard; the local player's entry reaches
    // scoreLoaded. Nothing calls it in this game.
    void GetScore(const char* leaderboard);

    // The bridge's answers.
    static void AuthenticationCallback(s3eIOSGameCenterError* error, void* userData);
    static void ReportAchievementCallback(s3eIOSGameCenterError* error);
    static void LoadAchievementsCallback(s3eIOSGameCenterAchievementList* list);
    static void ReportScoreCallback(s3eIOSGameCenterError*) {}
    static void LoadScoresCallback(s3eIOSGameCenterLoadScoresResult* result);
    static void InviteCallback(s3eIOSGameCenterInvite*) {}
    static const char* ErrorAsString(int32 code);
    // The first adapter made in this run that still exists, or null.
    static GameCenter* GetInstance() { return instance; }

    bool IsAuthenticated() const { return authenticated; }
    bool IsUnderage() const { return underage; }
    const Brask::String& GetPlayerId() const { return playerId; }
    const Brask::String& GetDisplayName() const { return displayName; }
    size_t GetQueuedReports() const { return reportQueue.size(); }
    bool IsReportInFlight() const { return reportInFlight; }
    bool IsLoadingAchievements() const { return loadingAchievements; }

    // Called with the rank and value of the local player's score.
    fastdelegate::FastDelegate2<int, int, void> scoreLoaded;
    // Called in the order added after every successful authentication.
    fastdelegate::Event0 signInEvent;

private:
    static GameCenter* instance;

    // Sends the head of the queue; a head whose call fails at once counts
    // as answered, and the next one goes.
    void ReportQueueHead();
    void OnReportAnswered();
    void OnAchievementsLoaded(const s3eIOSGameCenterAchievementList& list);
    void Queue(const Brask::Ptr<Achievement>& achievement);

    const Bridge& bridge;
    Brask::String displayName;
    Brask::String playerId;
    bool authenticated = false;
    bool underage = false;
    std::map<Brask::String, Brask::String> conversionTable;
    bool usesGroupPrefix = false;
    Brask::String groupPrefix;
    std::deque<Brask::Ptr<Achievement>> reportQueue;
    std::map<Brask::String, Brask::Ptr<Achievement>> pendingSynchronisation;
    bool loadingAchievements = false;
    bool reportInFlight = false;
    s3eIOSGameCenterLeaderboard* scoreQuery = nullptr;
};

} // namespace QOR
