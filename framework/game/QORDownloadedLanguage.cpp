/*
 * Converts a language pack's description between a configuration mapping and the object's fields,
 * and merges later descriptions into it. One table pairs the text keys with their fields, so
 * reading, merging and writing go through the same list. The constructor takes everything from the
 * mapping, download state included, while a merge leaves the id and the downloaded flag alone and
 * uses the timestamp to decide how much to accept. The mapping that is written uses the keys the
 * constructor reads, so a saved pack can be restored.
 */
#include "QORDownloadedLanguage.h"

namespace QOR {

namespace {

// The texts the language screens show for a pack, in its own language.
struct TextKey {
    const char* key;
    // A pointer to a member: applied to a pack with ->*, it picks the string this key fills.
    Brask::String DownloadedLanguage::*field;
};
// A new text needs its field in the class and one row here; the constructor, ReadTexts and
// GetAsConfig then handle it.
const TextKey kTexts[] = {
    {"disclaimer", &DownloadedLanguage::disclaimer}, {"madeBy", &DownloadedLanguage::madeBy},
    {"joinUs", &DownloadedLanguage::joinUs},         {"download", &DownloadedLanguage::download},
    {"update", &DownloadedLanguage::update},         {"downloading", &DownloadedLanguage::downloading},
    {"retry", &DownloadedLanguage::retry},           {"downloadFailed", &DownloadedLanguage::downloadFailed},
    {"cancel", &DownloadedLanguage::cancel},
};

// A missing node or one that is not a sequence gives a new empty sequence, so the result is never
// null.
Brask::Ptr<Brask::ConfigSequence> CopySequence(const Brask::Ptr<Brask::Config>& node) {
    if (!node || !node->IsSeq())
        return Brask::Ptr<Brask::ConfigSequence>(new Brask::ConfigSequence());
    return Brask::Ptr<Brask::ConfigSequence>(new Brask::ConfigSequence(static_cast<const Brask::ConfigSequence&>(*node)));
}

} // namespace

DownloadedLanguage::DownloadedLanguage(const Brask::ConfigMapping& description) {
    id = description.GetValueAsString("id", "");
    name = description.GetValueAsString("name", "");
    // A description without a timestamp counts as 0, so any later one with a positive timestamp is
    // newer.
    timestamp = description.GetValueAsLLInt("timestamp", 0);
    url = description.GetValueAsString("url", "");
    for (const TextKey& text : kTexts)
        this->*text.field = description.GetValueAsString(text.key, "");
    ReadTranslators(description);
    ReadFonts(description);
    flagUrl = description.GetValueAsString("flagData", "");
    flagHLUrl = description.GetValueAsString("flagDataHL", "");
    flagDownloaded = description.GetValueAsBool("flagDownloaded", false);
    flagHLDownloaded = description.GetValueAsBool("flagHLDownloaded", false);
    flipFlag = description.GetValueAsBool("flipFlag", false);
    downloaded = description.GetValueAsBool("downloaded", false);
    updateAvailable = description.GetValueAsBool("updated", false);
}

// Unlike the constructor, falls back on the present text, so a key left out of the description
// does not blank it.
void DownloadedLanguage::ReadTexts(const Brask::ConfigMapping& description) {
    for (const TextKey& text : kTexts)
        this->*text.field = description.GetValueAsString(text.key, (this->*text.field).c_str());
}

// Replaces the whole list and skips entries that are not scalars; without a sequence the list ends
// up empty.
void DownloadedLanguage::ReadTranslators(const Brask::ConfigMapping& description) {
    translators.clear();
    if (Brask::Ptr<Brask::Config> names = description.GetValue("translators"); names && names->IsSeq())
        for (const Brask::Ptr<Brask::Config>& entry : names->AsSequence().GetItems())
            if (entry && entry->IsScalar())
                translators.push_back(entry->AsString());
}

void DownloadedLanguage::ReadFonts(const Brask::ConfigMapping& description) {
    fonts = CopySequence(description.GetValue("fonts"));
}

void DownloadedLanguage::UpdateWith(const Brask::ConfigMapping& description) {
    ReadTexts(description);
    const long long newer = description.GetValueAsLLInt("timestamp", 0);
    // An equal timestamp is not newer: with 5 stored, a description with 5 changes the texts only,
    // one with 6 goes on.
    if (newer <= timestamp)
        return;
    // Only a pack already downloaded can be out of date; one not yet fetched simply gets the new
    // url.
    if (downloaded)
        updateAvailable = true;
    timestamp = newer;
    name = description.GetValueAsString("name", name.c_str());
    url = description.GetValueAsString("url", url.c_str());
    // An absent or empty list keeps the known translators, which ReadTranslators alone would
    // clear.
    if (Brask::Ptr<Brask::Config> names = description.GetValue("translators");
        names && names->IsSeq() && names->GetSize() > 0)
        ReadTranslators(description);
    // The fonts have no such fallback: a newer description without them leaves an empty sequence.
    ReadFonts(description);
    const Brask::String flag = description.GetValueAsString("flagData", "");
    // A changed address makes the fetched flag stale, so its mark is cleared; an unchanged one
    // keeps it. The second flag is treated the same way.
    if (flag != flagUrl) {
        flagUrl = flag;
        flagDownloaded = false;
    }
    const Brask::String flagHL = description.GetValueAsString("flagDataHL", "");
    if (flagHL != flagHLUrl) {
        flagHLUrl = flagHL;
        flagHLDownloaded = false;
    }
    flipFlag = description.GetValueAsBool("flipFlag", false);
}

Brask::Ptr<Brask::ConfigMapping> DownloadedLanguage::GetAsConfig() const {
    Brask::Ptr<Brask::ConfigMapping> out(new Brask::ConfigMapping());
    out->Set("name", name.c_str());
    out->Set("timestamp", timestamp);
    out->Set("url", url.c_str());
    out->Set("id", id.c_str());
    for (const TextKey& text : kTexts)
        out->Set(text.key, (this->*text.field).c_str());
    Brask::Ptr<Brask::ConfigSequence> names(new Brask::ConfigSequence());
    for (const Brask::String& translator : translators)
        names->AddScalar(translator.c_str());
    out->Add("translators", names.get());
    // A copy is added, so the mapping does not hold the pack's own sequence object.
    out->Add("fonts", CopySequence(Brask::Ptr<Brask::Config>(fonts.get())).get());
    out->Set("flipFlag", flipFlag);
    out->Set("downloaded", downloaded);
    out->Set("flagData", flagUrl.c_str());
    out->Set("flagDataHL", flagHLUrl.c_str());
    out->Set("flagDownloaded", flagDownloaded);
    out->Set("flagHLDownloaded", flagHLDownloaded);
    // The field and its key have different names; the constructor reads "updated" too.
    out->Set("updated", updateAvailable);
    return out;
}

} // namespace QOR
