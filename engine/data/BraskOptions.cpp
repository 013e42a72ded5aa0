/*
 * Loads one settings mapping, answers typed lookups from it with a default per key, and writes it
 * back. Load never leaves the mapping null, which the accessors rely on when they use it
 * unchecked. Setters change memory; those with a save flag then go through saveIf to the path the
 * last Load recorded.
 */
#include "BraskOptions.h"

#include "BraskConfigLoader.h"


namespace Brask {

const char* const BRASK_DEFAULT_LANGUAGE = "EN";

// The result of Load is dropped on purpose of use: with no readable file the mapping is empty and
// each getter answers its default.
Options::Options(const char* path) : values(new ConfigMapping()), defaultLanguage(BRASK_DEFAULT_LANGUAGE) { Load(path); }

bool Options::Load(const char* name) {
    // Recorded before anything is read, so a later Save without a target has a name even if this
    // load fails.
    path = name;
    Ptr<Config> loaded = ConfigLoader::Load(name, "yaml", Config::COMPRESSION_ZLIB_TWOFISH);
    // Tried just when the first form gave nothing. A first file that loads but is not a mapping
    // does not lead here; it ends in the empty mapping below.
    if (!loaded)
        loaded = Config::LoadFromFile(String::Format("%s.yaml", name ? name : "").c_str(), Config::COMPRESSION_NONE);
    if (loaded && loaded->IsMap()) {
        // The IsMap test makes the cast valid, and the new Ptr takes its own reference before the
        // local one goes.
        values = Ptr<ConfigMapping>(static_cast<ConfigMapping*>(loaded.get()));
        return true;
    }
    // A failed load also discards the settings held before it.
    values = Ptr<ConfigMapping>(new ConfigMapping());
    return false;
}

bool Options::Save(const char* target) {
    // Null means the recorded path, but an empty target is not replaced by it and gives false.
    // Saving elsewhere leaves the recorded path as it was.
    const char* name = target ? target : path.c_str();
    if (!name || !*name)
        return false;
    return ConfigLoader::Save(values.get(), name, "yaml");
}

// The stored node answers through its own conversion whatever its kind (a
// mapping or a sequence as 0, false or the empty text); only a missing key
// gives the default.
int Options::GetInt(const char* key, int d) const { Ptr<Config> node = values->GetValue(key); return node ? node->AsInt() : d; }
long long Options::GetLInt(const char* key, long long d) const { Ptr<Config> node = values->GetValue(key); return node ? node->AsLLInt() : d; }
float Options::GetFloat(const char* key, float d) const { Ptr<Config> node = values->GetValue(key); return node ? node->AsFloat() : d; }
bool Options::GetBool(const char* key, bool d) const { Ptr<Config> node = values->GetValue(key); return node ? node->AsBool() : d; }
String Options::GetString(const char* key, const char* d) const { Ptr<Config> node = values->GetValue(key); return node ? node->AsString() : String(d); }

float Options::GetSoundVolume() const { return GetFloat("sounds", 0.5f); }
bool Options::SetSoundVolume(float volume, bool save) { SetFloat("sounds", volume); return saveIf(save); }
float Options::GetMusicVolume() const { return GetFloat("music", 0.5f); }
bool Options::SetMusicVolume(float volume, bool save) { SetFloat("music", volume); return saveIf(save); }
int Options::GetFPS() const { return GetInt("fps", 60); }
void Options::SetFPS(int fps) { SetInt("fps", fps); }
// A missing key counts as right-handed, while any stored text other than "right" counts as
// left-handed.
bool Options::IsRightHanded() const { return GetString("hand", "right") == "right"; }
bool Options::SetRightHanded(bool right, bool save) { SetString("hand", right ? "right" : "left"); return saveIf(save); }
String Options::GetLanguage() const { return GetString("language", defaultLanguage.c_str()); }
bool Options::SetLanguage(String code, bool save) { values->Set("language", code); return saveIf(save); }
// Tells a chosen language from the default: GetLanguage answers "EN" both for a missing key and
// after SetLanguage("EN"), but this is true just for the second.
bool Options::IsLanguageSet() const { return HasItem("language"); }

std::set<String> Options::GetFilesToDownload() const {
    std::set<String> files;
    for (const Ptr<Config>& item : values->GetValueAsSeq("dow_files"))
        if (item)
            files.insert(item->AsString());
    return files;
}

// With merge, the result is the union: {a, b} over a stored {b, c} gives {a, b, c}. The sequence
// is rebuilt from a set, so names are written sorted and once each.
void Options::SetFilesToDownload(const std::set<String>& files, bool merge) {
    std::set<String> list = files;
    if (merge) {
        std::set<String> current = GetFilesToDownload();
        list.insert(current.begin(), current.end());
    }
    Ptr<ConfigSequence> sequence(new ConfigSequence());
    for (const String& file : list)
        sequence->AddScalar(file);
    values->Add("dow_files", sequence.get());
}

void Options::RemoveFileToDownload(const String& file) {
    std::set<String> list = GetFilesToDownload();
    list.erase(file);
    // Merging must be off, or the stored list would bring the erased name back. The change is in
    // memory until Save.
    SetFilesToDownload(list, false);
}

} // namespace Brask
