// The profile screen's rules without drawing: the new-name check, the
// confirm-button rule of each style and which styles close on an outside tap.
#include <gtest/gtest.h>

#include "QORProfiles.h"
#include "VURNProfileSceneRules.h"

namespace {

using VURN::ProfileForm;
using VURN::ProfileSceneRules;

// Calls the static rule functions of ProfileSceneRules with plain values, so no screen, tap or
// frame is needed. The name check reads a store that already holds one profile, the confirm rule
// reads a ProfileForm of flags, and the remaining rules take just a style number. The tests walk
// tables or ranges of styles and put the name or style in the failure message.
TEST(ProfileSceneRules, NewNamesAreCheckedAsTheStoreWillTakeThem) {
    QOR::Profiles store; // no drive is started: the store keeps it in memory only
    Brask::Ptr<QOR::Profile> eva(new QOR::Profile());
    eva->name = "Eva";
    // The "EVA" row rests on this profile: in an empty store that name would be free.
    ASSERT_EQ(0, store.AddProfile(eva.get(), false));
    struct Case {
        const char* name;
        const char* error;
    } cases[] = {
        {"abcdefghijklmnopqrstu", "prof_profile_name_err2"}, // 21 letters
        {"a<b", "prof_profile_name_err2"},
        {"a b", "prof_profile_name_err2"},
        {"EVA", "prof_profile_name_err1"},
        {"   ", "prof_profile_name_err2"}, // empty once trimmed: no profile name
        {"  Kim ", ""},
        {"abcdefghijklmnopqrst", ""}, // 20 letters
    };
    // An empty key means the name is accepted. The 20 and 21 letter rows pin both sides of the
    // length limit.
    for (const Case& c : cases)
        EXPECT_STREQ(c.error, ProfileSceneRules::CheckNewProfileName(c.name, store)) << c.name;
}

TEST(ProfileSceneRules, TheConfirmButtonFollowsEachStylesCondition) {
    const ProfileForm empty;
    ProfileForm name;
    name.nameOrLogin = true;
    ProfileForm login = name;
    login.password = true;
    ProfileForm account = login;
    account.email = account.repeatedPassword = true;
    ProfileForm accountAgreed = account;
    accountAgreed.privacyChecked = true;
    ProfileForm row;
    row.rowSelected = true;
    struct Case {
        int style;
        // A reference, so the forms must be declared before the table and outlive it.
        const ProfileForm& form;
        bool enabled;
    } cases[] = {
        {0, empty, true},         {1, empty, false},   {1, name, true},          {2, empty, false},
        {2, name, true},          {3, empty, true},    {4, account, false},      {4, accountAgreed, true},
        {5, empty, true},         {6, name, false},    {6, login, true},         {7, empty, true},
        {8, empty, false},        {8, row, true},      {9, name, false},         {9, login, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.enabled, ProfileSceneRules::IsConfirmEnabled(c.style, c.form)) << "style " << c.style;
}

TEST(ProfileSceneRules, OnlyTheStylesThatMayBeLeftCloseOnAnOutsideTap) {
    // Runs past 9 on purpose: 10 and 11 must close as well.
    for (int style = 0; style <= 11; ++style) {
        const bool closes = style == 0 || style == 3 || style == 5 || style == 8 || style > 9;
        EXPECT_EQ(closes, ProfileSceneRules::WantOutsideTapClose(style)) << "style " << style;
    }
    for (int style = 0; style <= 9; ++style) {
        // True for 4, 5, 6, 7 and 9.
        const bool account = style >= 4 && style != 8;
        EXPECT_EQ(account, ProfileSceneRules::NeedsServer(style)) << "style " << style;
        EXPECT_EQ(style == 0 || style == 5, *ProfileSceneRules::TitleKey(style) == '\0') << "style " << style;
    }
}

} // namespace
