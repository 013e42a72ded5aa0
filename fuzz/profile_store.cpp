// The profile store: the input is the profiles file or one profile record.
// Byte 0 chooses the form of the rest (bits 0-1) and, with bit 2, that the
// rest is one profile record, stored as the only profile of a profiles file:
//   0  YAML text, stored as the ".v2" file
//   1  the older uncompressed binary file, converted by the store first
//   2  the ".v2" file's own bytes (a record: that form decoded)
//   3  the zlib binary form, stored as the ".v2" file
// The store is read as the game reads it at start-up; each profile is made
// active and asked what the menus ask (the tutorial and challenge seats made
// from it, the rating prompt, the counts), then changed. The store saved and
// read back holds the same records.
#include "FuzzSupport.h"

#include "BraskConfigLoader.h"
#include "VURNConfigPlayer.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNSessionConfig.h"
#include "VURNTutorialConfig.h"

namespace {

const char* const kStoreFile = "profiles/profiles_config";
constexpr size_t kMaxInput = 1 << 16;

enum Form { FORM_YAML = 0, FORM_OLDER = 1, FORM_V2 = 2, FORM_ZLIB = 3 };
constexpr uint8_t kRecordBit = 4;

const char* const kStore = R"(activeProfile: Eva
firebaseToken: abc
firebaseTokenTimestampV2: 1700000000000
firebaseLanguage: EN
profiles:
  - {name: Eva, avatar: female3, gender: 1, favourite_color: 4, is_right_handed: 'false', chat_enabled: 'true',
     useTime: 1700000000000, custom_data: {games_won: 3, games_lost: 1, rate_days_limit: 2,
     rate_attempt_limit: 2, rate_attempt_timestamp: 1600000000000}, firebase_token_uploaded: true,
     turn_replay_ai: 4, turn_notif: 1, last_colonisation_digital: true, scenario_type: 2}
  - {name: bob_2, gender: 0, favourite_color: 2, linked: true, offlineMode: true,
     online_account: {login: bob, userId: 42}, custom_data: NONE}
)";
const char* const kRecord = "{name: Kim, gender: 2, favourite_color: 11, custom_data: {has_rated: true}}";

std::string Binary(const Brask::Config& tree, Brask::Config::Compression mode) {
    Brask::String out;
    if (!tree.SaveAsBinaryString(out, mode))
        return std::string();
    return std::string(out.c_str(), (size_t)out.getLength());
}

std::string Yaml(const Brask::Config& tree) {
    Brask::String out;
    return tree.SaveAsYamlString(out) ? std::string(out.c_str(), (size_t)out.getLength()) : std::string();
}

// A store or record from our own writers, in every form.
void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    Brask::Config::Init2F();
    struct Source {
        const char* name;
        const char* yaml;
        uint8_t record;
    } const sources[] = {{"store", kStore, 0}, {"record", kRecord, kRecordBit}};
    for (const Source& source : sources) {
        Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(Brask::String(source.yaml));
        fuzz::Check(tree.get() != nullptr, "a seed does not read");
        const std::string forms[] = {Yaml(*tree), Binary(*tree, Brask::Config::COMPRESSION_NONE),
                                     Binary(*tree, Brask::Config::COMPRESSION_ZLIB_TWOFISH),
                                     Binary(*tree, Brask::Config::COMPRESSION_ZLIB)};
        for (uint8_t form = 0; form < 4; ++form)
            fuzz::WriteSeed(folder, std::string(source.name) + "-" + std::to_string(form),
                            std::string(1, char(form | source.record)) + forms[form]);
    }
}

Brask::Ptr<Brask::Config> Decode(uint8_t form, const Brask::String& bytes) {
    switch (form) {
    case FORM_YAML: return Brask::Config::LoadFromYamlString(bytes);
    case FORM_OLDER: return Brask::Config::LoadFromBinaryString(bytes, Brask::Config::COMPRESSION_NONE);
    case FORM_V2: return Brask::Config::LoadFromBinaryString(bytes, Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    default: return Brask::Config::LoadFromBinaryString(bytes, Brask::Config::COMPRESSION_ZLIB);
    }
}

// Puts the input where the store looks for its file; false when there is
// nothing to read.
bool WriteStoreFile(uint8_t choice, const uint8_t* data, size_t size) {
    const uint8_t form = choice & 3;
    if (!(choice & kRecordBit) && (form == FORM_OLDER || form == FORM_V2)) {
        const std::string file = std::string("ram/") + kStoreFile + (form == FORM_V2 ? ".v2" : "");
        fuzz::WriteDriveFile(file, data, size);
        return true;
    }
    Brask::Ptr<Brask::Config> tree = Decode(form, Brask::String(reinterpret_cast<const char*>(data), int(size)));
    if (!tree)
        return false;
    if (choice & kRecordBit) {
        Brask::Ptr<Brask::ConfigMapping> store(new Brask::ConfigMapping());
        Brask::Ptr<Brask::ConfigSequence> records(new Brask::ConfigSequence());
        records->Add(tree.get());
        store->Add("profiles", records.get());
        tree = store.get();
    }
    s3eFileMakeDirectory("profiles");
    if (form == FORM_OLDER)
        return tree->SaveAsFile(kStoreFile, Brask::Config::COMPRESSION_NONE);
    return Brask::ConfigLoader::Save(tree.get(), kStoreFile, "");
}

// What the menus ask of the active profile, and the seats made from it.
void AskAsTheMenusDo(VURN::Profiles& store, VURN::Profile& profile) {
    store.GetSortedProfiles();
    store.GetActiveProfilePosition();
    store.IsNameTaken(profile.name, &profile);
    profile.GetProfileDirectory();
    profile.RatedAlready();
    profile.GetGamesWon();
    profile.GetGamesLost();
    profile.IsGraphsShown();
    profile.IsReplayShown();
    VURN::Profile::GetTurnReplaySpeedAsString(profile.turnReplaySpeedAI);
    VURN::Profile::GetTTurnNotifAsString(profile.turnNotif);
    Brask::Ptr<VURN::SessionConfig> tutorial =
        VURN::NewTutorialConfig(profile.name, profile.gender, profile.avatar, profile.favouriteColor);
    fuzz::Check(tutorial->configPlayers.size() == 1, "the tutorial seats the profile's player");
    // The challenge screen seats the player the same way, beside the scenario's seats.
    Brask::Ptr<VURN::SessionConfig> challenge(new VURN::SessionConfig());
    challenge->SetPlayersColorOther(profile.favouriteColor);
    challenge->AddConfigPlayer(profile.name, false, tutorial->configPlayers[0]->gender, profile.avatar,
                               profile.favouriteColor, true, false, false, false, false, 1, challenge->playerFlags);
    profile.LogEndGame(true);
    profile.ShouldAskForRating();
    profile.GetCustomDataInt("rate_attempt_timestamp", 0);
}

// A profile's record as written, without the use time that activating stamps.
std::string Written(const QOR::Profile& profile) {
    Brask::Ptr<Brask::Config> record = profile.CreateConfig();
    record->AsMapping().Remove("useTime");
    return fuzz::BinaryOf(*record);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    Brask::Config::Init2F();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > kMaxInput)
        return 0;
    std::error_code ignored;
    std::filesystem::remove_all(fuzz::Drives() / "ram" / "profiles", ignored);
    if (!WriteStoreFile(data[0], data + 1, size - 1))
        return 0;

    Brask::Ptr<VURN::Profiles> store(new VURN::Profiles());
    store->LoadProfilesFromMemory();
    for (int i = 0; Brask::Ptr<QOR::Profile> each = store->GetProfileOn(i); ++i) {
        fuzz::Check(each->Is(VURN::Profile_ClassName), "the game's store makes game profiles");
        store->SetActiveProfile(i);
        AskAsTheMenusDo(*store, static_cast<VURN::Profile&>(*each));
        static_cast<VURN::Profile&>(*each).SetTurnNotif(VURN::Profile::TN_DECENT);
        each->SetCustomDataItem("graphsShown", true);
    }
    if (!store->SaveProfilesToMemory())
        return 0;

    Brask::Ptr<VURN::Profiles> again(new VURN::Profiles());
    again->LoadProfilesFromMemory();
    fuzz::Check(again->GetProfilesCount() == store->GetProfilesCount(), "a saved store reads back with every profile");
    for (int i = 0; Brask::Ptr<QOR::Profile> each = store->GetProfileOn(i); ++i) {
        Brask::Ptr<QOR::Profile> read = again->GetProfile(each->name);
        fuzz::Check(read.get() != nullptr, "a saved profile reads back under its name");
        fuzz::Check(Written(*read) == Written(*each), "a saved profile reads back with the same record");
    }
    return 0;
}
