#pragma once
// A player profile of this game: the framework's profile with the speeds at
// which other players' turns are replayed in each kind of game, how a new
// turn is announced, the last colonisation rule and challenge list chosen,
// and, in its custom data, the finished-game counts and the rating-prompt
// counters.
#include "QORProfile.h"

#include <cstdint>

namespace VURN {

extern const char* const Profile_ClassName; // "VURNProfile"

class Profile : public QOR::Profile {
public:
    enum TurnReplaySpeed : int32_t { TRS_INSTANT = 0, TRS_FAST = 1, TRS_MEDIUM = 2, TRS_MEDIUM_INFO = 3, TRS_ON_TAP = 4 };
    enum TurnNotif : int32_t { TN_LOUD = 0, TN_DECENT = 1, TN_NONE = 2 };
    // The challenge list last shown: the original cards, the expansion, the mix.
    enum ScenarioType : int8_t { ST_ORIGINAL = 0, ST_EXPANSION = 1, ST_MIX = 2 };

    static constexpr int64_t kDayMs = 86400000;

    Profile() = default;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return Profile_ClassName; }

    void LoadFromConfig(Brask::Config* record) override;
    Brask::Ptr<Brask::Config> CreateConfig() const override;
    // The framework's handling; an account that has not accepted the
    // privacy policy leaves the profile in offline mode.
    void UpdateWithLoginResponse(const Brask::LoginServer::LoginResult& result) override;

    // Each setter stores the value and saves the running game's store.
    void SetTurnReplaySpeedAI(TurnReplaySpeed speed);
    void SetTurnReplaySpeedAsync(TurnReplaySpeed speed);
    void SetTurnReplaySpeedLive(TurnReplaySpeed speed);
    void SetTurnReplaySpeedHotseat(TurnReplaySpeed speed);
    void SetTurnNotif(TurnNotif notification);
    void SetLastColonisationDigital(bool digital);
    void SetScenarioType(ScenarioType type);

    // Counts a finished game under "games_won" or "games_lost" and saves.
    void LogEndGame(bool won);
    // After a won game: true when the prompt is due; each prompt then needs
    // one game won more and twice the waiting time.
    bool ShouldAskForRating();
    long long GetGamesWon() const { return GetCustomDataInt("games_won", 0); }
    long long GetGamesLost() const { return GetCustomDataInt("games_lost", 0); }

    // True until the end-of-game graphs (replay) were opened once.
    bool IsGraphsShown() const { return !GetCustomDataBool("graphsShown", false); }
    bool IsReplayShown() const { return !GetCustomDataBool("replayShown", false); }
    // Marks them; the store is not saved by these two.
    void SetGraphsShown() { SetCustomDataItem("graphsShown", true); }
    void SetReplayShown() { SetCustomDataItem("replayShown", true); }

    static const char* GetTurnReplaySpeedAsString(int speed);
    static const char* GetTTurnNotifAsString(int notification);

    // Set by LogEndGame, consumed by ShouldAskForRating; never stored.
    bool lastGameWon = false;
    TurnReplaySpeed turnReplaySpeedAI = TRS_MEDIUM_INFO;
    TurnReplaySpeed turnReplaySpeedAsync = TRS_MEDIUM_INFO;
    TurnReplaySpeed turnReplaySpeedLive = TRS_FAST;
    TurnReplaySpeed turnReplaySpeedHotseat = TRS_FAST;
    TurnNotif turnNotif = TN_LOUD;
    bool lastColonisationDigital = false;
    ScenarioType scenarioType = ST_ORIGINAL;

private:
    static void SaveStore();
};

} // namespace VURN
