#pragma once
// The data provider of the downloadable language packs: the list the
// language-list endpoint offers, merged into the list saved on the device
// ("downloadedLangs"), the packs' flag images and the packs themselves,
// downloaded and installed on request. Registered under
// "LanguageDownloader" at start-up; its listeners hear what happened
// through the events below. Main thread only. Nothing is asked while the
// engine configuration's "languageListHost" is empty: the list has failed.
#include "BraskConfig.h"
#include "BraskDataModules.h"
#include "BraskHttpRequest.h"
#include "QORDownloadedLanguage.h"

#include <map>
#include <vector>

namespace QOR {

// At the end of every list processing, from the server or the saved file.
class LangListDownloadEvent : public Brask::DataEvent {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return "LangListDownloadEvent"; }
};

// The list could not be fetched (no connection, or the server did not
// answer with one): the list's row stops saying it loads.
class LangListFailedEvent : public Brask::DataEvent {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return "LangListFailedEvent"; }
};

// A pack download started or was cancelled.
class LangDownloadingEvent : public Brask::DataEvent {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return "LangDownloadingEvent"; }
};

// A pack was unpacked and installed.
class LangDownloadedEvent : public Brask::DataEvent {
public:
    explicit LangDownloadedEvent(Brask::String id) : id(std::move(id)) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return "LangDownloadedEvent"; }
    Brask::String id;
};

// A downloaded archive was refused or lacks the pack's strings file.
class LangDownloadError : public Brask::DataEvent {
public:
    explicit LangDownloadError(Brask::String id) : id(std::move(id)) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return "LangDownloadError"; }
    Brask::String id;
};

// An answer to a flag request was handled.
class FlagDownloadedEvent : public Brask::DataEvent {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return "FlagDownloadedEvent"; }
};

class LanguageDownloader : public Brask::DataProvider {
public:
    static const char* const CLASS_NAME; // "LanguageDownloader"
    static const char* const SAVED_LIST; // "downloadedLangs"
    static const char* const WORK_FOLDER; // "langTemp"

    // Loads the saved list.
    LanguageDownloader();
    ~LanguageDownloader() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}

    void LoadListFromConf();
    void SaveListAsConf();
    // Drops every request still queued and forgets every pack.
    void ClearLangList();
    // Asks the server for the list; nothing while a list request runs.
    // Without a host, or when the request cannot be queued, the list has
    // failed at once (LangListFailedEvent).
    void DownloadLangList();
    void OnHTTPResponse(Brask::HttpRequest* request, void* userData);
    // One download per pack at a time.
    void DownloadLang(const Brask::String& id);
    void CancelDownload(const Brask::String& id);
    // Merges a sequence of pack mappings; the saved file's list replaces
    // everything, the server's updates and prunes.
    void ProcessLangList(const Brask::ConfigSequence& list, bool fromFile);
    void DownloadFlags(DownloadedLanguage* language);
    void OnFlagReponse(Brask::HttpRequest* request, void* userData);
    void SaveFlag(DownloadedLanguage* language, const Brask::String& data, bool highlighted);

    Brask::Ptr<DownloadedLanguage> GetLangInfo(const Brask::String& id) const;
    bool HasLanguage(const Brask::String& id) const;
    bool HasUpdateFor(const Brask::String& id) const;
    void DeactivateLanguages();

    // "sd/" for low-resolution resources, "MenuScene/flag_<id>[_hl].png".
    static Brask::String FlagPath(const Brask::String& id, bool highlighted);
    // Ids become file names: [A-Za-z0-9_-]{1,16}.
    static bool IsValidId(const Brask::String& id);

    const std::vector<Brask::Ptr<DownloadedLanguage>>& GetLanguages() const { return languages; }
    bool IsListRequestRunning() const { return listRequest != nullptr; }
    // The last list request ended without a list.
    bool HasListFailed() const { return listFailed; }

private:
    bool QueueListRequest(const Brask::String& url);
    void InstallPack(DownloadedLanguage& language, Brask::HttpRequest& request);
    void SwitchToEnglish();
    void Raise(Brask::DataEvent* event);

    Brask::Ptr<Brask::HttpRequest> listRequest;
    bool listFailed = false;
    std::vector<Brask::Ptr<DownloadedLanguage>> languages;
    std::map<Brask::String, Brask::Ptr<DownloadedLanguage>> byId;
};

} // namespace QOR
