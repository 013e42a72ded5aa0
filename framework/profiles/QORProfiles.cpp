#include "QORProfiles.h"

#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"

namespace QOR {

void Profile::LoadFromConfig(Brask::Config* record) {
    if (!record || !record->IsMap())
        return;
    const Brask::ConfigMapping& map = record->AsMapping();
    name = map.GetValueAsString("name", "");
    gender = map.GetValueAsInt("gender", 0);
    chatEnabled = map.HasScalar("chat_enabled") ? map.GetValueAsBool("chat_enabled", true) : true;
    if (map.HasMap("online_account"))
        linked = map.GetValueAsBool("linked", false);
    directory = "profiles/" + Brask::String::URLEncodeStatic(name.c_str(), "-_") + "/";
}

Brask::Ptr<Profile> Profiles::GetProfile(const Brask::String& name) const {
    auto found = profiles.find(name);
    return found != profiles.end() ? found->second : nullptr;
}

void Profiles::LoadProfilesFromMemory() {
    Brask::Ptr<Brask::Config> tree =
        Brask::ConfigLoader::Load(profilesFile.c_str(), "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    if (!tree || !tree->IsMap()) {
        Brask::ConsoleLog::Error("Profiles", "the profiles file cannot be read; it is left as it is");
        return;
    }
    const Brask::ConfigMapping& map = tree->AsMapping();
    if (map.HasSeq("profiles")) {
        for (const Brask::Ptr<Brask::Config>& item : map.GetValueAsSeq("profiles")) {
            Brask::Ptr<Profile> profile = CreateEmptyProfileObject();
            profile->LoadFromConfig(item.get());
            profiles[profile->name] = profile;
        }
    }
    if (profiles.empty())
        return;
    if (map.HasScalar("activeProfile"))
        activeProfile = GetProfile(map.GetValueAsString("activeProfile", ""));
    else
        activeProfile = profiles.begin()->second;
}

} // namespace QOR
