/*
 * Supplies a translated title naming the dictator and leaves the rest of the dialog to
 * PlayerNoticeDialog.
 */
#include "VURNTheDictatorDialog.h"

#include "VURNPlayer.h"
#include "VURNRulesText.h"

namespace VURN {

const char* const TheDictatorDialog::CLASS_NAME = "TheDictatorDialog";

namespace {
Brask::String Title(Player* dictator) {
    const Brask::BraskPlayerI* who = dictator;
    return GameText("scenario-dictator-effect", who);
}
} // namespace

// Title is a free function, so it can run before the base class is constructed.
TheDictatorDialog::TheDictatorDialog(Player* dictator, const Brask::String& text)
    : PlayerNoticeDialog(Title(dictator), dictator, text) {}

TheDictatorDialog::~TheDictatorDialog() = default;

bool TheDictatorDialog::Is(const char* className) const {
    // Matches by address, then asks the base class.
    return className == CLASS_NAME || PlayerNoticeDialog::Is(className);
}

} // namespace VURN
