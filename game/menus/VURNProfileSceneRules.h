#pragma once
// The rules of the profile screen that need no drawing: its presentation
// styles with their title and confirm-button texts, when an outside tap
// closes it, when its confirm button is enabled, and the check of a new
// profile name.
#include "BraskString.h"

#include <cstdint>

namespace QOR {
class Profiles;
}

namespace VURN {

// The presentation of the profile screen.
enum ProfileVisualizationStyle : int32_t {
    PVS_NONE = 0,               // nothing: the screen closes itself
    PVS_CREATE = 1,             // create a profile
    PVS_CREATE_NO_CANCEL = 2,   // create a profile; the screen cannot be cancelled
    PVS_UPDATE = 3,             // change the active profile's avatar, gender and colour
    PVS_ACCOUNT_NEW = 4,        // create an online account
    PVS_ACCOUNT_MANAGE = 5,     // the active profile's account
    PVS_LOGIN = 6,              // log in, with the account-creation and recovery buttons
    PVS_LOGIN_REMEMBERED = 7,   // log in with the remembered login
    PVS_LIST = 8,               // choose, add or remove a profile
    PVS_LOGIN_LINKED = 9,       // log in to the scene profile's own account
};

// What the confirm rule looks at, read from the screen's inputs each frame.
struct ProfileForm {
    bool nameOrLogin = false; // the name (login) input holds text
    bool email = false;
    bool password = false;
    bool repeatedPassword = false;
    bool privacyChecked = false;
    bool rowSelected = false;
};

struct ProfileSceneRules {
    // Styles 0, 3, 5 and 8 (and any value above 9) close on an outside tap.
    static bool WantOutsideTapClose(int style) { return style > 9 || ((297 >> style) & 1) != 0; }
    static bool IsConfirmEnabled(int style, const ProfileForm& form);
    // The account styles need the server: until they are built the screen
    // shows the text "warn_message_internet" in their place.
    static bool NeedsServer(int style);
    // The "common" keys of a style's title and confirm button; empty for none.
    static const char* TitleKey(int style);
    static const char* ConfirmKey(int style);
    // The error key for a new profile name (trimmed), or empty when the
    // store takes it: "prof_profile_name_err2" for a name that is not a
    // profile name (1 to 20 characters without space, "<", ">", "/" or
    // backslash; so also an empty one), "prof_profile_name_err1" for a
    // taken one.
    static const char* CheckNewProfileName(const Brask::String& name, const QOR::Profiles& store);
};

} // namespace VURN
