/*
 * Turns configuration entries into a table of languages keyed by code and answers which of them
 * can be offered now. Import fills the table from a sequence; the sorted list and the availability
 * query then read it. Availability is not stored but compared with the clock when asked, so a
 * language can become available while the application runs.
 */
#include "BraskAppLanguages.h"

#include "s3eDebug.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace Brask {

const char* const BRASK_LANGUAGE_CS = "CS";
const char* const BRASK_LANGUAGE_EN = "EN";
const char* const BRASK_LANGUAGE_DE = "DE";
const char* const BRASK_LANGUAGE_FR = "FR";
const char* const BRASK_LANGUAGE_AR = "AR";
const char* const BRASK_LANGUAGE_ES = "ES";
const char* const BRASK_LANGUAGE_PT = "PT";
const char* const BRASK_LANGUAGE_PL = "PL";
const char* const BRASK_LANGUAGE_IT = "IT";

// The day comes first: "01/02/1970 00:00:10" is 1 February and gives 31 * 86400 + 10 = 2678410.
static const char* const kAvailableAtFormat = "%d/%m/%Y %H:%M:%S";

bool AppLanguage::Import(Ptr<Config> node) {
    if (!node || !node->IsMap())
        return false;
    // Both keys are checked before a field is written, so a refused node leaves the language as it
    // was.
    if (!node->HasKey("code") || !node->HasKey("name"))
        return false;
    const ConfigMapping& mapping = node->AsMapping();
    code = mapping.GetValueAsString("code", "");
    name = mapping.GetValueAsString("name", "");
    hidden = mapping.GetValueAsBool("hidden", false);
    // Without the key the text is empty and the time 0, which makes the language available at
    // once.
    availableAt = ParseAvailableAtTime(mapping.GetValueAsString("available_at", ""), kAvailableAtFormat);
    comingSoon = mapping.GetValueAsString("coming_soon", "");
    return true;
}

long AppLanguage::ParseAvailableAtTime(const String& text, const char* format) const {
    if (text.getLength() == 0)
        return 0;
    // Fields that a mismatch leaves unread stay zero: a text that is no
    // date at all lies on the last day of 1899, long past.
    std::tm broken{};
    std::istringstream stream(std::string(text.c_str(), (size_t)text.getLength()));
    stream >> std::get_time(&broken, format);
    // The text is UTC whatever the device's time zone.
    return (long)timegm(&broken);
}

bool AppLanguage::IsAvailable() const { return (long long)std::time(nullptr) >= availableAt; }

void AppLanguages::Import(const Ptr<Config>& sequence) {
    if (!sequence || !sequence->IsSeq())
        return;
    for (const Ptr<Config>& item : sequence->AsSeq()) {
        AppLanguage language;
        if (!language.Import(item))
            continue;
        // A code that occurs again replaces the earlier entry, also one from a previous Import.
        languages[language.code] = language;
    }
}

std::vector<AppLanguage> AppLanguages::GetAllLanguagesSorted() const {
    std::vector<AppLanguage> all;
    all.reserve(languages.size());
    for (const auto& [code, language] : languages)
        all.push_back(language);
    // Available languages come first, then codes in byte order: with AR still to come, CS and EN
    // precede it. Hidden ones are included.
    std::sort(all.begin(), all.end(), [](const AppLanguage& a, const AppLanguage& b) {
        bool availableA = a.IsAvailable(), availableB = b.IsAvailable();
        if (availableA != availableB)
            return availableA;
        return std::strcmp(a.code.c_str(), b.code.c_str()) < 0;
    });
    return all;
}

bool AppLanguages::IsLanguageAvailable(const String& code) const {
    auto it = languages.find(code);
    return it != languages.end() && it->second.IsAvailable();
}

} // namespace Brask
