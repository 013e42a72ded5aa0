// The language downloader's list: the first byte chooses the source. 'F':
// the rest is a tree in the binary form, saved as the device's list and read
// at start-up. Otherwise the rest is the server's list as JSON, taken twice
// (the second time as an update of the first), with each pack's flags
// saved. The list a new downloader reads back at start-up must equal the
// list saved, and nothing may be written outside ram://.
#include "FuzzSupport.h"

#include "BraskConfigLoader.h"
#include "QORLanguageDownloader.h"

#include <set>

namespace {

// One pack of every kind the list holds: texts, translators, fonts, flags.
void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    const char* list =
        R"([{"id": "DE", "name": "Deutsch", "timestamp": 5, "url": "https://example.org/de.zip",)"
        R"( "disclaimer": "d", "madeBy": "m", "joinUs": "j", "download": "Laden", "update": "u",)"
        R"( "downloading": "l", "retry": "r", "downloadFailed": "f", "cancel": "c",)"
        R"( "translators": ["Ann", "Bo"], "fonts": [["DejaVuSans.ttf", 1], ["wqy.ttc", 2]],)"
        R"( "flagData": "https://example.org/de.png", "flagDataHL": "https://example.org/de_hl.png",)"
        R"( "flipFlag": true},)"
        R"( {"id": "x_y-1", "name": "X", "timestamp": 1, "url": "http://plain.example.org/x.zip"},)"
        R"( {"id": "../up", "name": "refused"}, {"id": "DE", "name": "twice", "timestamp": 9}])";
    fuzz::WriteSeed(folder, "server-list", std::string("J") + list);
    Brask::Ptr<Brask::Config> saved = Brask::Config::LoadFromJsonString(list);
    fuzz::Check(saved.get() != nullptr, "the seed list does not load");
    fuzz::WriteSeed(folder, "saved-list", "F" + fuzz::BinaryOf(*saved));
}

// The list as a downloader holds it, in the binary form of the saved file.
std::string ListOf(const QOR::LanguageDownloader& downloader) {
    Brask::Ptr<Brask::ConfigSequence> list(new Brask::ConfigSequence());
    for (const Brask::Ptr<QOR::DownloadedLanguage>& language : downloader.GetLanguages())
        list->Add(language->GetAsConfig().get());
    return fuzz::BinaryOf(*list);
}

void CheckIds(const QOR::LanguageDownloader& downloader) {
    std::set<std::string> ids;
    for (const Brask::Ptr<QOR::DownloadedLanguage>& language : downloader.GetLanguages()) {
        fuzz::Check(QOR::LanguageDownloader::IsValidId(language->id), "a pack with an id that is no file name");
        fuzz::Check(ids.insert(language->id.c_str()).second, "two packs with one id");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    Brask::Config::Init2F();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 16))
        return 0;
    const char* rest = reinterpret_cast<const char*>(data) + 1;
    std::string saved;
    if (data[0] == 'F') {
        Brask::Ptr<Brask::Config> tree =
            Brask::Config::LoadFromBinaryString(Brask::String(rest, (int)(size - 1)), Brask::Config::COMPRESSION_NONE);
        if (!tree || !Brask::ConfigLoader::Save(tree.get(), QOR::LanguageDownloader::SAVED_LIST, "yaml"))
            return 0;
        Brask::Ptr<QOR::LanguageDownloader> first(new QOR::LanguageDownloader());
        CheckIds(*first);
        saved = ListOf(*first);
    } else {
        Brask::Ptr<Brask::Config> list = Brask::Config::LoadFromJsonString(rest, (int)(size - 1));
        if (!list || !list->IsSeq())
            return 0;
        Brask::Ptr<QOR::LanguageDownloader> first(new QOR::LanguageDownloader());
        first->ProcessLangList(list->AsSequence(), false);
        first->ProcessLangList(list->AsSequence(), false);
        CheckIds(*first);
        for (const Brask::Ptr<QOR::DownloadedLanguage>& language : first->GetLanguages()) {
            first->SaveFlag(language.get(), "flag", false);
            first->SaveFlag(language.get(), "flag", true);
        }
        first->SaveListAsConf();
        saved = ListOf(*first);
    }
    Brask::Ptr<QOR::LanguageDownloader> again(new QOR::LanguageDownloader());
    fuzz::Check(ListOf(*again) == saved, "the list read back at start-up differs from the list saved");
    fuzz::CheckFilesInRam();
    return 0;
}
