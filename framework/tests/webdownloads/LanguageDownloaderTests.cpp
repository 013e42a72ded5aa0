// Language packs against the test server's language list and files: what
// the list request sends, which entries are kept, flags, one download per
// pack, what an installed pack may write, refused packs, and the switch to
// English when the list drops the current language.
#include "BraskConfigLoader.h"
#include "BraskFile.h"
#include "BraskUtils.h"
#include "BraskUtilsData.h"
#include "BraskZip.h"
#include "QORLanguageDownloader.h"
#include "WebTestSupport.h"

using QOR::LanguageDownloader;
using namespace WebTest;

namespace {

// Logs each event under its class name; the two pack events also get a blank and the pack's id.
// Count compares whole strings, so "LangDownloadedEvent DE" finds that pack's event, while
// "LangDownloadedEvent" alone would find none.
struct EventLog : Brask::DataListener {
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        std::string name = event->GetQORClassName();
        // The cast to the concrete event is valid only once Is has matched the class name.
        if (event->Is("LangDownloadedEvent"))
            name += " " + std::string(static_cast<QOR::LangDownloadedEvent*>(event.get())->id.c_str());
        if (event->Is("LangDownloadError"))
            name += " " + std::string(static_cast<QOR::LangDownloadError*>(event.get())->id.c_str());
        names.push_back(name);
    }
    size_t Count(const std::string& name) const { return size_t(std::count(names.begin(), names.end(), name)); }
    std::vector<std::string> names;
};

// The platform writes names in lower case.
class Languages : public WebTestBase {
protected:
    void SetUp() override {
        WebTestBase::SetUp();
        // Made after the base set-up because the constructor already reads the saved list from the
        // drive, as the reload check in the first test shows.
        downloader = new LanguageDownloader();
        downloader->RegisterListener(Brask::WeakPtr<Brask::DataListener>(&events));
    }
    void TearDown() override {
        // Released before the base class destroys the HTTP queue and the game the downloader works
        // with.
        downloader = nullptr;
        WebTestBase::TearDown();
    }
    // The server's list: entries as JSON objects.
    void OfferList(const std::string& entries) {
        // The text goes in raw between the brackets, so several entries have to be joined with
        // commas by the caller.
        ASSERT_EQ(Command("web_langs", "\"list\":[" + entries + "]").status, 200);
    }
    // A pack entry of `id` with its archive and flags on the test server.
    std::string Entry(const std::string& id, long long timestamp = 10) {
        // The highlighted flag points to a "missing_" file that no test serves, so its request
        // always fails. The timestamp of 10 is the base that a later entry with 11 counts as newer
        // than.
        return "{\"id\":\"" + id + "\",\"name\":\"Deutsch\",\"timestamp\":" + std::to_string(timestamp) +
               ",\"url\":\"" + Url("/files/lang/" + id + ".zip") + "\",\"flagData\":\"" +
               Url("/files/lang/flag_" + id + ".png") + "\",\"flagDataHL\":\"" +
               Url("/files/lang/missing_" + id + ".png") + "\",\"download\":\"Laden\"}";
    }
    // Runs frames until the list and then every flag request it started have ended. The check that
    // a request is running matters: without one the wait would end at once and the test would look
    // at old entries.
    void FetchList() {
        downloader->DownloadLangList();
        ASSERT_TRUE(downloader->IsListRequestRunning());
        ASSERT_TRUE(RunUntil([&] {
            // While the list is still on its way the languages are those of the previous list, so
            // their flags say nothing yet.
            if (downloader->IsListRequestRunning())
                return false;
            for (const auto& language : downloader->GetLanguages())
                if (language->flagRequest || language->flagHLRequest)
                    return false;
            return true;
        }));
    }

    EventLog events;
    Brask::Ptr<LanguageDownloader> downloader;
};

} // namespace

TEST_F(Languages, TheListKeepsValidIdsFetchesFlagsAndIsSaved) {
    // The data travels as Base64; the flag check further down expects the decoded bytes on the
    // drive.
    ASSERT_EQ(Command("web_file", R"("path":"/files/lang/flag_DE.png","data":"iVBORw0K")").status, 200);
    // Five entries go out and two stay: the one without an id, "unknown" and the id with a path in
    // it are dropped. FR stays although its addresses are plain http; only its flag is not
    // fetched.
    OfferList(Entry("DE") + ",{\"name\":\"no id\"},{\"id\":\"unknown\"},{\"id\":\"../x\"}," +
              "{\"id\":\"FR\",\"flagData\":\"http://127.0.0.1/flag.png\",\"url\":\"http://127.0.0.1/fr.zip\"}");
    FetchList();
    // The server also keeps requests of other tests, oldest first, so the last one is this test's.
    EXPECT_EQ(RequestsBelow("/translate/list.php").back().body, "login=&gameID=1&sd=0") << "no account, production server";

    ASSERT_EQ(downloader->GetLanguages().size(), 2u);
    EXPECT_TRUE(downloader->HasLanguage("DE"));
    EXPECT_TRUE(downloader->HasLanguage("FR"));
    EXPECT_FALSE(downloader->HasLanguage("unknown"));
    EXPECT_FALSE(downloader->HasUpdateFor("XX"));
    EXPECT_EQ(events.Count("LangListDownloadEvent"), 1u);
    EXPECT_EQ(events.Count("FlagDownloadedEvent"), 2u) << "DE's flag and its missing highlighted one";

    Brask::Ptr<QOR::DownloadedLanguage> de = downloader->GetLangInfo("DE");
    EXPECT_EQ(de->download, "Laden");
    EXPECT_TRUE(de->flagDownloaded);
    EXPECT_TRUE(de->flagHLDownloaded) << "a failed flag counts as fetched";
    EXPECT_EQ(readHost("ram/menuscene/flag_de.png"), "\x89PNG\r\n");
    EXPECT_FALSE(hostExists("ram/menuscene/flag_de_hl.png"));
    EXPECT_FALSE(downloader->GetLangInfo("FR")->flagDownloaded) << "a plain http flag is never asked for";

    ASSERT_TRUE(Brask::ConfigLoader::FileExist(LanguageDownloader::SAVED_LIST, "yaml"));
    // This second downloader sends no request, so whatever it knows was read from the saved list.
    Brask::Ptr<LanguageDownloader> reloaded(new LanguageDownloader());
    ASSERT_EQ(reloaded->GetLanguages().size(), 2u);
    EXPECT_EQ(reloaded->GetLangInfo("DE")->name, "Deutsch");
    EXPECT_TRUE(reloaded->GetLangInfo("DE")->flagDownloaded);
}

TEST_F(Languages, APackIsDownloadedOnceAndOnlyItsStringsAndFontsAreInstalled) {
    // Four entries, of which the strings and the font may be installed. The options and profiles
    // entries are skipped without the pack being refused, unlike an entry that leaves the folder.
    ServeZip("/files/lang/DE.zip", {{"Localization_strings/common_strings_DE.yaml", "a: b\n"},
                                    {"fonts/de.fnt", "font"},
                                    {"options.yaml", "language: XX\n"},
                                    {"profiles/p1/x", "overwritten"}});
    OfferList(Entry("DE"));
    FetchList();
    // Other tests fetch the same path and the server remembers them, so only the difference
    // counts.
    const size_t before = RequestsBelow("/files/lang/DE.zip").size();
    downloader->DownloadLang("DE");
    // The first download is still running here, so this call must add neither an event nor a
    // request.
    downloader->DownloadLang("DE");
    EXPECT_EQ(events.Count("LangDownloadingEvent"), 1u);
    ASSERT_TRUE(RunUntil([&] { return events.Count("LangDownloadedEvent DE") == 1; }));
    EXPECT_EQ(RequestsBelow("/files/lang/DE.zip").size() - before, 1u);
    EXPECT_EQ(readHost("ram/localization_strings/common_strings_de.yaml"), "a: b\n");
    EXPECT_EQ(readHost("ram/fonts/de.fnt"), "font");
    EXPECT_FALSE(hostExists("ram/options.yaml"));
    EXPECT_FALSE(hostExists("ram/profiles/p1/x"));
    // The folder used while unpacking must be gone once the pack is installed.
    EXPECT_FALSE(hostExists("ram/langtemp"));
    EXPECT_TRUE(downloader->GetLangInfo("DE")->downloaded);

    // A newer pack on the server: an update for the installed one.
    OfferList(Entry("DE", 11));
    downloader->DeactivateLanguages();
    FetchList();
    // The installed pack has timestamp 10 and the list now says 11, so an update is reported
    // before anything is downloaded.
    EXPECT_TRUE(downloader->HasUpdateFor("DE"));

    downloader->CancelDownload("DE");
    EXPECT_EQ(events.Count("LangDownloadingEvent"), 1u) << "nothing to cancel";
}

// A pack is refused as a whole: in the second case the strings file is valid, yet it must not be
// installed because a neighbouring entry is bad. The first case holds strings, but for FR while DE
// was asked for.
TEST_F(Languages, RefusedPacksRaiseAnErrorAndWriteNothing) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    const std::vector<Case> cases = {
        {"no strings file", {{"Localization_strings/common_strings_FR.yaml", "a: b\n"}, {"fonts/x.fnt", "f"}}},
        {"an entry leaving the folder",
         {{"Localization_strings/common_strings_DE.yaml", "a: b\n"}, {"../profiles/x", "evil"}}},
    };
    OfferList(Entry("DE"));
    FetchList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the count of one error below belongs to this pack alone.
        events.names.clear();
        // Both packs are served at the address DE's entry already names, so the list is fetched
        // only once.
        ServeZip("/files/lang/DE.zip", c.entries);
        downloader->DownloadLang("DE");
        // Waits for the request to end rather than for an event, so a pack that was wrongly
        // accepted fails the checks below instead of timing out.
        ASSERT_TRUE(RunUntil([&] { return !downloader->GetLangInfo("DE")->packRequest; }));
        EXPECT_EQ(events.Count("LangDownloadError DE"), 1u);
        EXPECT_FALSE(hostExists("ram/localization_strings"));
        EXPECT_FALSE(hostExists("ram/fonts"));
        // Depending on the folder it is unpacked from, "../profiles/x" could land beside the ram
        // drive or inside it, so both places are checked.
        EXPECT_FALSE(hostExists("profiles/x"));
        EXPECT_FALSE(hostExists("ram/profiles/x"));
        EXPECT_FALSE(downloader->GetLangInfo("DE")->downloaded);
    }
}

TEST_F(Languages, AListWithoutTheCurrentLanguageSwitchesToEnglish) {
    OfferList(Entry("DE") + "," + Entry("PL"));
    FetchList();
    // The current language is held twice, by the game and by its options, and the switch has to
    // reach both.
    game->language = "DE";
    game->GetOptions()->SetLanguage("DE", true);

    OfferList(Entry("PL"));
    downloader->DeactivateLanguages();
    FetchList();
    EXPECT_FALSE(downloader->HasLanguage("DE"));
    EXPECT_TRUE(downloader->HasLanguage("PL"));
    EXPECT_EQ(game->changes, std::vector<std::string>{"EN"});
    EXPECT_EQ(game->GetOptions()->GetLanguage(), "EN");

    // The game now runs in EN, which this list does not name either. A rule that only looked for
    // the current language in the list would switch again here.
    game->changes.clear();
    OfferList(Entry("PL"));
    downloader->DeactivateLanguages();
    FetchList();
    EXPECT_TRUE(game->changes.empty()) << "English is not a pack";
}

TEST(DownloadedLanguageRecord, UpdatesTextsAlwaysAndTheRestOnlyWhenNewer) {
    // The common starting point, with timestamp 5. Each case builds its own record from it, so no
    // update carries over into the next case.
    Brask::Ptr<Brask::Config> saved = Brask::Config::LoadFromJsonString(Brask::String(
        R"({"id":"DE","name":"Deutsch","timestamp":5,"url":"https://a/de.zip","download":"Laden","downloaded":true,
            "flagData":"https://a/f.png","flagDownloaded":true,"translators":["Ann"]})"));
    ASSERT_TRUE(saved && saved->IsMap());
    struct Case {
        const char* name;
        const char* update;
        bool updateAvailable;
        const char* download;
        const char* url;
        bool flagDownloaded;
        size_t translators;
    };
    // At the same timestamp 5 only the text "Holen" is taken and the url stays. At 6 the url is
    // replaced; the flag counts as fetched while its address is unchanged and has to be fetched
    // again when it differs. Translators are replaced, giving 2 and not 3.
    const Case cases[] = {
        {"same timestamp", R"({"timestamp":5,"url":"https://b/de.zip","download":"Holen"})", false, "Holen",
         "https://a/de.zip", true, 1},
        {"newer, same flag", R"({"timestamp":6,"url":"https://b/de.zip","flagData":"https://a/f.png"})", true,
         "Laden", "https://b/de.zip", true, 1},
        {"newer, new flag", R"({"timestamp":6,"flagData":"https://b/f.png","translators":["Bo","Cy"]})", true,
         "Laden", "https://a/de.zip", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QOR::DownloadedLanguage record(saved->AsMapping());
        Brask::Ptr<Brask::Config> update = Brask::Config::LoadFromJsonString(Brask::String(c.update));
        record.UpdateWith(update->AsMapping());
        EXPECT_EQ(record.updateAvailable, c.updateAvailable);
        EXPECT_EQ(record.download, c.download);
        EXPECT_EQ(record.url, c.url);
        EXPECT_EQ(record.flagDownloaded, c.flagDownloaded);
        EXPECT_EQ(record.translators.size(), c.translators);
        // Compares the text of both saved forms, so a field that is written but not read back
        // shows up as a difference.
        QOR::DownloadedLanguage copy(*record.GetAsConfig());
        EXPECT_EQ(copy.GetAsConfig()->ToString(), record.GetAsConfig()->ToString()) << "saved form reads back";
    }
}
