/*
 * Looks up texts in the string table, or returns the key.
 */
#include "QORFriendListSettings.h"

namespace QOR {

Brask::String FriendListSettings::Text(const Brask::String& key) const {
    return stringManager ? stringManager->GetText(key) : key;
}

} // namespace QOR
