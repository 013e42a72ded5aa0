/*
 * Keeps a player's settings and finished-game counters and moves the settings to and from the
 * profile record. LoadFromConfig and CreateConfig mirror each other key by key, on top of what the
 * base class reads and writes. Each setter changes one field and then saves through SaveStore,
 * which reaches the store by way of the running game. LogEndGame raises a counter and sets
 * lastGameWon; ShouldAskForRating, called afterwards, uses up that flag to decide whether a prompt
 * is due.
 */
#include "VURNProfile.h"

#include "QORGame.h"
#include "QORProfiles.h"
#include "s3eTimer.h"

#include <algorithm>

namespace VURN {

const char* const Profile_ClassName = "VURNProfile";

namespace {

// The counters come from the profile record, which may be damaged or
// hostile: each is bounded before it is summed or multiplied.
constexpr long long kProfileCountCap = 1000000000;

} // namespace

bool Profile::Is(const char* className) const {
    // The names are compared by address, not by text, so a match needs Profile_ClassName itself;
    // other pointers go on to the base class.
    return className == Profile_ClassName || QOR::Profile::Is(className);
}

void Profile::LoadFromConfig(Brask::Config* record) {
    QOR::Profile::LoadFromConfig(record);
    // A record that is no map leaves the fields below as they were.
    if (!record || !record->IsMap())
        return;
    const Brask::ConfigMapping& map = record->AsMapping();
    turnReplaySpeedAI = (TurnReplaySpeed)map.GetValueAsInt("turn_replay_ai", TRS_MEDIUM_INFO);
    turnReplaySpeedAsync = (TurnReplaySpeed)map.GetValueAsInt("turn_replay_async", TRS_MEDIUM_INFO);
    turnReplaySpeedLive = (TurnReplaySpeed)map.GetValueAsInt("turn_replay_live", TRS_FAST);
    turnReplaySpeedHotseat = (TurnReplaySpeed)map.GetValueAsInt("turn_replay_hotseat", TRS_FAST);
    turnNotif = (TurnNotif)map.GetValueAsInt("turn_notif", TN_LOUD);
    lastColonisationDigital = map.GetValueAsBool("last_colonisation_digital", false);
    scenarioType = (ScenarioType)map.GetValueAsInt("scenario_type", ST_ORIGINAL);
}

Brask::Ptr<Brask::Config> Profile::CreateConfig() const {
    Brask::Ptr<Brask::Config> record = QOR::Profile::CreateConfig();
    Brask::ConfigMapping& map = record->AsMapping();
    // The keys must be spelled as in LoadFromConfig, which falls back to a default for a key it
    // does not find.
    map.AddScalar("turn_replay_ai", (int)turnReplaySpeedAI);
    map.AddScalar("turn_replay_async", (int)turnReplaySpeedAsync);
    map.AddScalar("turn_replay_live", (int)turnReplaySpeedLive);
    map.AddScalar("turn_replay_hotseat", (int)turnReplaySpeedHotseat);
    map.AddScalar("turn_notif", (int)turnNotif);
    map.AddScalar("last_colonisation_digital", lastColonisationDigital);
    map.AddScalar("scenario_type", (int)scenarioType);
    return record;
}

void Profile::UpdateWithLoginResponse(const Brask::LoginServer::LoginResult& result) {
    QOR::Profile::UpdateWithLoginResponse(result);
    if (result.status == Brask::LoginServer::STATUS_PRIVACY_POLICY)
        SetOfflineMode(true);
}

void Profile::SaveStore() {
    // Without a running game or a store, the changed value stays in memory and nothing is written.
    if (QOR::Game* game = QOR::GetQORGame(); game && game->GetProfiles())
        game->GetProfiles()->SaveProfilesToMemory();
}

void Profile::SetTurnReplaySpeedAI(TurnReplaySpeed speed) { turnReplaySpeedAI = speed; SaveStore(); }
void Profile::SetTurnReplaySpeedAsync(TurnReplaySpeed speed) { turnReplaySpeedAsync = speed; SaveStore(); }
void Profile::SetTurnReplaySpeedLive(TurnReplaySpeed speed) { turnReplaySpeedLive = speed; SaveStore(); }
void Profile::SetTurnReplaySpeedHotseat(TurnReplaySpeed speed) { turnReplaySpeedHotseat = speed; SaveStore(); }
void Profile::SetTurnNotif(TurnNotif notification) { turnNotif = notification; SaveStore(); }
void Profile::SetLastColonisationDigital(bool digital) { lastColonisationDigital = digital; SaveStore(); }
void Profile::SetScenarioType(ScenarioType type) { scenarioType = type; SaveStore(); }

void Profile::LogEndGame(bool won) {
    const char* key = won ? "games_won" : "games_lost";
    // Clamping to one below the cap before adding keeps the result within 1 to 1000000000: a
    // stored -5 becomes 0 and then 1, and a stored 1000000000 becomes 999999999 and then
    // 1000000000 again.
    const long long count = std::clamp<long long>(GetCustomDataInt(key, 0), 0LL, kProfileCountCap - 1) + 1;
    SetCustomDataItem(key, count);
    lastGameWon = won;
    SaveStore();
}

bool Profile::ShouldAskForRating() {
    if (RatedAlready() || !lastGameWon)
        return false;
    // The flag is used up before the limits are tested, so one win gives one chance to prompt,
    // even when the answer is no.
    lastGameWon = false;
    const int64_t now = s3eTimerGetUTC();
    CustomDataMapping(true);
    const long long won = GetCustomDataInt("games_won", 0);
    const long long days = std::clamp<long long>(GetCustomDataInt("rate_days_limit", 1), 1LL, kProfileCountCap);
    const long long attempts = std::clamp<long long>(GetCustomDataInt("rate_attempt_limit", 1), 1LL, kProfileCountCap);
    // A prompt in the future counts as one just now.
    const long long last = std::clamp<long long>(GetCustomDataInt("rate_attempt_timestamp", 0), 0LL, (long long)now);
    // With the defaults, one win and no earlier prompt are enough. That prompt raises the limits
    // to 2 wins in total and 2 days, so the next one needs more than 172800000 ms since the last.
    // The capped product is at most 8.64e16, which fits 64 bits.
    if (won < attempts || last + days * kDayMs >= now)
        return false;
    SetCustomDataItem("rate_days_limit", days * 2);
    SetCustomDataItem("rate_attempt_limit", attempts + 1);
    SetCustomDataItem("rate_attempt_timestamp", (long long)now);
    SaveStore();
    return true;
}

const char* Profile::GetTurnReplaySpeedAsString(int speed) {
    static const char* const names[] = {"instant", "fast", "medium", "medium_info", "on_tap"};
    return speed >= 0 && speed < 5 ? names[speed] : "UNKNOWN";
}

const char* Profile::GetTTurnNotifAsString(int notification) {
    static const char* const names[] = {"loud", "decent", "none"};
    return notification >= 0 && notification < 3 ? names[notification] : "UNKNOWN";
}

} // namespace VURN
