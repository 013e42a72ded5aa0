/*
 * Checks that text is fit for a picture path, lowercases it and looks files up, tracing each
 * missing path once so that repeated updates do not flood the trace.
 */
#include "VURNCardPictures.h"

#include "BraskFile.h"
#include "s3eDebug.h"

#include <cctype>
#include <set>
#include <string>

namespace VURN {

bool CardPictures::IsPlainName(const Brask::String& text) {
    if (text.isEmpty())
        return false;
    for (const char* c = text.c_str(); *c; ++c) {
        // The cast matters: a negative char passed to isalnum is undefined behaviour.
        if (!std::isalnum((unsigned char)*c) && *c != '_')
            return false;
    }
    return true;
}

bool CardPictures::Exists(const Brask::String& path) {
    if (!path.isEmpty() && Brask::File::fileExists(path.c_str()))
        return true;
    // Main thread only, like every component.
    static std::set<std::string> reported;
    // insert reports true only for a path not yet in the set; an empty path counts as a miss too.
    if (reported.insert(path.c_str()).second)
        IwTraceChannel("GAME", "missing card picture: %s", path.c_str());
    return false;
}

Brask::String CardPictures::Lower(const Brask::String& text) {
    std::string out = text.c_str();
    for (char& c : out)
        c = char(std::tolower((unsigned char)c));
    return Brask::String(out.c_str());
}

} // namespace VURN
