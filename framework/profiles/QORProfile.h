#pragma once
// One local player profile: name, avatar, gender, favourite colour, a few
// preferences, when it was last used, an optional online account and free
// custom data. Its record is a mapping kept in the profiles file; its
// folder "profiles/" + encoded name + "/" holds the profile's own files.
#include "BraskConfig.h"
#include "BraskNetClientProfile.h"
#include "BraskOnlineAccount.h"
#include "BraskRefCount.h"
#include "BraskString.h"
#include "BraskUtils.h"

#include <cstdint>

namespace QOR {

class UserDataUpdateMsg;

extern const char* const Profile_ClassName; // "Profile"

class Profile : public Brask::NetClientProfile {
public:
    Profile() = default;
    ~Profile() override = default;

    virtual bool Is(const char* className) const { return className == Profile_ClassName; }
    virtual const char* GetQORClassName() const { return Profile_ClassName; }

    // Reads a profile record; nothing for a null tree or one that is not a
    // mapping. A missing key keeps the field as it is, except that the two
    // preferences read as true and "custom_data" as none.
    virtual void LoadFromConfig(Brask::Config* record);
    // The profile record as a new mapping.
    virtual Brask::Ptr<Brask::Config> CreateConfig() const;
    virtual void SetFavouriteColor(Brask::Color color) { favouriteColor = color; }

    // "profiles/" + the name percent-encoded (keeping "-" and "_") + "/".
    virtual Brask::String GetProfileDirectory() const { return GetProfileDirectory(name); }
    static Brask::String GetProfileDirectory(const Brask::String& profileName);
    // The record alone, saved as the folder + "profile" (".v2"); false when
    // the save failed (the older file is kept).
    virtual bool SaveToProfileDirectory() const;
    // Loads the folder + "profile" when it reads; false when it does not.
    virtual bool LoadFromProfileDirectory();

    // What the net client reads of the profile it connects.
    Brask::String GetNetProfileName() const override { return name; }
    Brask::Ptr<Brask::OnlineAccount> GetNetOnlineAccount() const override { return onlineAccount; }
    // The online account (a new one when the profile has none) takes over
    // the login reply; the profile then takes the account's avatar, gender
    // and colour, and a linked profile leaves offline mode.
    void UpdateWithLoginResponse(const Brask::LoginServer::LoginResult& result) override;

    // Switching offline also puts the online account (if any) offline.
    void SetOfflineMode(bool offline);
    void UpdateUseTime();

    // The custom-data item under exactly `key`; null when there is none or
    // the custom data is not a mapping.
    Brask::Ptr<Brask::Config> GetCustomDataItem(const char* key) const;
    // Sets an item, creating the mapping when there is no custom data;
    // custom data that is not a mapping is left alone (false).
    template <typename T>
    bool SetCustomDataItem(const char* key, T value) {
        Brask::ConfigMapping* map = CustomDataMapping(true);
        if (!map)
            return false;
        map->Remove(key);
        map->Add(key, new Brask::ConfigScalar(value));
        return true;
    }
    // An item of the custom data read as a number or truth value, with a default.
    long long GetCustomDataInt(const char* key, long long missing) const;
    bool GetCustomDataBool(const char* key, bool missing) const;

    // The online account's custom data (null when the account holds none);
    // a new empty mapping when the profile has no account.
    Brask::Ptr<Brask::Config> GetOnlineAccountCustomData() const;
    // The item under exactly `key` of it; null when absent.
    Brask::Ptr<Brask::Config> GetOnlineAccountCustomData(const Brask::String& key) const;
    // Puts `value` under `key` in the account's custom data, which becomes a
    // mapping when it is none or not one; nothing without an account.
    void UpdateOnlineAccountCustomData(const Brask::String& key, Brask::Config* value);
    // Sends one user-data update carrying only `key` and `value` through the
    // running game; false when nothing could be sent.
    bool SendOnlineAccountCustomData(const Brask::String& key, Brask::Config* value) const;
    bool UpdateAndSendOnlineAccountCustomData(const Brask::String& key, Brask::Config* value);
    // The one road of every user-data update to the game server: the running
    // game's message sending. False without a game or a connection.
    static bool SendUserDataUpdate(UserDataUpdateMsg& message);

    // "has_rated" or "do_not_want_rate" is true.
    bool RatedAlready() const;
    // Mark the rating answer, then save the running game's store.
    void SetRated() { SetRatingMark("has_rated"); }
    void SetRateLater() { SetRatingMark("want_rate_later"); }
    void SetDoNotWantRate() { SetRatingMark("do_not_want_rate"); }

    Brask::String name;
    int32_t gender = 0;
    Brask::String avatar;
    Brask::Color favouriteColor = Brask::COLOR_GREEN;
    Brask::Ptr<Brask::OnlineAccount> onlineAccount;
    bool linked = false;
    bool linkAttempt = false;
    bool offlineMode = false;
    bool rightHanded = true;
    bool chatEnabled = true;
    Brask::Ptr<Brask::Config> customData;
    // UTC milliseconds of the last activation.
    int64_t useTime = 0;
    bool pushTokenUploaded = false;

protected:
    // The custom-data mapping; with `create`, a new one when there is no
    // custom data. Null when the custom data is not a mapping.
    Brask::ConfigMapping* CustomDataMapping(bool create);

private:
    void SetRatingMark(const char* key);
};

} // namespace QOR
