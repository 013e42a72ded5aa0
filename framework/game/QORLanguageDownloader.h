#pragma once
// The data provider of the downloadable language packs: for each language
// the server offers, its information (files, fonts). Registered under
// "LanguageDownloader" at start-up; the online client fills it.
#include "BraskConfig.h"
#include "BraskDataModules.h"

namespace QOR {

class LanguageDownloader : public Brask::DataProvider {
public:
    static const char* const CLASS_NAME; // "LanguageDownloader"

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}

    // The information of a language the downloader knows; null otherwise.
    virtual Brask::Ptr<Brask::Config> GetLangInfo(const Brask::String& language) const;
};

} // namespace QOR
