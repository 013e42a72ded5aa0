#pragma once
// One downloadable language pack as the language list describes it, read
// from and written to a configuration mapping (the saved list keeps one per
// pack), with the requests that fetch its archive and flags while they run.
#include "BraskConfig.h"
#include "BraskHttpRequest.h"

#include <vector>

namespace QOR {

class DownloadedLanguage : public Brask::RefCount {
public:
    explicit DownloadedLanguage(const Brask::ConfigMapping& description);

    // A newer description from the server: texts always, the rest only when
    // its "timestamp" is larger.
    void UpdateWith(const Brask::ConfigMapping& description);
    Brask::Ptr<Brask::ConfigMapping> GetAsConfig() const;

    Brask::String id;
    Brask::String name;
    long long timestamp = 0;
    Brask::String url;
    Brask::String disclaimer, madeBy, joinUs, download, update, downloading, retry, downloadFailed, cancel;
    std::vector<Brask::String> translators;
    Brask::Ptr<Brask::ConfigSequence> fonts; // pairs of a font file and a priority, kept as given
    Brask::String flagUrl;
    Brask::String flagHLUrl;
    bool flagDownloaded = false;
    bool flagHLDownloaded = false;
    bool flipFlag = false;
    bool downloaded = false;
    bool updateAvailable = false;

    // Not saved.
    bool active = false;
    Brask::Ptr<Brask::HttpRequest> packRequest;
    Brask::Ptr<Brask::HttpRequest> flagRequest;
    Brask::Ptr<Brask::HttpRequest> flagHLRequest;

private:
    void ReadTexts(const Brask::ConfigMapping& description);
    void ReadTranslators(const Brask::ConfigMapping& description);
    void ReadFonts(const Brask::ConfigMapping& description);
};

} // namespace QOR
