#pragma once
// Card picture paths built from card identifiers: an identifier becomes
// part of a path only when it is a plain name (letters, digits and
// underscores), and a picture that is missing is reported once per path,
// leaving the piece that wanted it empty.
#include "BraskString.h"

namespace VURN {

class CardPictures {
public:
    // Letters, digits and underscores only, not empty.
    static bool IsPlainName(const Brask::String& text);
    // Whether the file exists; the first miss of each path is logged.
    static bool Exists(const Brask::String& path);
    static Brask::String Lower(const Brask::String& text);
};

} // namespace VURN
