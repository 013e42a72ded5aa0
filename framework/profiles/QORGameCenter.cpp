#include "QORGameCenter.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskMediaPath.h"

namespace QOR {

const char* const GameCenter::CLASS_NAME = "GameCenter";
GameCenter* GameCenter::instance = nullptr;

namespace {

const Brask::ConfigMapping* GameConfig() {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Config* config = game ? game->GetConfig() : nullptr;
    return config && config->IsMap() ? &config->AsMapping() : nullptr;
}

int32 WholePercent(const Achievement& achievement) { return int32(achievement.GetProgressAsFloat()); }

} // namespace

const GameCenter::Bridge& GameCenter::PlatformBridge() {
    static const Bridge bridge = {s3eIOSGameCenterAvailable,
                                  s3eIOSGameCenterAuthenticate,
                                  s3eIOSGameCenterGetInt,
                                  s3eIOSGameCenterGetString,
                                  s3eIOSGameCenterSetInviteHandler,
                                  s3eIOSGameCenterAchievementsShowGUI,
                                  s3eIOSGameCenterLeaderboardShowGUI,
                                  s3eIOSGameCenterReportScore,
                                  s3eIOSGameCenterCreateLeaderboard,
                                  s3eIOSGameCenterLeaderboardSetString,
                                  s3eIOSGameCenterLeaderboardLoadScores,
                                  s3eIOSGameCenterLeaderboardRelease,
                                  s3eIOSGameCenterLoadAchievements,
                                  s3eIOSGameCenterReportAchievement};
    return bridge;
}

GameCenter::GameCenter(const Bridge& bridge) : bridge(bridge) {
    LoadConversionTable();
    if (!instance)
        instance = this;
}

GameCenter::~GameCenter() {
    if (scoreQuery)
        bridge.leaderboardRelease(scoreQuery);
    signInEvent.Clear();
    // Answers that still come find no adapter.
    if (instance == this)
        instance = nullptr;
}

bool GameCenter::Is(const char* className) const {
    return className == CLASS_NAME || IGameSocialService::Is(className);
}

bool GameCenter::IsGameCenterAvailable() const { return bridge.available() == S3E_TRUE; }

void GameCenter::LoadConversionTable() {
    const Brask::ConfigMapping* config = GameConfig();
    if (!config || !config->HasScalar("GCMapping"))
        return;
    const Brask::String file = config->GetValueAsString("GCMapping", "");
    if (!Brask::MediaPath::IsSafe(file.c_str(), true)) {
        Brask::ConsoleLog::Error("GameCenter", "GCMapping names a path outside its drive");
        return;
    }
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromFile(file.c_str(), Brask::Config::COMPRESSION_LZ4);
    if (!tree || !tree->IsMap() || !tree->AsMapping().HasMap("GooglePlayMapping"))
        return;
    const Brask::ConfigMapping& mapping = tree->AsMapping().GetValue("GooglePlayMapping")->AsMapping();
    if (!mapping.HasMap("achievements"))
        return;
    for (const auto& [key, value] : mapping.GetValue("achievements")->AsMapping().GetNodes())
        if (value && value->IsScalar())
            conversionTable[key] = value->AsString();
}

void GameCenter::AuthenticatePlayer() {
    if (const Brask::ConfigMapping* config = GameConfig(); config && config->HasScalar("GCGroupPrefix")) {
        usesGroupPrefix = true;
        groupPrefix = config->GetValueAsString("GCGroupPrefix", "");
    }
    if (!authenticated) {
        authenticated = bridge.getInt(S3E_IOSGAMECENTER_LOCAL_PLAYER_IS_AUTHENTICATED) == 1;
        if (!authenticated) {
            bridge.authenticate(AuthenticationCallback, this, S3E_FALSE);
            return;
        }
    }
    if (signInNotification)
        signInNotification();
}

void GameCenter::AuthenticationCallback(s3eIOSGameCenterError* error, void* userData) {
    GameCenter* adapter = static_cast<GameCenter*>(userData);
    if (!adapter || adapter != instance)
        return;
    if (!error || error->m_Error != 0) {
        adapter->authenticated = false;
        return;
    }
    const Bridge& bridge = adapter->bridge;
    adapter->authenticated = true;
    adapter->displayName = bridge.getString(S3E_IOSGAMECENTER_PLAYER_ALIAS);
    adapter->playerId = bridge.getString(S3E_IOSGAMECENTER_PLAYER_ID);
    adapter->underage = bridge.getInt(S3E_IOSGAMECENTER_LOCAL_PLAYER_IS_UNDERAGE) > 0;
    bridge.setInviteHandler(InviteCallback);
    adapter->signInEvent.Fire();
    if (adapter->signInNotification)
        adapter->signInNotification();
}

bool GameCenter::IsAuthenticatedPlayer(const Brask::String& id) const { return authenticated && id == playerId; }

Brask::String GameCenter::GetGCIdentifier(const Brask::String& name) const {
    auto found = conversionTable.find(name);
    return found != conversionTable.end() ? found->second : name;
}

Brask::String GameCenter::GetReportIdentifier(const Brask::String& name) const {
    return GetGCIdentifier(usesGroupPrefix ? groupPrefix + name : name);
}

void GameCenter::ShowAchievementsGui() const {
    if (authenticated)
        bridge.achievementsShowGUI();
}

void GameCenter::ShowLeaderboardGui(const char* name) const {
    if (name && authenticated)
        bridge.leaderboardShowGUI(name, 2);
}

void GameCenter::ReportScore(const char* leaderboard, int score) {
    if (leaderboard && authenticated)
        bridge.reportScore(int64(score), leaderboard, ReportScoreCallback);
}

void GameCenter::Queue(const Brask::Ptr<Achievement>& achievement) { reportQueue.push_back(achievement); }

void GameCenter::ReportAchievement(Achievement* achievement, int) {
    if (!authenticated || !achievement)
        return;
    Queue(Brask::Ptr<Achievement>(achievement));
    if (!reportInFlight)
        ReportQueueHead();
}

void GameCenter::ReportAchievement(const Brask::String& identifier, int32 percent) {
    if (!authenticated)
        return;
    reportInFlight = bridge.reportAchievement(GetReportIdentifier(identifier).c_str(), percent,
                                              ReportAchievementCallback) == S3E_RESULT_SUCCESS;
}

void GameCenter::ReportQueueHead() {
    while (!reportQueue.empty() && !reportInFlight && authenticated) {
        const Brask::Ptr<Achievement> head = reportQueue.front();
        ReportAchievement(head->GetName(), WholePercent(*head));
        if (!reportInFlight)
            reportQueue.pop_front();
    }
}

void GameCenter::OnReportAnswered() {
    reportInFlight = false;
    if (!reportQueue.empty())
        reportQueue.pop_front();
    ReportQueueHead();
}

void GameCenter::ReportAchievementCallback(s3eIOSGameCenterError*) {
    if (instance)
        instance->OnReportAnswered();
}

void GameCenter::ReportAchievements(const AchievementMap& achievements) {
    if (!authenticated)
        return;
    loadingAchievements = true;
    pendingSynchronisation.clear();
    for (const auto& [name, achievement] : achievements)
        if (achievement)
            pendingSynchronisation[GetReportIdentifier(name)] = achievement;
    LoadAchievements();
}

void GameCenter::LoadAchievements() {
    // A list request that fails at once is its own (empty) answer.
    if (bridge.loadAchievements(LoadAchievementsCallback) != S3E_RESULT_SUCCESS) {
        s3eIOSGameCenterAchievementList none = {nullptr, 0, S3E_IOSGAMECENTER_ERR_DEVICE};
        OnAchievementsLoaded(none);
    }
}

void GameCenter::LoadAchievementsCallback(s3eIOSGameCenterAchievementList* list) {
    if (instance && list)
        instance->OnAchievementsLoaded(*list);
}

void GameCenter::OnAchievementsLoaded(const s3eIOSGameCenterAchievementList& list) {
    if (!loadingAchievements)
        return;
    loadingAchievements = false;
    const int32 count = list.m_Achievements ? list.m_AchievementCount : 0;
    for (int32 i = 0; i < count; ++i) {
        const s3eIOSGameCenterAchievement& entry = list.m_Achievements[i];
        const Brask::String id(entry.m_Identifier, int(strnlen(entry.m_Identifier, sizeof entry.m_Identifier)));
        auto found = pendingSynchronisation.find(id);
        if (found == pendingSynchronisation.end())
            continue;
        if (entry.m_PercentComplete < WholePercent(*found->second))
            Queue(found->second);
        pendingSynchronisation.erase(found);
    }
    for (const auto& [id, achievement] : pendingSynchronisation)
        if (WholePercent(*achievement) >= 1 && achievement->IsVisible())
            Queue(achievement);
    pendingSynchronisation.clear();
    if (!reportInFlight)
        ReportQueueHead();
}

void GameCenter::GetScore(const char* leaderboard) {
    if (!leaderboard || !authenticated)
        return;
    if (scoreQuery)
        bridge.leaderboardRelease(scoreQuery);
    scoreQuery = bridge.createLeaderboard(nullptr, 0);
    if (!scoreQuery)
        return;
    bridge.leaderboardSetString(scoreQuery, 0, leaderboard);
    bridge.leaderboardLoadScores(scoreQuery, LoadScoresCallback);
}

void GameCenter::LoadScoresCallback(s3eIOSGameCenterLoadScoresResult* result) {
    if (!instance || !result || result->m_Error != 0 || !result->m_Scores)
        return;
    for (int32 i = 0; i < result->m_ScoreCount; ++i) {
        const s3eIOSGameCenterScore& score = result->m_Scores[i];
        const Brask::String id(score.m_PlayerID, int(strnlen(score.m_PlayerID, sizeof score.m_PlayerID)));
        // The whole identifier must match: an empty or cut one names nobody.
        if (!id.isEmpty() && id == instance->playerId && instance->scoreLoaded)
            instance->scoreLoaded(int(score.m_Rank), int(int32(score.m_Value)));
    }
}

const char* GameCenter::ErrorAsString(int32 code) {
    static const std::map<int32, const char*> names = {{0, "NONE"},
                                                       {1, "PARAM"},
                                                       {3, "ALREADY_REG"},
                                                       {1000, "GAME_UNRECOGNISED"},
                                                       {1001, "UNAUTHENTICATED"},
                                                       {1002, "AUTHENTICATION_IN_PROGRESS"},
                                                       {1003, "INVALID_CREDENTIALS"},
                                                       {1004, "UNDERAGE"},
                                                       {1007, "FRIENDS_NOT_LOADED"},
                                                       {1008, "COMMUNICATIONS_FAILURE"},
                                                       {1009, "CANCELLED"},
                                                       {1010, "DENIED"},
                                                       {1011, "INVALID_PLAYER"},
                                                       {1012, "SCORE_NOT_SET"},
                                                       {1013, "PARENTAL_CONTROLS_BLOCKED"},
                                                       {1014, "INVALID_MATCH_REQUEST"}};
    auto found = names.find(code);
    return found != names.end() ? found->second : "DEVICE/UNKNOWN";
}

} // namespace QOR
