/*
 * Turns a local profile into a config record and back, and keeps its fields in step with the
 * online account and the running game. Loading and creating a record must agree on keys and value
 * forms. The profile's current name decides which folder a save or load uses. Custom data exists
 * twice: the profile's own, changed in memory, and the account's, which is replaced locally and
 * sent to the server in separate steps. Rating answers go into the profile's own data, followed by
 * a save of the store.
 */
#include "QORProfile.h"

#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"
#include "QORGame.h"
#include "QORProfiles.h"
#include "QORUserDataUpdateMsg.h"
#include "s3eTimer.h"

namespace QOR {

// Profile::Is compares addresses, not text, so callers must pass this constant; an equal string
// from elsewhere need not match.
const char* const Profile_ClassName = "Profile";

namespace {

bool ReadTrueUnlessFalse(const Brask::ConfigMapping& map, const char* key) {
    return map.HasKey(key) ? map.GetValueAsBool(key, true) : true;
}

// Custom data kept from a record: mappings, sequences and scalars other
// than the text "NONE" (any case), which stands for no custom data.
Brask::Ptr<Brask::Config> KeptCustomData(const Brask::Ptr<Brask::Config>& node) {
    if (!node || node->IsMap() || node->IsSeq())
        return node;
    if (!node->IsScalar())
        return nullptr;
    Brask::String text = node->AsString();
    // The text is compared in upper case: "none" becomes "NONE" and gives null, while "gold"
    // returns the node itself.
    return text.toUpper() == Brask::String("NONE") ? nullptr : node;
}

// An enumeration value of the record: a number outside first..last would
// make an enumerator that does not exist, so it reads as the record's
// default (0) and the record is reported.
int EnumFromRecord(const Brask::ConfigMapping& map, const char* key, int last) {
    // Both ends count as valid: with last 3, the values 0 and 3 pass, while 4 and -1 are logged
    // and become 0. A missing key also gives 0, but without a log line.
    const int value = map.GetValueAsInt(key, 0);
    if (value >= 0 && value <= last)
        return value;
    Brask::ConsoleLog::Error("Profiles", Brask::String::Format("a profile record's \"%s\" %d is out of range; 0 is taken",
                                                              key, value));
    return 0;
}

} // namespace

void Profile::LoadFromConfig(Brask::Config* record) {
    if (!record || !record->IsMap())
        return;
    const Brask::ConfigMapping& map = record->AsMapping();
    // Name, avatar, gender and colour are overwritten even when their keys are missing, becoming
    // empty text or 0. The use time and the upload flag keep their present values instead.
    name = map.GetValueAsString("name", "");
    avatar = map.GetValueAsString("avatar", "");
    gender = EnumFromRecord(map, "gender", Brask::GENDER_UNKNOWN);
    SetFavouriteColor((Brask::Color)EnumFromRecord(map, "favourite_color", Brask::COLOR_CYAN));
    rightHanded = ReadTrueUnlessFalse(map, "is_right_handed");
    chatEnabled = ReadTrueUnlessFalse(map, "chat_enabled");
    if (map.HasKey("useTime"))
        useTime = map.GetValueAsLLInt("useTime", useTime);
    // The account and the three link flags are read together: a record without an account mapping
    // leaves all four as they are, whatever flags it holds.
    if (map.HasMap("online_account")) {
        onlineAccount = Brask::OnlineAccount::CreateEmpty();
        onlineAccount->UpdateWith2(&map.GetValue("online_account")->AsMapping());
        linked = map.GetValueAsBool("linked", false);
        linkAttempt = map.GetValueAsBool("linkAttempt", false);
        offlineMode = map.GetValueAsBool("offlineMode", false);
    }
    customData = KeptCustomData(map.GetValue("custom_data"));
    if (map.HasKey("firebase_token_uploaded"))
        pushTokenUploaded = map.GetValueAsBool("firebase_token_uploaded", pushTokenUploaded);
}

Brask::Ptr<Brask::Config> Profile::CreateConfig() const {
    Brask::Ptr<Brask::ConfigMapping> record(new Brask::ConfigMapping());
    record->Set("name", name);
    record->Set("avatar", avatar);
    record->Set("gender", (int)gender);
    record->Set("favourite_color", (int)favouriteColor);
    record->Set("is_right_handed", rightHanded ? "true" : "false");
    record->Set("chat_enabled", chatEnabled ? "true" : "false");
    record->Set("linked", linked);
    record->Set("linkAttempt", linkAttempt);
    record->Set("offlineMode", offlineMode);
    record->Set("useTime", (long long)useTime);
    if (onlineAccount)
        record->Add("online_account", onlineAccount->CreateDataConfig2().get());
    // Absent custom data is written as the word NONE, which KeptCustomData turns back into null on
    // loading.
    if (customData)
        record->Add("custom_data", customData.get());
    else
        record->Set("custom_data", "NONE");
    record->Set("firebase_token_uploaded", pushTokenUploaded);
    // The count lives in the object, so this second pointer shares ownership and the mapping
    // outlives the local one.
    return Brask::Ptr<Brask::Config>(record.get());
}

Brask::String Profile::GetProfileDirectory(const Brask::String& profileName) {
    // Encoding keeps a separator in the name from adding a folder level: "Al/Bo" gives
    // "profiles/Al%2FBo/".
    return "profiles/" + Brask::String::URLEncodeStatic(profileName.c_str(), "-_") + "/";
}

bool Profile::SaveToProfileDirectory() const {
    Brask::Ptr<Brask::Config> record = CreateConfig();
    const Brask::String path = GetProfileDirectory() + "profile";
    if (Brask::ConfigLoader::Save(record.get(), path.c_str(), ""))
        return true;
    Brask::ConsoleLog::Error("Profiles", "the profile record could not be saved; the older one is kept");
    return false;
}

bool Profile::LoadFromProfileDirectory() {
    // The path comes from the name held now, so the name must be set before the call; the loaded
    // record then overwrites it.
    const Brask::String path = GetProfileDirectory() + "profile";
    Brask::Ptr<Brask::Config> record =
        Brask::ConfigLoader::Load(path.c_str(), "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    if (!record)
        return false;
    LoadFromConfig(record.get());
    return true;
}

void Profile::UpdateWithLoginResponse(const Brask::LoginServer::LoginResult& result) {
    if (!onlineAccount)
        onlineAccount = Brask::OnlineAccount::CreateEmpty();
    // The account must take the reply first, because the profile then copies avatar, gender and
    // colour from it.
    onlineAccount->UpdateWithLoginResponse(result);
    avatar = onlineAccount->avatar;
    gender = onlineAccount->gender;
    SetFavouriteColor(onlineAccount->GetColor());
    if (linked)
        offlineMode = false;
}

void Profile::SetOfflineMode(bool offline) {
    offlineMode = offline;
    // Only going offline reaches the account; leaving offline mode does not put it back online.
    if (offline && onlineAccount)
        onlineAccount->onlineState = Brask::BraskOnlineState::OFFLINE;
}

void Profile::UpdateUseTime() { useTime = s3eTimerGetUTC(); }

Brask::ConfigMapping* Profile::CustomDataMapping(bool create) {
    // Creation happens only for null custom data, so an existing sequence or scalar is not
    // overwritten and yields null.
    if (!customData && create)
        customData = new Brask::ConfigMapping();
    return customData && customData->IsMap() ? &customData->AsMapping() : nullptr;
}

Brask::Ptr<Brask::Config> Profile::GetCustomDataItem(const char* key) const {
    if (!customData || !customData->IsMap())
        return nullptr;
    return customData->AsMapping().GetValue(key);
}

long long Profile::GetCustomDataInt(const char* key, long long missing) const {
    Brask::Ptr<Brask::Config> item = GetCustomDataItem(key);
    // An item that exists but is a mapping or sequence also gives the caller's default.
    return item && item->IsScalar() ? item->AsLLInt() : missing;
}

bool Profile::GetCustomDataBool(const char* key, bool missing) const {
    Brask::Ptr<Brask::Config> item = GetCustomDataItem(key);
    return item && item->IsScalar() ? item->AsBool() : missing;
}

bool Profile::RatedAlready() const {
    // "want_rate_later" is not counted, so a player who postponed is still reported as not having
    // rated.
    return GetCustomDataBool("has_rated", false) || GetCustomDataBool("do_not_want_rate", false);
}

Brask::Ptr<Brask::Config> Profile::GetOnlineAccountCustomData() const {
    if (!onlineAccount)
        return Brask::Ptr<Brask::Config>(new Brask::ConfigMapping());
    return onlineAccount->GetCustomData();
}

Brask::Ptr<Brask::Config> Profile::GetOnlineAccountCustomData(const Brask::String& key) const {
    Brask::Config* data = onlineAccount ? onlineAccount->GetCustomData() : nullptr;
    return data && data->IsMap() ? data->AsMapping().GetValue(key.c_str()) : nullptr;
}

void Profile::UpdateOnlineAccountCustomData(const Brask::String& key, Brask::Config* value) {
    if (!onlineAccount)
        return;
    // A copy of the mapping: the old one may be shared with a login reply.
    Brask::Config* data = onlineAccount->GetCustomData();
    Brask::Ptr<Brask::ConfigMapping> updated(data && data->IsMap() ? new Brask::ConfigMapping(data->AsMapping())
                                                                   : new Brask::ConfigMapping());
    updated->Remove(key.c_str());
    updated->Add(key.c_str(), value);
    // The account switches to the finished copy, so holders of the old mapping do not see the
    // change.
    onlineAccount->SetCustomData(updated.get());
}

bool Profile::SendOnlineAccountCustomData(const Brask::String& key, Brask::Config* value) const {
    UserDataUpdateMsg message;
    message.key = key;
    message.custom = value;
    return SendUserDataUpdate(message);
}

bool Profile::UpdateAndSendOnlineAccountCustomData(const Brask::String& key, Brask::Config* value) {
    // The local change stays even when sending fails, and sending is tried even without an
    // account.
    UpdateOnlineAccountCustomData(key, value);
    return SendOnlineAccountCustomData(key, value);
}

bool Profile::SendUserDataUpdate(UserDataUpdateMsg& message) {
    Game* game = GetQORGame();
    return game && game->SendMessageObject(message, nullptr, true);
}

void Profile::SetRatingMark(const char* key) {
    // The mark is set first so that the save includes it; without a game or store it stays in
    // memory only.
    SetCustomDataItem(key, true);
    if (Game* game = GetQORGame(); game && game->GetProfiles())
        game->GetProfiles()->SaveProfilesToMemory();
}

} // namespace QOR
