#pragma once
// One user's online identity and public data: the signed-in player's own
// account (kept in the profile, filled from the login reply) and the
// accounts of other users that arrive in messages. Two tree forms: the
// message form (UpdateWith/CreateDataConfig) and the stored form of a
// profile's own account (UpdateWith2/CreateDataConfig2).
#include "BraskConfig.h"
#include "BraskLoginServer.h"
#include "BraskRefCount.h"
#include "BraskString.h"
#include "BraskUtils.h"

#include <cstdint>
#include <map>
#include <utility>

namespace Brask {

class OnlineAccount : public RefCount {
public:
    enum ExtServices { GAME_CENTER = 0, GOOGLE_PLAY = 1, GPG = 2, STEAM = 3, GOG = 4, UNKNOWN_SERVICE = 6 };

    OnlineAccount() = default;
    explicit OnlineAccount(ConfigMapping* data) { UpdateWith(data); }
    OnlineAccount(const OnlineAccount& other);
    OnlineAccount(OnlineAccount&& other) noexcept { Swap(*this, other); }
    OnlineAccount& operator=(const OnlineAccount& other);
    OnlineAccount& operator=(OnlineAccount&& other) noexcept {
        Swap(*this, other);
        return *this;
    }
    ~OnlineAccount() override = default;

    virtual bool Is(const char* className) const;
    virtual const char* GetQORClassName() const { return "OnlineAccount"; }

    // A new account with the defaults below.
    static Ptr<OnlineAccount> CreateEmpty() { return Ptr<OnlineAccount>(new OnlineAccount()); }
    // Every field but the reference count.
    static void Swap(OnlineAccount& a, OnlineAccount& b) noexcept;

    // The message form: a missing key keeps the field; nothing for null.
    void UpdateWith(const ConfigMapping* data);
    Ptr<ConfigMapping> CreateDataConfig(int version) const;
    // The stored form a profile keeps of its own account.
    void UpdateWith2(const ConfigMapping* stored);
    Ptr<ConfigMapping> CreateDataConfig2() const;
    // Takes the account's data from a success (or privacy-policy) reply.
    void UpdateWithLoginResponse(const LoginServer::LoginResult& result);

    bool IsCreated() const { return userId >= 0; }
    void SetLogin(String value) { login = std::move(value); }
    void SetRankScore(int value);
    void SetScoreToNextRank(int value) { scoreToNextRank = value; }
    void SetScoreToPrevRank(int value) { scoreToPrevRank = value; }
    void SetSex(const String& text);
    void SetGender(Gender value);
    void SetColor(Color value);
    // A colour number from a message; one that names no colour keeps the
    // colour (false).
    bool SetColorNumber(int number);
    String GetSex() const;
    Gender GetGender() const { return (Gender)gender; }
    Color GetColor() const { return color; }
    // Tells the game that the leaderboard entry may have changed.
    void OnDataUpdate();
    void SetCustomData(Config* data) { customData = data; }
    Config* GetCustomData() const { return customData.get(); }

    static String GetStringFromService(ExtServices service);
    static ExtServices GetServiceFromString(const String& key);
    void SetExtServiceAccount(ExtServices service, const String& account, const String& display);
    void SetExtServiceAccount(const String& key, const String& account, const String& display);
    String GetExtServiceAccount(ExtServices service) const;
    String GetExtServiceDisplay(ExtServices service) const;

    // The name to show: accounts made through an external service show
    // that service's name or `prefix` and the login without its marker.
    String GetDisplayName(const String& prefix) const;

    int32_t loginServerIndex = -1;
    String login;
    String clientToken;
    String hashedPassword;
    String hashedPassword2;
    String avatar;
    int32_t gender = GENDER_UNKNOWN; // Gender
    String email;
    String gameCenterId;
    String googlePlayGamesUserId;
    int32_t rank = 1;
    int32_t rankScore = 0;
    int32_t scoreToNextRank = 0;
    int32_t scoreToPrevRank = 0;
    int32_t userId = -1;
    int32_t gameId = -1;
    int32_t sessionId = -1;
    int32_t onlineState = BraskOnlineState::OFFLINE; // BraskOnlineState::OnlineState
    float topPercents = 100.0f;
    Color color = COLOR_GREEN;
    // The player's answer to the online terms: 0 agreed, 1 refused, 2 not yet asked.
    int32_t termsAgreement = 2;
    int64_t lastLoginTime = 0;
    std::map<ExtServices, std::pair<String, String>> extServices; // account id, display name
    Ptr<Config> customData;
    bool localPlayer = false;
};

} // namespace Brask
