#pragma once
// The languages the application offers, read from the engine configuration
// under "languages". A language can be hidden, or become available only
// from a given moment (announced as coming soon before that).
#include "BraskConfig.h"
#include "BraskString.h"

#include <unordered_map>
#include <vector>

namespace Brask {

class AppLanguage {
public:
    bool Import(Ptr<Config> node);
    // Seconds since 1970 of `text` read in `format` as UTC (negative before
    // 1970); 0 for an empty text. A text that does not match the format
    // gives the time of the fields read before the mismatch, the others 0.
    long ParseAvailableAtTime(const String& text, const char* format) const;
    bool IsAvailable() const;
    String GetTranslateComingSoonText() const { return comingSoon; }

    long long availableAt = 0;
    bool hidden = false;
    String code;
    String name;
    String comingSoon;
};

class AppLanguages {
public:
    void Import(const Ptr<Config>& sequence);
    std::vector<AppLanguage> GetAllLanguagesSorted() const;
    bool IsLanguageAvailable(const String& code) const;
    const std::unordered_map<String, AppLanguage>& GetLanguages() const { return languages; }

private:
    std::unordered_map<String, AppLanguage> languages;
};

// Language codes the online services name games by.
extern const char* const BRASK_LANGUAGE_CS;
extern const char* const BRASK_LANGUAGE_EN;
extern const char* const BRASK_LANGUAGE_DE;
extern const char* const BRASK_LANGUAGE_FR;
extern const char* const BRASK_LANGUAGE_AR;
extern const char* const BRASK_LANGUAGE_ES;
extern const char* const BRASK_LANGUAGE_PT;
extern const char* const BRASK_LANGUAGE_PL;
extern const char* const BRASK_LANGUAGE_IT;

} // namespace Brask
