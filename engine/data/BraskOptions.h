/*
 * Declares a reference-counted settings object in two layers: named settings such as volume or
 * language, and generic accessors keyed by string. Both work on the same mapping, so a generic
 * call with a named setting's key sees the same value. Changes reach the disk through Save, called
 * directly or by a true save flag.
 */
#pragma once
// The user's settings of the whole application: one mapping stored as
// "<path>.v2" (binary form, mode 3); "<path>.yaml" is read only when no
// readable ".v2" file exists.
#include "BraskConfig.h"

#include <set>

namespace Brask {

// A const pointer at namespace scope has internal linkage by default; extern lets other sources
// link to the single definition.
extern const char* const BRASK_DEFAULT_LANGUAGE;

class Options : public RefCount {
public:
    explicit Options(const char* path);
    ~Options() override = default;

    bool Load(const char* path);
    // False when nothing could be written (no path, or the save failed).
    bool Save(const char* path = nullptr);

    float GetSoundVolume() const;
    bool SetSoundVolume(float volume, bool save);
    float GetMusicVolume() const;
    bool SetMusicVolume(float volume, bool save);
    int GetFPS() const;
    // Has no save flag, so a new rate is lost unless Save follows.
    void SetFPS(int fps);
    bool IsRightHanded() const;
    bool SetRightHanded(bool right, bool save);
    String GetLanguage() const;
    bool SetLanguage(String code, bool save);
    bool IsLanguageSet() const;
    std::set<String> GetFilesToDownload() const;
    void SetFilesToDownload(const std::set<String>& files, bool merge);
    void RemoveFileToDownload(const String& file);

    int GetInt(const char* key, int defaultValue) const;
    long long GetLInt(const char* key, long long defaultValue) const;
    float GetFloat(const char* key, float defaultValue) const;
    bool GetBool(const char* key, bool defaultValue) const;
    String GetString(const char* key, const char* defaultValue) const;
    void SetInt(const char* key, int value) { values->Set(key, value); }
    void SetLInt(const char* key, long long value) { values->Set(key, value); }
    void SetFloat(const char* key, float value) { values->Set(key, value); }
    void SetBool(const char* key, bool value) { values->Set(key, value); }
    void SetString(const char* key, const char* value) { values->Set(key, value); }
    bool HasItem(const char* key) const { return values->HasKey(key); }

    // The reference follows a later Load to the new mapping, while a copied Ptr keeps the old one.
    const Ptr<ConfigMapping>& GetValues() const { return values; }
    const String& GetPath() const { return path; }

private:
    // True without saving means that no write was asked for, not that one succeeded.
    bool saveIf(bool save) { return save ? Save(nullptr) : true; }

    String path;
    // Never null once constructed; the inline accessors use it unchecked.
    Ptr<ConfigMapping> values;
    String defaultLanguage;
};

} // namespace Brask
