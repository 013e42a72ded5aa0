#pragma once
// Messages of the running game's texts for the rules' log lines and prices.
#include "BraskStringManager.h"
#include "VURNStrings.h"

namespace VURN {

// The text of the key from the game texts with its arguments in order; the
// key itself while no game offers texts. Players are passed as
// `const Brask::BraskPlayerI*`: the texts escape their names.
template <typename... Args>
Brask::String GameText(const char* key, const Args&... args) {
    Brask::StringManager* texts = GS();
    return texts ? texts->Msg(Brask::String(key), args...) : Brask::String(key);
}

} // namespace VURN
