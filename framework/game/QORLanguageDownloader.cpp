#include "QORLanguageDownloader.h"

namespace QOR {

const char* const LanguageDownloader::CLASS_NAME = "LanguageDownloader";

bool LanguageDownloader::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataProvider::Is(className);
}

// No language pack has been offered by a server yet.
Brask::Ptr<Brask::Config> LanguageDownloader::GetLangInfo(const Brask::String&) const { return nullptr; }

} // namespace QOR
