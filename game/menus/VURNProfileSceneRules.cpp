/*
 * Answers questions about a profile screen from its style number and a few input flags, without
 * keeping any state, so the methods can be called in any order. Styles that share an answer are
 * grouped, and a style number outside the enum gets an enabled confirm button, no need of the
 * server and empty text keys.
 */
#include "VURNProfileSceneRules.h"

#include "QORProfiles.h"

namespace VURN {

bool ProfileSceneRules::IsConfirmEnabled(int style, const ProfileForm& form) {
    switch (style) {
    case PVS_CREATE:
    case PVS_CREATE_NO_CANCEL:
        return form.nameOrLogin;
    case PVS_ACCOUNT_NEW:
        return form.nameOrLogin && form.email && form.password && form.repeatedPassword && form.privacyChecked;
    case PVS_LOGIN:
    case PVS_LOGIN_LINKED:
        return form.nameOrLogin && form.password;
    case PVS_LIST:
        return form.rowSelected;
    // PVS_UPDATE, PVS_ACCOUNT_MANAGE and PVS_LOGIN_REMEMBERED end here too, so their button works
    // with an empty form.
    default:
        return true;
    }
}

bool ProfileSceneRules::NeedsServer(int style) {
    return style == PVS_ACCOUNT_NEW || style == PVS_ACCOUNT_MANAGE || style == PVS_LOGIN ||
           style == PVS_LOGIN_REMEMBERED || style == PVS_LOGIN_LINKED;
}

const char* ProfileSceneRules::TitleKey(int style) {
    switch (style) {
    case PVS_CREATE:
    case PVS_CREATE_NO_CANCEL:
        return "prof_create_profile";
    case PVS_UPDATE:
        return "prof_update_profile";
    case PVS_ACCOUNT_NEW:
        return "prof_online_account_new";
    case PVS_LOGIN:
    case PVS_LOGIN_REMEMBERED:
    case PVS_LOGIN_LINKED:
        return "prof_online_account_login";
    case PVS_LIST:
        return "prof_set_active_profile";
    // PVS_ACCOUNT_MANAGE has no title, although ConfirmKey gives it a button text.
    default:
        return "";
    }
}

const char* ProfileSceneRules::ConfirmKey(int style) {
    switch (style) {
    case PVS_CREATE:
    case PVS_CREATE_NO_CANCEL:
        return "prof_create";
    case PVS_UPDATE:
        return "prof_update_profile_confirm";
    case PVS_ACCOUNT_NEW:
        return "prof_online_account_confirm";
    case PVS_ACCOUNT_MANAGE:
        return "prof_manage_account";
    case PVS_LOGIN:
    case PVS_LOGIN_REMEMBERED:
    case PVS_LOGIN_LINKED:
        return "prof_login_profile";
    case PVS_LIST:
        return "prof_select_profile";
    default:
        return "";
    }
}

const char* ProfileSceneRules::CheckNewProfileName(const Brask::String& name, const QOR::Profiles& store) {
    // Only this copy is trimmed; the caller's string keeps its outer spaces. The form of the name
    // is tested before the store is asked.
    Brask::String trimmed = name;
    trimmed.Trim();
    if (!trimmed.ProfileMatch())
        return "prof_profile_name_err2";
    if (store.IsNameTaken(trimmed))
        return "prof_profile_name_err1";
    return "";
}

} // namespace VURN
