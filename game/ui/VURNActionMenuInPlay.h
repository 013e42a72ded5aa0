#pragma once
// What the civil card menu's branches for cards in play share: the keys
// made of the in-play prefix and a suffix and card names escaped before
// they enter rich text.
#include "VURNActionMenuParts.h"

#include "VURNCivil.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"

namespace VURN::InPlay {

// The card's name in its colour, escaped so that a name never reads as markup.
template <typename Card>
Brask::String Name(const Card* card) {
    if (!card)
        return Brask::String();
    return Brask::String::Format("<div color='%s'>%s</div>", card->GetMsgColor(),
                                 Brask::String::escapeHTML(card->GetName().c_str()).c_str());
}

// "desc-inyourplay-" on the own tableau, "desc-inotherplay-" on another's.
inline Brask::String Key(const ActionMenu::CivilRoles& roles, const char* suffix) {
    return Brask::String(roles.ownCard ? "desc-inyourplay-" : "desc-inotherplay-") + suffix;
}

// The text of the prefixed key with its arguments.
template <typename... Args>
Brask::String Text(const ActionMenu::CivilRoles& roles, const char* suffix, Args... args) {
    return MenuParts::Text(Key(roles, suffix).c_str(), args...);
}

// The picture that marks an upgrade into a different building.
inline constexpr const char* kTulmerIcon = "<img src='GameScene/icon_tulmer.png' height='f' />";

} // namespace VURN::InPlay
