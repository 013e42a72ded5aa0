/*
 * Maintains the list of language packs, fetches it from the server, and downloads and installs
 * packs and their flag images. The saved list is read on construction; a later server list is
 * merged into it by ProcessLangList, which also drops packs left inactive. The same language
 * objects sit in a vector, which gives the order, and in a map by id, so both must change
 * together. A stored request pointer means that request is in flight, and responses find their
 * language by comparing that pointer. Results reach the rest of the program as events, raised
 * after the state they report has been updated.
 */
#include "QORLanguageDownloader.h"

#include "BraskBaseGame.h"
#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskHttpManager.h"
#include "BraskLoginServer.h"
#include "BraskOnlineAccount.h"
#include "BraskOptions.h"
#include "BraskResourceManager.h"
#include "BraskUtils.h"
#include "BraskUtilsData.h"
#include "BraskZip.h"
#include "QORGame.h"

#include <cstring>

namespace QOR {

const char* const LanguageDownloader::CLASS_NAME = "LanguageDownloader";
const char* const LanguageDownloader::SAVED_LIST = "downloadedLangs";
const char* const LanguageDownloader::WORK_FOLDER = "langTemp";

namespace {

const char* const kLanguagesLog = "Languages";
// Ends in a slash because file and folder names are appended to it directly.
const char* const kWorkFolder = "ram://langTemp/";
// Only these folders of a pack reach the player's files.
const char* const kInstalledFolders[] = {"Localization_strings/", "fonts/"};

bool IsHttps(const Brask::String& url) { return url.StartsWith("https://", false) && url.getLength() > 8; }

// Gives an empty string when there is no game, no mapping as configuration or no host in it;
// DownloadLangList treats that as a failed fetch.
Brask::String ListUrl() {
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::Config* config = game ? game->GetConfig() : nullptr;
    if (!config || !config->IsMap())
        return Brask::String();
    const Brask::String host = config->AsMapping().GetValueAsString("languageListHost", "");
    return host.isEmpty() ? host : Brask::String::Format("https://%s/translate/list.php", host.c_str());
}

// Only builds the request. The caller queues it and stores it in the language, which is how the
// response is matched later.
Brask::Ptr<Brask::HttpRequest> NewGet(const Brask::String& url, Brask::HttpRequest::Delegate callback, void* data) {
    Brask::Ptr<Brask::HttpRequest> request(new Brask::HttpRequest());
    request->method = Brask::HttpRequest::GET;
    request->url = url;
    request->setContentAvailableCallback(callback, data);
    return request;
}

// False when there is no queue or it refuses the request. Callers store the pointer only on true;
// otherwise a request that will never be answered would look as if it were in flight and block
// later attempts.
bool QueueLanguageRequest(const Brask::Ptr<Brask::HttpRequest>& request) {
    Brask::HttpManager* queue = Brask::HttpManager::GetInstance();
    return queue && queue->addRequest(request);
}

// Clears the caller's own pointer as well, since that pointer is what marks the download as
// running.
void UnqueueLanguageRequest(Brask::Ptr<Brask::HttpRequest>& request) {
    if (Brask::HttpManager* queue = Brask::HttpManager::GetInstance())
        queue->removeRequest(request);
    request = nullptr;
}

} // namespace

// Each event answers to its own name, compared as text, and to whatever its base class accepts.
#define QOR_LANG_EVENT_IS(Event, Name)                                                                                 \
    bool Event::Is(const char* className) const {                                                                      \
        return (className && std::strcmp(className, Name) == 0) || Brask::DataEvent::Is(className);                  \
    }
QOR_LANG_EVENT_IS(LangListDownloadEvent, "LangListDownloadEvent")
QOR_LANG_EVENT_IS(LangListFailedEvent, "LangListFailedEvent")
QOR_LANG_EVENT_IS(LangDownloadingEvent, "LangDownloadingEvent")
QOR_LANG_EVENT_IS(LangDownloadedEvent, "LangDownloadedEvent")
QOR_LANG_EVENT_IS(LangDownloadError, "LangDownloadError")
QOR_LANG_EVENT_IS(FlagDownloadedEvent, "FlagDownloadedEvent")
#undef QOR_LANG_EVENT_IS

LanguageDownloader::LanguageDownloader() { LoadListFromConf(); }

// Queued requests carry delegates that point at this object, so they have to leave the queue
// before it goes.
LanguageDownloader::~LanguageDownloader() { ClearLangList(); }

// Compares the pointer and not the text, so callers pass CLASS_NAME itself; other names go on to
// the base class.
bool LanguageDownloader::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataProvider::Is(className);
}

// The id becomes part of file names in FlagPath and InstallPack, so only letters, digits, '_' and
// '-' are accepted, 1 to 16 of them. "pt-BR" passes; "../EN" fails at its first character.
bool LanguageDownloader::IsValidId(const Brask::String& id) {
    const int length = id.getLength();
    if (length < 1 || length > 16)
        return false;
    for (int i = 0; i < length; ++i) {
        const char c = id[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    }
    return true;
}

// The path is relative, and SaveFlag puts its root in front. For "EN" highlighted with SD
// resources it is "sd/MenuScene/flag_EN_hl.png", otherwise plain "MenuScene/flag_EN.png".
Brask::String LanguageDownloader::FlagPath(const Brask::String& id, bool highlighted) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    return Brask::String::Format("%sMenuScene/flag_%s%s.png", resources && resources->IsUsingSD() ? "sd/" : "",
                                 id.c_str(), highlighted ? "_hl" : "");
}

// Takes over a newly created event: the Ptr keeps it alive while the listeners are invoked and
// drops its reference afterwards.
void LanguageDownloader::Raise(Brask::DataEvent* event) {
    Brask::Ptr<Brask::DataEvent> held(event);
    InvokeListeners(event);
}

void LanguageDownloader::LoadListFromConf() {
    // No saved list is the normal state of a first start: nothing is logged, saved or raised.
    if (!Brask::ConfigLoader::FileExist(SAVED_LIST, "yaml"))
        return;
    Brask::Ptr<Brask::Config> list = Brask::ConfigLoader::Load(SAVED_LIST, "yaml", Brask::Config::COMPRESSION_NONE);
    if (list && list->IsSeq()) {
        ProcessLangList(list->AsSequence(), true);
        return;
    }
    Brask::ConsoleLog::Error(kLanguagesLog, "the saved language list cannot be read; it starts empty");
    // An empty list goes the same way as a read one, so it is also saved, replacing the unreadable
    // file, and the list event is still raised.
    ProcessLangList(Brask::ConfigSequence(), true);
}

// Writes the whole list anew in its present order. A failure is only logged; the list in memory
// stays in use.
void LanguageDownloader::SaveListAsConf() {
    Brask::Ptr<Brask::ConfigSequence> list(new Brask::ConfigSequence());
    for (const Brask::Ptr<DownloadedLanguage>& language : languages)
        list->Add(language->GetAsConfig().get());
    if (!Brask::ConfigLoader::Save(list.get(), SAVED_LIST, "yaml"))
        Brask::ConsoleLog::Error(kLanguagesLog, "the language list cannot be saved");
}

// Requests are taken out of the queue while the languages holding them still exist. Both
// containers are then emptied, as each holds references to the same objects.
void LanguageDownloader::ClearLangList() {
    UnqueueLanguageRequest(listRequest);
    for (const Brask::Ptr<DownloadedLanguage>& language : languages) {
        UnqueueLanguageRequest(language->packRequest);
        UnqueueLanguageRequest(language->flagRequest);
        UnqueueLanguageRequest(language->flagHLRequest);
    }
    byId.clear();
    languages.clear();
}

void LanguageDownloader::DownloadLangList() {
    // One list request at a time; a second call while one is in flight changes nothing.
    if (listRequest)
        return;
    const Brask::String url = ListUrl();
    // Without a host, or without a queue to send through, nothing will
    // answer: the list's row says so at once instead of loading for ever.
    if (url.isEmpty() || !QueueListRequest(url)) {
        listFailed = true;
        Raise(new LangListFailedEvent());
    }
}

// Sends the form with fallbacks for what is not there: an empty login without an account and game
// id 0 without a game. False means nothing was queued, and listRequest is then left as it was.
bool LanguageDownloader::QueueListRequest(const Brask::String& url) {
    Brask::Ptr<Brask::HttpRequest> request(new Brask::HttpRequest());
    request->method = Brask::HttpRequest::POST;
    request->url = url;
    Game* game = GetQORGame();
    Brask::Ptr<Brask::OnlineAccount> account = game ? game->GetActiveProfileOnlineAccount() : nullptr;
    request->setFormData("login", account ? account->login : Brask::String());
    request->setFormData("gameID", Brask::String::Format("%d", game ? int(game->GetGameID()) : 0));
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    request->setFormData("sd", resources && resources->IsUsingSD() ? "1" : "0");
    const int server = game ? game->GetActiveLoginServerIndex() : 0;
    // Index 0 is also the value used without a game; the field is then left out.
    if (server != 0)
        request->setFormData("server", Brask::LoginServer::GetLoginServerLegacyName(server));
    request->setContentAvailableCallback(Brask::HttpRequest::Delegate(this, &LanguageDownloader::OnHTTPResponse), this);
    if (!QueueLanguageRequest(request))
        return false;
    // Set only once the queue has accepted the request, and the failure mark of an earlier attempt
    // goes with it.
    listRequest = request;
    listFailed = false;
    return true;
}

// Serves both the list request and the pack requests and tells them apart by pointer. A response
// matching neither, such as one for a cancelled pack, is ignored.
void LanguageDownloader::OnHTTPResponse(Brask::HttpRequest* request, void*) {
    if (!request)
        return;
    // Held: forgetting the request below may release its last reference.
    Brask::Ptr<Brask::HttpRequest> held(request);
    const bool answered = request->getError() == 0 && request->getResponseCode() == 200 &&
                          !request->getContent().isEmpty();
    if (request == listRequest.get()) {
        // Forgotten before any event is raised, so a listener that calls DownloadLangList again is
        // not turned away by the check for a running request.
        UnqueueLanguageRequest(listRequest);
        if (!answered) {
            Brask::ConsoleLog::Error(kLanguagesLog, "the language list could not be fetched");
            listFailed = true;
            Raise(new LangListFailedEvent());
            return;
        }
        // A reference into the request, which stays valid because held keeps the request alive
        // after listRequest was cleared.
        const Brask::String& body = request->getContent();
        Brask::Ptr<Brask::Config> list = Brask::Config::LoadFromJsonString(body.c_str(), body.getLength());
        if (list && list->IsSeq()) {
            ProcessLangList(list->AsSequence(), false);
        } else {
            Brask::ConsoleLog::Error(kLanguagesLog, "the language list is not a JSON sequence");
            listFailed = true;
            Raise(new LangListFailedEvent());
        }
        return;
    }
    for (const Brask::Ptr<DownloadedLanguage>& language : languages) {
        if (language->packRequest.get() != request)
            continue;
        // Cleared first for the same reason as the list request: a retry from the error event has
        // to get past the check in DownloadLang.
        language->packRequest = nullptr;
        if (answered)
            InstallPack(*language, *request);
        else // the download popup would otherwise wait for good: it offers a retry
            Raise(new LangDownloadError(language->id));
        return;
    }
}

// Unpacks into the work folder, checks the result there and only then copies it to the player's
// files. A refused or incomplete pack therefore leaves the installed files as they were and raises
// LangDownloadError.
void LanguageDownloader::InstallPack(DownloadedLanguage& language, Brask::HttpRequest& request) {
    // Keeps the language alive to the end, even if it leaves the list while listeners are being
    // called.
    Brask::Ptr<DownloadedLanguage> held(&language);
    // Leftovers of an earlier unpacking must go first, or an old strings file could satisfy the
    // check below.
    Brask::Utils::DeleteDirectory(kWorkFolder);
    Brask::Utils::CreateDirectories(kWorkFolder);
    const Brask::String& archive = request.getContent();
    const Brask::String strings =
        Brask::String::Format("%sLocalization_strings/common_strings_%s.yaml", kWorkFolder, language.id.c_str());
    if (!Brask::Unzip::Unpack(archive.c_str(), (unsigned long)archive.getLength(), kWorkFolder)) {
        Brask::ConsoleLog::Error(kLanguagesLog, Brask::String::Format("the pack of %s was refused", language.id.c_str()));
        Brask::Utils::DeleteDirectory(kWorkFolder);
        Raise(new LangDownloadError(language.id));
        return;
    }
    // The file name contains the id, so a pack holding only another language's strings is rejected
    // here. For "EN" the file is common_strings_EN.yaml.
    if (!Brask::File::fileExists(strings.c_str())) {
        Brask::ConsoleLog::Error(kLanguagesLog, Brask::String::Format("the pack of %s has no strings", language.id.c_str()));
        Raise(new LangDownloadError(language.id));
        return;
    }
    for (const char* folder : kInstalledFolders) {
        const Brask::String from = Brask::String::Format("%s%s", kWorkFolder, folder);
        // A folder with no files is skipped, so a pack without fonts installs its strings alone.
        if (!Brask::Utils::GetDirectoryFilesList(from.c_str()).empty())
            Brask::Utils::CopyDirectoryContent(from, Brask::String::Format("ram://%s", folder));
    }
    Brask::Utils::DeleteDirectory(kWorkFolder);
    // Both marks are set before saving and before the event, so the saved file and the listeners
    // see the new state.
    language.updateAvailable = false;
    language.downloaded = true;
    SaveListAsConf();
    Raise(new LangDownloadedEvent(language.id));
}

// An unknown id, or a pack already being fetched, leaves everything unchanged. The request is
// stored only after the queue took it.
void LanguageDownloader::DownloadLang(const Brask::String& id) {
    Brask::Ptr<DownloadedLanguage> language = GetLangInfo(id);
    if (!language || language->packRequest)
        return;
    if (!IsHttps(language->url)) {
        Brask::ConsoleLog::Error(kLanguagesLog, Brask::String::Format("the pack of %s has no https address", id.c_str()));
        return;
    }
    Brask::Ptr<Brask::HttpRequest> request =
        NewGet(language->url, Brask::HttpRequest::Delegate(this, &LanguageDownloader::OnHTTPResponse), this);
    if (!QueueLanguageRequest(request))
        return;
    language->packRequest = request;
    // The event carries no id and is raised both here and on cancelling, so listeners have to look
    // at the languages' state to see what changed.
    Raise(new LangDownloadingEvent());
}

// The request is forgotten before the event, so listeners find the language no longer downloading.
// Without a running download no event is raised.
void LanguageDownloader::CancelDownload(const Brask::String& id) {
    Brask::Ptr<DownloadedLanguage> language = GetLangInfo(id);
    if (!language || !language->packRequest)
        return;
    UnqueueLanguageRequest(language->packRequest);
    Raise(new LangDownloadingEvent());
}

// Works in two modes. The saved file replaces the list, and its entries start inactive. The
// server's list is merged: known languages are updated, new ones are added, and those still
// inactive afterwards are removed. With EN and FR from the file and EN and DE from the server, EN
// is kept, DE is added and FR goes.
void LanguageDownloader::ProcessLangList(const Brask::ConfigSequence& list, bool fromFile) {
    if (fromFile)
        ClearLangList();
    for (const Brask::Ptr<Brask::Config>& entry : list.GetItems()) {
        if (!entry || !entry->IsMap())
            continue;
        const Brask::ConfigMapping& description = entry->AsMapping();
        const Brask::String id = description.GetValueAsString("id", "unknown");
        // "unknown" stands for a missing id. It has to be tested by itself, since as seven letters
        // it would pass IsValidId.
        if (id == "unknown" || !IsValidId(id))
            continue;
        auto known = byId.find(id);
        if (!fromFile && known != byId.end()) {
            // The existing object is updated instead of replaced, so a download running for it
            // still finds its language when the response comes.
            known->second->UpdateWith(description);
            known->second->active = true;
            if (known->second->updateAvailable)
                DownloadFlags(known->second.get());
            continue;
        }
        if (known != byId.end())
            continue; // a second entry of the same pack in the saved file
        Brask::Ptr<DownloadedLanguage> language(new DownloadedLanguage(description));
        // Only the server's word makes a language active; one read from the file has to be
        // confirmed by the next server list.
        language->active = !fromFile;
        languages.push_back(language);
        byId[id] = language;
        if (!fromFile)
            DownloadFlags(language.get());
    }
    if (!fromFile) {
        bool currentRemoved = false;
        Game* game = GetQORGame();
        const Brask::String current = game ? game->GetCurrentLanguageAsString() : Brask::String();
        for (auto it = languages.begin(); it != languages.end();) {
            if ((*it)->active) {
                ++it;
                continue;
            }
            // Noted before the entry is erased; the switch itself waits until the list is
            // complete.
            currentRemoved = currentRemoved || (*it)->id == current;
            // Once the language has left the list, a response could no longer be matched to it, so
            // its requests are withdrawn.
            UnqueueLanguageRequest((*it)->packRequest);
            UnqueueLanguageRequest((*it)->flagRequest);
            UnqueueLanguageRequest((*it)->flagHLRequest);
            // Must come before the erase from the vector, because the id is read through the
            // iterator. Only the record is removed here; installed files are not touched.
            byId.erase((*it)->id);
            it = languages.erase(it);
        }
        if (currentRemoved)
            SwitchToEnglish();
    }
    // Reached in both modes, so loading the saved file also writes it back, without its invalid
    // and duplicate entries.
    SaveListAsConf();
    Raise(new LangListDownloadEvent());
}

void LanguageDownloader::SwitchToEnglish() {
    Game* game = GetQORGame();
    if (!game)
        return;
    // The game and its options are changed first, so that the token is sent when English is
    // already in place.
    game->ChangeLanguage("EN");
    if (Brask::Options* options = game->GetOptions())
        options->SetLanguage("EN", true);
    // The server sends notifications in the token's language.
    game->SendFirebaseTokenToServer();
}

void LanguageDownloader::DownloadFlags(DownloadedLanguage* language) {
    if (!language)
        return;
    // The references let one loop serve both flags: assigning flag.request below changes the
    // language's own member.
    const struct {
        bool downloaded;
        const Brask::String& url;
        Brask::Ptr<Brask::HttpRequest>& request;
    } flags[] = {{language->flagDownloaded, language->flagUrl, language->flagRequest},
                 {language->flagHLDownloaded, language->flagHLUrl, language->flagHLRequest}};
    for (const auto& flag : flags) {
        // Skips a flag already fetched or on its way, so repeated calls do not queue it twice. The
        // two flags are independent: a bad address for one does not stop the other.
        if (flag.downloaded || flag.request)
            continue;
        if (!IsHttps(flag.url)) {
            Brask::ConsoleLog::Error(kLanguagesLog, Brask::String::Format("a flag of %s has no https address", language->id.c_str()));
            continue;
        }
        Brask::Ptr<Brask::HttpRequest> request =
            NewGet(flag.url, Brask::HttpRequest::Delegate(this, &LanguageDownloader::OnFlagReponse), this);
        if (QueueLanguageRequest(request))
            flag.request = request;
    }
}

// Finds the language and which of its two flags was asked for by comparing the request pointer. A
// request no longer stored in a language changes nothing.
void LanguageDownloader::OnFlagReponse(Brask::HttpRequest* request, void*) {
    if (!request)
        return;
    // The language's pointer is cleared below while the request is still needed, so a reference is
    // kept here.
    Brask::Ptr<Brask::HttpRequest> held(request);
    const bool answered = request->getError() == 0 && request->getResponseCode() == 200;
    for (const Brask::Ptr<DownloadedLanguage>& language : languages) {
        const bool highlighted = language->flagHLRequest.get() == request;
        if (!highlighted && language->flagRequest.get() != request)
            continue;
        // An empty answer is not written, so it cannot replace an earlier image by an empty file.
        if (answered && !request->getContent().isEmpty())
            SaveFlag(language.get(), request->getContent(), highlighted);
        // An error counts as fetched too: it is asked again only for a new address.
        (highlighted ? language->flagHLDownloaded : language->flagDownloaded) = true;
        (highlighted ? language->flagHLRequest : language->flagRequest) = nullptr;
        SaveListAsConf();
        Raise(new FlagDownloadedEvent());
        return;
    }
}

void LanguageDownloader::SaveFlag(DownloadedLanguage* language, const Brask::String& data, bool highlighted) {
    if (!language || data.isEmpty())
        return;
    const Brask::String path = Brask::String::Format("ram://%s", FlagPath(language->id, highlighted).c_str());
    Brask::Utils::CreateDirectories(path.c_str());
    Brask::File file;
    // The write is tried only if the file opened. Either failure is just logged, and OnFlagReponse
    // still marks the flag as fetched.
    if (!file.open(path.c_str(), "wb", true) || !file.write(data.c_str(), data.getLength()))
        Brask::ConsoleLog::Error(kLanguagesLog, Brask::String::Format("the flag of %s cannot be written", language->id.c_str()));
}

// Gives null for an unknown id. Otherwise the result is the list's own object, so changes made
// through it show up in the list.
Brask::Ptr<DownloadedLanguage> LanguageDownloader::GetLangInfo(const Brask::String& id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

bool LanguageDownloader::HasLanguage(const Brask::String& id) const { return byId.count(id) > 0; }

// An unknown language counts as having no update.
bool LanguageDownloader::HasUpdateFor(const Brask::String& id) const {
    Brask::Ptr<DownloadedLanguage> language = GetLangInfo(id);
    return language && language->updateAvailable;
}

// Prepares for a fresh server list: ProcessLangList marks the languages named there and removes
// the rest. Without this step, one marked by an earlier list would stay even if the new list no
// longer names it.
void LanguageDownloader::DeactivateLanguages() {
    for (const Brask::Ptr<DownloadedLanguage>& language : languages)
        language->active = false;
}

} // namespace QOR
