// The player avatar: its two layouts, colour images and looks, pictures by
// rank, gender, computer number and leader, its filling from profiles and
// accounts, its badges and its reminders.
#include "AvatarWorld.h"

#include "BraskOnlineAccount.h"
#include "BraskStringManager.h"
#include "QORProfiles.h"
#include "VURNAvatarGraph.h"
#include "VURNLabel.h"

#include <functional>
#include <string>
#include <vector>

using Brask::Ptr;

namespace {

// Many of the avatars here are held by a Ptr and never added to the scene. Picture() is used where
// the image must exist, and Named() where a row may name an image that does not.
class AvatarTests : public AvatarTest::World {
protected:
    // Callers compare the result with the key to see whether the table has a text of its own for
    // it.
    std::string Common(const char* key) { return game->GetCommonTexts()->GetText(key).c_str(); }
    // state is the engine's number for the online state, not the avatar's own enumeration; rank
    // and gender stay 0 unless given.
    static Ptr<Brask::OnlineAccount> Account(const char* login, int state, int rank = 0, int gender = 0) {
        Ptr<Brask::OnlineAccount> account(new Brask::OnlineAccount());
        account->login = login;
        account->onlineState = state;
        account->rank = rank;
        account->gender = gender;
        return account;
    }
};

TEST_F(AvatarTests, ANewAvatarIsSmallGreenWithEverythingButFrameAndPlateHidden) {
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    EXPECT_FLOAT_EQ(avatar->GetWidth(), 256);
    EXPECT_FLOAT_EQ(avatar->GetHeight(), 219);
    EXPECT_EQ(avatar->GetAvatarColor(), Brask::COLOR_GREEN);
    EXPECT_EQ(avatar->GetFrame()->GetTexture(), Picture("avatars/frame_green.png"));
    EXPECT_EQ(avatar->GetNamePlate()->GetTexture(), Picture("avatars/name_green.png"));
    // The plate of a new avatar stands at 140.8, which equals 0.55 of the width 256. This is its
    // place while the strength badge is hidden; SetVisibleStrength(true) moves it to 123 at the
    // end of the test.
    EXPECT_FLOAT_EQ(avatar->GetNamePlate()->GetX(), 140.8f);
    EXPECT_FLOAT_EQ(avatar->GetNamePlate()->GetY(), 186);
    EXPECT_STREQ(avatar->GetNameLabel()->GetText(), "");
    // The parts exist from the start and are merely hidden, so their getters must not return null
    // on a new avatar.
    const struct {
        const char* name;
        QOR::Component* part;
    } hidden[] = {{"picture", avatar->GetPicture()},          {"frame bottom", avatar->GetFrameBottom()},
                  {"status", avatar->GetStatusBadge()},       {"rank", avatar->GetRankLabel().get()},
                  {"strength", avatar->GetStrengthBadge()},   {"colonisation", avatar->GetColonizationBadge()},
                  {"sand clock", avatar->GetSandClock()},     {"rank number", avatar->GetRankNumber()}};
    for (const auto& h : hidden)
        EXPECT_FALSE(h.part->IsVisible()) << h.name;
    EXPECT_TRUE(avatar->GetFrame()->IsVisible());
    EXPECT_TRUE(avatar->Is(QOR::Avatar::CLASS_NAME));
    EXPECT_TRUE(avatar->Is(QOR::UITextButton::CLASS_NAME));

    // The strength badge moves the plate left in the small layout.
    avatar->SetVisibleStrength(true);
    EXPECT_FLOAT_EQ(avatar->GetNamePlate()->GetX(), 123);
}

TEST_F(AvatarTests, TheBigLayoutScalesTheDesignAndTakesTheBigFrames) {
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    avatar->SetBig(1);
    EXPECT_FLOAT_EQ(avatar->GetWidth(), 659);
    EXPECT_FLOAT_EQ(avatar->GetHeight(), 601);
    EXPECT_EQ(avatar->GetFrame()->GetTexture(), Picture("avatars/frame_this_green.png"));
    EXPECT_EQ(avatar->GetFrameBottom()->GetTexture(), Picture("avatars/frame_this_green_bottom.png"));
    EXPECT_FLOAT_EQ(avatar->GetNamePlate()->GetX(), 659 * 0.5f);
    // The badges already stand where putting them back puts them.
    QOR::Area* status = avatar->GetStatusBadge();
    QOR::Area* rank = avatar->GetRankLabel().get();
    // Place and width of both badges are noted, then ResetRankAndStatePos is called and the same
    // six numbers are read again. Equal values show that SetBig and the reset agree on the
    // positions, so calling the reset on untouched badges moves nothing.
    const float before[] = {status->GetX(), status->GetY(), status->GetWidth(), rank->GetX(), rank->GetY(), rank->GetWidth()};
    avatar->ResetRankAndStatePos();
    const float after[] = {status->GetX(), status->GetY(), status->GetWidth(), rank->GetX(), rank->GetY(), rank->GetWidth()};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(before[i], after[i]) << i;

    // Scaled: the chooser's 0.55; the colour images follow the layout.
    avatar->SetBig(0.55f);
    EXPECT_FLOAT_EQ(avatar->GetWidth(), 659 * 0.55f);
    EXPECT_FLOAT_EQ(avatar->GetHeight(), 601 * 0.55f);
    avatar->SetAvatarColor(Brask::COLOR_BLUE);
    EXPECT_EQ(avatar->GetFrame()->GetTexture(), Picture("avatars/frame_this_blue.png"));
    // SetSmall changes the layout and leaves the frame image alone. The small frame appears with
    // the next SetAvatarColor, even though the colour is the same blue, so that setter must not
    // return early for an unchanged colour.
    avatar->SetSmall();
    EXPECT_EQ(avatar->GetFrame()->GetTexture(), Picture("avatars/frame_this_blue.png")) << "kept until recoloured";
    avatar->SetAvatarColor(Brask::COLOR_BLUE);
    EXPECT_EQ(avatar->GetFrame()->GetTexture(), Picture("avatars/frame_blue.png"));
}

TEST_F(AvatarTests, ColoursAndSlotLooksDressFramePlateAndStrengthBadge) {
    // A colour of 0 or more goes to SetAvatarColor and -1 goes to SetColorBySlotStatus with slot.
    // COLOR_NONE must therefore not be negative, or its row would test slot status 0 instead.
    struct Case {
        const char* what;
        int colour;      // -1: by slot status
        int slot;
        const char* frame;
        const char* bottom; // null: hidden
        const char* plate;
        const char* strength;
    } cases[] = {
        {"red", Brask::COLOR_RED, 0, "avatars/frame_red.png", "avatars/frame_red_bottom.png", "avatars/name_red.png",
         "avatars/strength_red.png"},
        {"yellow", Brask::COLOR_YELLOW, 0, "avatars/frame_yellow.png", "avatars/frame_yellow_bottom.png",
         "avatars/name_yellow.png", "avatars/strength_yellow.png"},
        {"no colour", Brask::COLOR_NONE, 0, "avatars/frame_optional.png", "avatars/frame_optional_bottom.png",
         "avatars/name_optional.png", "avatars/strength_green.png"},
        {"required", -1, 0, "avatars/frame_required.png", "avatars/frame_required_bottom.png",
         "avatars/name_required.png", "avatars/strength_green.png"},
        {"reserved", -1, 1, "avatars/frame_reserved.png", "avatars/frame_reserved_bottom.png",
         "avatars/name_reserved.png", "avatars/strength_green.png"},
        {"optional", -1, 2, "avatars/frame_optional.png", "avatars/frame_optional_bottom.png",
         "avatars/name_optional.png", "avatars/strength_green.png"},
        {"closed", -1, 3, "avatars/none.png", nullptr, "avatars/name_red.png", "avatars/strength_green.png"},
        {"computer", -1, 4, "avatars/frame_required.png", "avatars/frame_required_bottom.png",
         "avatars/name_required.png", "avatars/strength_green.png"},
        // The empty look: its names ("avatars/frame_.png", "avatars/name_.png")
        // name no picture, so the frame and plate draw nothing.
        {"unknown status", -1, 9, "avatars/frame_.png", nullptr, "avatars/name_.png", "avatars/strength_green.png"},
    };
    // The last row relies on these two images being absent: a file added under either name would
    // give the empty look something to draw.
    for (const char* missing : {"avatars/frame_.png", "avatars/name_.png"})
        EXPECT_EQ(nullptr, Brask::ResourceManager::GetInstance()->GetTexture(missing, true)) << missing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ptr<VURN::Avatar> avatar(new VURN::Avatar());
        // The avatar starts out green so that the strength badge tells what was touched: red and
        // yellow change it, while no colour and the slot looks leave it at green.
        avatar->SetAvatarColor(Brask::COLOR_GREEN);
        if (c.colour >= 0)
            avatar->SetAvatarColor(Brask::Color(c.colour));
        else
            avatar->SetColorBySlotStatus(c.slot);
        EXPECT_EQ(avatar->GetFrame()->GetTexture(), Named(c.frame));
        // The closed and the unknown look have no lower frame part. It must be hidden there, and
        // its texture is then left unchecked, since it is not seen.
        EXPECT_EQ(avatar->GetFrameBottom()->IsVisible(), c.bottom != nullptr);
        if (c.bottom) {
            EXPECT_EQ(avatar->GetFrameBottom()->GetTexture(), Picture(c.bottom));
        }
        EXPECT_EQ(avatar->GetNamePlate()->GetTexture(), Named(c.plate));
        EXPECT_EQ(avatar->GetStrengthBadge()->GetTexture(), Picture(c.strength));
    }
}

// The picture number is rank / 5 + 1 with 11 as the top: 4 gives 1, 5 gives 2, 49 gives 10, 50
// gives 11, and 1000 stays at 11. There is no lower limit of 1, so -7 comes out as 0. An unknown
// gender takes the empty picture, here at rank 27.
TEST_F(AvatarTests, RankAndGenderPickTheUserPicture) {
    struct Case {
        int rank;
        Brask::Gender gender;
        const char* picture;
    } cases[] = {
        {0, Brask::GENDER_MALE, "avatars/user/male1.png"},      {4, Brask::GENDER_MALE, "avatars/user/male1.png"},
        {5, Brask::GENDER_MALE, "avatars/user/male2.png"},      {49, Brask::GENDER_MALE, "avatars/user/male10.png"},
        {50, Brask::GENDER_MALE, "avatars/user/male11.png"},    {1000, Brask::GENDER_MALE, "avatars/user/male11.png"},
        // -7 / 5 is -1: the picture "male0.png", which does not exist.
        {-7, Brask::GENDER_MALE, "avatars/user/male0.png"},     {27, Brask::GENDER_FEMALE, "avatars/user/female6.png"},
        {27, Brask::GENDER_UNKNOWN, "avatars/void_avatar.png"},
    };
    EXPECT_EQ(nullptr, Brask::ResourceManager::GetInstance()->GetTexture("avatars/user/male0.png", true));
    for (const Case& c : cases) {
        Ptr<VURN::Avatar> avatar(new VURN::Avatar());
        avatar->SetRankValue(c.rank);
        avatar->SetByRankAndGender(c.gender);
        // The file name is kept even when no such image exists, and the picture is made visible
        // all the same, so visibility does not tell whether a texture was found.
        EXPECT_EQ(std::string(avatar->GetAvatarFile().c_str()), c.picture) << c.rank << " " << c.gender;
        EXPECT_EQ(avatar->GetPicture()->GetTexture(), Named(c.picture));
        EXPECT_TRUE(avatar->GetPicture()->IsVisible());
        // The number shows the rank itself, not the limited picture number: 1000 reads 1000.
        EXPECT_EQ(std::string(avatar->GetRankNumber()->GetText()), std::to_string(c.rank));
    }
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    avatar->SetAIAvatar(3, Brask::GENDER_FEMALE);
    EXPECT_EQ(avatar->GetPicture()->GetTexture(), Picture("avatars/ai/aif3.png"));
    avatar->SetAIAvatar(3, Brask::GENDER_MALE);
    EXPECT_EQ(avatar->GetPicture()->GetTexture(), Picture("avatars/ai/ai3.png"));
}

TEST_F(AvatarTests, ItsPicturesOutliveTheReleaseOfTheSceneThatMadeIt) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    // A texture cached by earlier work could belong to another group and survive for that reason.
    // After RemoveAll the avatars have to load their images themselves, while the scene's default
    // group is current.
    resources->RemoveAll(); // nothing loaded earlier under another group
    resources->SetCurrentGroup(Brask::RG_DEFAULT);
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    avatar->SetAIAvatar(2, Brask::GENDER_FEMALE);
    // The second avatar covers images that setters fetch after construction: the blue set and the
    // red status.
    Ptr<VURN::Avatar> dressed(new VURN::Avatar());
    dressed->SetAvatarColor(Brask::COLOR_BLUE);
    dressed->SetOnlineState(QOR::Avatar::OFFLINE);
    // The avatar may switch the group while it loads, but it has to put the former one back, or
    // later scene textures would land in the wrong group.
    EXPECT_EQ(resources->GetCurrentGroup(), Brask::RG_DEFAULT) << "the scene's group is current again";

    // What a scene ends with: its default group is released.
    resources->RemoveGroup(Brask::RG_DEFAULT);
    const struct {
        const char* name;
        QOR::Area* part;
    } parts[] = {{"avatars/frame_green.png", avatar->GetFrame()},
                 {"avatars/name_green.png", avatar->GetNamePlate()},
                 {"avatars/status_none.png", avatar->GetStatusBadge()},
                 {"avatars/rank.png", avatar->GetRankLabel().get()},
                 {"avatars/ai/aif2.png", avatar->GetPicture()},
                 {"avatars/frame_blue.png", dressed->GetFrame()},
                 {"avatars/frame_blue_bottom.png", dressed->GetFrameBottom()},
                 {"avatars/name_blue.png", dressed->GetNamePlate()},
                 {"avatars/strength_blue.png", dressed->GetStrengthBadge()},
                 {"avatars/status_red.png", dressed->GetStatusBadge()}};
    // Textures are compared by pointer. An image released with the group would be loaded anew by
    // Picture() and would not be the object the part holds, so equal pointers mean that the
    // avatar's image was still kept.
    for (const auto& p : parts)
        EXPECT_EQ(p.part->GetTexture(), Picture(p.name)) << p.name << " would be loaded a second time";
}

TEST_F(AvatarTests, LeadersShowTheirBaseCardsPictureAndOnlyPlainIdentifiersBecomePaths) {
    // The id becomes part of a path, so its form is checked first. A trailing _2 is cut off to
    // reach the base card's image; an id with dots and a slash, a lower-case id and an id without
    // an image fall back to the empty picture.
    const struct {
        const char* id;
        const char* picture;
    } cases[] = {
        {"TOSSIVERNO", "avatars/common/TOSSIVERNO.png"}, {"TOSSIVERNO_2", "avatars/common/TOSSIVERNO.png"},
        {"NONE", "avatars/void_avatar.png"},              {"", "avatars/void_avatar.png"},
        {"NO_SUCH_LEADER", "avatars/void_avatar.png"},    {"../TOSSIVERNO", "avatars/void_avatar.png"},
        {"tossiverno", "avatars/void_avatar.png"},
    };
    for (const auto& c : cases) {
        const Brask::String path = VURN::Avatar::GetAvatarFileForLeader(c.id);
        EXPECT_EQ(std::string(path.c_str()), c.picture) << c.id;
        Picture(path.c_str());
    }
}

TEST_F(AvatarTests, NamesAreEscapedAndTheComputerMarkIsTheOnlyMarkup) {
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    // The label reads markup, as the computer mark shows, so a name must be escaped before it goes
    // in. GetLoginName still returns the name as given; callers that put it into another label get
    // it unescaped.
    avatar->SetLoginName("<img src='x.png'/>&Bo");
    EXPECT_STREQ(avatar->GetLoginName(), "<img src='x.png'/>&Bo");
    const std::string plain = avatar->GetNameLabel()->GetText();
    EXPECT_EQ(plain.find('<'), std::string::npos) << plain;
    EXPECT_NE(plain.find("&lt;img"), std::string::npos) << plain;
    avatar->ShowAsAI(true);
    const std::string marked = avatar->GetNameLabel()->GetText();
    // The mark goes in front of the escaped name and is not escaped itself; escaping the joined
    // text would print the mark as letters.
    EXPECT_EQ(marked, "<img src='avatars/replaced_by_ai.png' h='55' valign='b' /> " + plain);
    Picture("avatars/replaced_by_ai.png");
    // ClearAvatar empties the name, hides picture and rank and leaves the state offline, yet the
    // mark set by ShowAsAI stays: the label is then the mark and a space.
    avatar->ClearAvatar();
    EXPECT_STREQ(avatar->GetNameLabel()->GetText(), "<img src='avatars/replaced_by_ai.png' h='55' valign='b' /> ");
    EXPECT_FALSE(avatar->GetPicture()->IsVisible());
    EXPECT_FALSE(avatar->GetRankLabel()->IsVisible());
    EXPECT_EQ(avatar->GetOnlineState(), QOR::Avatar::OFFLINE);
}

// Every login beginning with "#AI" is a computer opponent: character 3 read
// as a number (0 when it is no digit), character 4 "F" female, else male; a
// short login is read no further than it goes.
TEST_F(AvatarTests, EveryHashAILoginIsAComputerLogin) {
    // The text key is online_ plus up to four characters after the # in lower case: #AI1Mx gives
    // online_ai1m and #AIxyz gives online_aixy. The picture follows character 4 as written, so
    // #AI3f has the male picture ai3 and still the key online_ai3f.
    struct Case {
        const char* login;
        bool computer;
        const char* picture;
        const char* key;  // the shown name's key, or null for the login itself
        bool inTable;     // the key has a text of its own in the table
    } cases[] = {
        {"#AI1M", true, "avatars/ai/ai1.png", "online_ai1m", true},
        {"#AI2F", true, "avatars/ai/aif2.png", "online_ai2f", true},
        {"#AI1Mx", true, "avatars/ai/ai1.png", "online_ai1m", true},
        {"#AI1X", true, "avatars/ai/ai1.png", "online_ai1x", false},
        {"#AI3f", true, "avatars/ai/ai3.png", "online_ai3f", true},
        {"#AIxyz", true, "avatars/ai/ai0.png", "online_aixy", false},
        {"#AIxF", true, "avatars/ai/aif0.png", "online_aixf", false},
        {"#AI1", true, "avatars/ai/ai1.png", "online_ai1", false},
        {"#AI", true, "avatars/ai/ai0.png", "online_ai", false},
        {"#ai1M", false, "avatars/user/male3.png", nullptr, false},
        {"Ann", false, "avatars/user/male3.png", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        Ptr<VURN::Avatar> avatar(new VURN::Avatar());
        // All rows carry rank 12, which gives a person 12 / 5 + 1 = 3, the picture male3. For a
        // computer login the rank is dropped: its badge is hidden and its value reads 0.
        Ptr<Brask::OnlineAccount> account = Account(c.login, Brask::BraskOnlineState::IN_LOBBY, 12);
        avatar->LoadFromOnlineAccount(account.get(), Brask::SessionId(7));
        EXPECT_EQ(avatar->IsShownAsAI(), c.computer);
        EXPECT_EQ(std::string(avatar->GetAvatarFile().c_str()), c.picture);
        EXPECT_EQ(avatar->GetRankLabel()->IsVisible(), !c.computer);
        EXPECT_EQ(avatar->GetRankValue(), c.computer ? 0 : 12);
        const std::string shown = avatar->GetNameLabel()->GetText();
        if (c.key) {
            EXPECT_EQ(avatar->GetLoginName(), Common(c.key));
            // For a key without a text of its own the shown name is whatever the lookup returns,
            // and equality with Common() is enough.
            if (c.inTable) {
                EXPECT_NE(Common(c.key), c.key) << "a text of the table";
            }
            EXPECT_EQ(shown.rfind("<img src='avatars/replaced_by_ai.png'", 0), 0u) << shown;
        } else {
            // #ai1M lands here: the prefix is compared with its case, so the login is shown as it
            // is.
            EXPECT_STREQ(avatar->GetLoginName(), c.login);
        }
    }
    // No account changes nothing.
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    avatar->LoadFromOnlineAccount(nullptr, Brask::SessionId(7));
    EXPECT_STREQ(avatar->GetLoginName(), "");
}

TEST_F(AvatarTests, AProfilesAccountTakesTheEngineStateAsItStandsUnlikeADirectAccount) {
    Ptr<Brask::OnlineAccount> account = Account("Ann", Brask::BraskOnlineState::IN_LOBBY, 30, 1);
    Ptr<QOR::Profile> profile(new QOR::Profile());
    // The profile's name differs from the account's login Ann, so the label shows which of the two
    // is used: the profile's name, escaped.
    profile->name = "Ann <3";
    profile->gender = Brask::GENDER_FEMALE;
    profile->favouriteColor = Brask::COLOR_BLUE;
    profile->onlineAccount = account;

    Ptr<VURN::Avatar> fromProfile(new VURN::Avatar());
    fromProfile->LoadFromProfile(profile);
    Ptr<VURN::Avatar> direct(new VURN::Avatar());
    direct->LoadFromOnlineAccount(account.get(), Brask::SessionId(7));
    // The same IN_LOBBY gives green through the profile and orange directly. LoadFromProfile
    // passes the engine's number on unchanged, while LoadFromOnlineAccount translates it, so
    // merging the two paths would change the badge that one of them shows.
    EXPECT_EQ(fromProfile->GetStatusBadge()->GetTexture(), Picture("avatars/status_green.png"));
    EXPECT_EQ(direct->GetStatusBadge()->GetTexture(), Picture("avatars/status_orange.png"));
    EXPECT_EQ(std::string(fromProfile->GetAvatarFile().c_str()), "avatars/user/female7.png");
    EXPECT_TRUE(fromProfile->GetRankLabel()->IsVisible());
    EXPECT_STREQ(fromProfile->GetNameLabel()->GetText(), "Ann &lt;3");
    EXPECT_EQ(fromProfile->GetAvatarColor(), Brask::COLOR_BLUE) << "the profile's favourite colour";

    // Without an account: rank 1's picture and no rank badge.
    profile->onlineAccount = nullptr;
    Ptr<VURN::Avatar> local(new VURN::Avatar());
    local->LoadFromProfile(profile);
    EXPECT_EQ(std::string(local->GetAvatarFile().c_str()), "avatars/user/female1.png");
    EXPECT_FALSE(local->GetRankLabel()->IsVisible());

    // Without a profile: the empty picture, green and the word for green.
    Ptr<VURN::Avatar> none(new VURN::Avatar());
    // Red is set first so that the green afterwards can only come from the load.
    none->SetAvatarColor(Brask::COLOR_RED);
    none->LoadFromProfile(nullptr);
    EXPECT_EQ(std::string(none->GetAvatarFile().c_str()), "avatars/void_avatar.png");
    EXPECT_EQ(none->GetAvatarColor(), Brask::COLOR_GREEN);
    EXPECT_EQ(std::string(none->GetNameLabel()->GetText()), Common("green"));
}

// Every filling and badge operation places the name plate for the badges
// as they stand, so a badge shown behind the avatar's back still moves it.
TEST_F(AvatarTests, EveryFillingEndsByPlacingTheNamePlate) {
    Ptr<QOR::Profile> profile(new QOR::Profile());
    profile->name = "Ann";
    Ptr<Brask::OnlineAccount> account = Account("Bo", Brask::BraskOnlineState::IN_LOBBY, 3);
    struct Row {
        const char* name;
        std::function<void(VURN::Avatar&)> fill;
    };
    // The plate must be placed also where the operation has nothing to fill in: no seat, no
    // profile, a bonus of 0, a badge hidden.
    const Row rows[] = {
        {"no seat", [](VURN::Avatar& a) { a.SetFromPlayer(nullptr, false); }},
        {"no profile", [](VURN::Avatar& a) { a.LoadFromProfile(nullptr); }},
        {"a profile", [&](VURN::Avatar& a) { a.LoadFromProfile(profile); }},
        {"an account", [&](VURN::Avatar& a) { a.LoadFromOnlineAccount(account.get(), Brask::SessionId(7)); }},
        {"a strength", [](VURN::Avatar& a) { a.SetStrengthValue(4); }},
        {"a colonisation bonus", [](VURN::Avatar& a) { a.SetColonizationBonusValue(0); }},
        {"the colonisation badge hidden", [](VURN::Avatar& a) { a.SetVisibleColonizationBonus(false); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ptr<VURN::Avatar> avatar(new VURN::Avatar());
        // The badge is switched on directly. SetVisibleStrength would move the plate at once and
        // the row would prove nothing; this way the plate waits at 140.8 until fill runs and must
        // then stand at 123.
        avatar->GetStrengthBadge()->SetVisible(true);
        ASSERT_FLOAT_EQ(avatar->GetNamePlate()->GetX(), 140.8f) << "not yet placed";
        row.fill(*avatar);
        EXPECT_FLOAT_EQ(avatar->GetNamePlate()->GetX(), 123) << "left of the strength badge";
    }
}

TEST_F(AvatarTests, OnlineBadgesFollowTheStateAndOfflineMode) {
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    // 9 is no named state of the enumeration and takes the neutral image instead of keeping the
    // former one, which by then is red.
    const struct {
        QOR::Avatar::OnlineState state;
        const char* picture;
    } cases[] = {{QOR::Avatar::IN_THIS_SESSION, "avatars/status_green.png"},
                 {QOR::Avatar::IN_LOBBY, "avatars/status_orange.png"},
                 {QOR::Avatar::ELSEWHERE, "avatars/status_orange.png"},
                 {QOR::Avatar::OFFLINE, "avatars/status_red.png"},
                 {QOR::Avatar::OnlineState(9), "avatars/status_none.png"}};
    for (const auto& c : cases) {
        avatar->SetOnlineState(c.state);
        EXPECT_EQ(avatar->GetStatusBadge()->GetTexture(), Picture(c.picture)) << c.state;
    }
    avatar->SetOfflineMode(true);
    EXPECT_EQ(avatar->GetStatusBadge()->GetTexture(), Picture("avatars/status_offline_mode.png"));
    using E = Brask::BraskOnlineState::OnlineState;
    // The flag decides for IN_SESSION: green with it, orange without. IN_LOBBY is orange and
    // OFFLINE red even with the flag set.
    EXPECT_STREQ(VURN::Avatar::GetOnlineStatusTexture(E::IN_SESSION, true), "avatars/status_green.png");
    EXPECT_STREQ(VURN::Avatar::GetOnlineStatusTexture(E::IN_SESSION, false), "avatars/status_orange.png");
    EXPECT_STREQ(VURN::Avatar::GetOnlineStatusTexture(E::IN_LOBBY, true), "avatars/status_orange.png");
    EXPECT_STREQ(VURN::Avatar::GetOnlineStatusTexture(E::OFFLINE, true), "avatars/status_red.png");
}

// The badge is made by the first value other than 0, and a later one keeps its image. To go from 1
// to 2 the caller has to pass 0 in between, which removes the badge.
TEST_F(AvatarTests, TheStrengthBonusKeepsItsFirstNumberUntilZeroRemovesIt) {
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    avatar->SetVisibleStrength(true);
    avatar->SetStrengthValue(7);
    EXPECT_GT(avatar->GetStrengthBadge()->GetChildren().size(), 0u) << "the digits";
    avatar->SetStrengthBonusValue(1);
    ASSERT_NE(avatar->GetStrengthBonusBadge(), nullptr);
    EXPECT_EQ(avatar->GetStrengthBonusBadge()->GetTexture(), Picture("Cards/img/kalvirandus_plus1.png"));
    avatar->SetStrengthBonusValue(2);
    EXPECT_EQ(avatar->GetStrengthBonusBadge()->GetTexture(), Picture("Cards/img/kalvirandus_plus1.png"))
        << "the first number stays";
    EXPECT_TRUE(avatar->GetStrengthBonusBadge()->IsVisible());
    // It stands on the badge's lower edge at its right quarter.
    QOR::Area* badge = avatar->GetStrengthBadge();
    EXPECT_FLOAT_EQ(avatar->GetStrengthBonusBadge()->GetBottom(), badge->GetBottom());
    EXPECT_FLOAT_EQ(avatar->GetStrengthBonusBadge()->GetLeft(), badge->GetLeft() + badge->GetWidth() * 0.75f);
    avatar->SetVisibleStrength(false);
    EXPECT_FALSE(avatar->GetStrengthBonusBadge()->IsVisible());
    // The count shows that 0 takes the badge out of the avatar's children instead of hiding it,
    // and that a second 0 finds nothing to remove.
    const size_t children = avatar->GetChildren().size();
    avatar->SetStrengthBonusValue(0);
    EXPECT_EQ(avatar->GetStrengthBonusBadge(), nullptr);
    EXPECT_EQ(avatar->GetChildren().size(), children - 1);
    avatar->SetStrengthBonusValue(0);
    EXPECT_EQ(avatar->GetChildren().size(), children - 1) << "0 without a badge does nothing";
    // The strength badge is still hidden here, so the new bonus badge must start hidden as well;
    // otherwise a bonus would show without the strength it belongs to.
    avatar->SetStrengthBonusValue(2);
    ASSERT_NE(avatar->GetStrengthBonusBadge(), nullptr);
    EXPECT_EQ(avatar->GetStrengthBonusBadge()->GetTexture(), Picture("Cards/img/kalvirandus_plus2.png"))
        << "after 0 the new number";
    EXPECT_FALSE(avatar->GetStrengthBonusBadge()->IsVisible()) << "hidden with the strength badge";

    // The colonisation badge needs no separate call to show: 2 makes it visible and 0 hides it.
    avatar->SetColonizationBonusValue(2);
    EXPECT_TRUE(avatar->GetColonizationBadge()->IsVisible());
    avatar->SetColonizationBonusValue(0);
    EXPECT_FALSE(avatar->GetColonizationBadge()->IsVisible());
}

TEST_F(AvatarTests, TheUsedLeaderReminderKeepsItsFirstLeaderUntilRemoved) {
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    // Hiding a reminder that was never shown must not create one, so the getter stays null.
    avatar->SetUsedLeaderReminderVisible(false, "TOSSIVERNO");
    EXPECT_EQ(avatar->GetUsedLeaderReminder(), nullptr) << "hiding creates nothing";
    avatar->SetUsedLeaderReminderVisible(true, "TOSSIVERNO");
    // The hidden reminder is kept with its image, so showing it for NOLVENNE brings back
    // TOSSIVERNO. RemoveLeaderReminder has to come between two different leaders.
    avatar->SetUsedLeaderReminderVisible(false, "");
    avatar->SetUsedLeaderReminderVisible(true, "NOLVENNE");
    ASSERT_NE(avatar->GetUsedLeaderReminder(), nullptr);
    EXPECT_EQ(avatar->GetUsedLeaderReminder()->GetTexture(), Picture("GameScene/reminderTOSSIVERNO.png"));
    // The reminder is created later than the sand clock, so it must be put below it in the child
    // order rather than at the end.
    EXPECT_GT(avatar->GetChildIndex(avatar->GetSandClock()), avatar->GetChildIndex(avatar->GetUsedLeaderReminder()))
        << "the sand clock stays above";
    avatar->RemoveLeaderReminder();
    EXPECT_FALSE(avatar->IsUsedLeaderReminderVisible());
    avatar->SetUsedLeaderReminderVisible(true, "NOLVENNE");
    EXPECT_EQ(avatar->GetUsedLeaderReminder()->GetTexture(), Picture("GameScene/reminderNOLVENNE.png"));
    EXPECT_EQ(avatar->GetUsedLeaderId(), "NOLVENNE");
}

TEST_F(AvatarTests, TheTwoTokensShareAColumnLeftOfTheStrengthBadge) {
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    avatar->SetBig(1); // the column keeps the small design's place
    // Alone, a token stands at y 137.6. When both show, each moves 35 away from that line: the
    // castle down to 172.6 and the leader choice up to 102.6. Hiding either one sends the other
    // back to the middle.
    avatar->SetHimejiReminderVisible(true);
    QOR::Area* castle = avatar->GetCastleToken();
    ASSERT_NE(castle, nullptr);
    EXPECT_NEAR(castle->GetX(), -7.15f, 1e-3f);
    EXPECT_NEAR(castle->GetY(), 137.6f, 1e-3f);
    avatar->SetUlmaridReminderVisible(true);
    QOR::Area* choice = avatar->GetLeaderChoiceToken();
    EXPECT_NEAR(castle->GetY(), 172.6f, 1e-3f);
    EXPECT_NEAR(choice->GetY(), 102.6f, 1e-3f);
    avatar->SetUlmaridReminderVisible(false);
    EXPECT_NEAR(castle->GetY(), 137.6f, 1e-3f);
    EXPECT_FALSE(choice->IsVisible());
    EXPECT_EQ(castle->GetTexture(), Picture("GameScene/himeji_token.png"));
    EXPECT_EQ(choice->GetTexture(), Picture("GameScene/ulmarid_token.png"));
    // The castle alone hidden, then the leader-choice token alone.
    avatar->SetHimejiReminderVisible(false);
    avatar->SetUlmaridReminderVisible(true);
    EXPECT_NEAR(choice->GetY(), 137.6f, 1e-3f);
    EXPECT_FALSE(castle->IsVisible());
}

TEST_F(AvatarTests, TapsLeftOfTheAvatarReachTheRedCrossReminderOnlyWhileItShows) {
    Ptr<VURN::Avatar> avatar = Shown(600, 600);
    avatar->SetRedCrossReminderVisible(true);
    QOR::Area* reminder = avatar->GetRedCrossReminder();
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->GetTexture(), Picture("GameScene/redCrossReminder.png"));
    reminder->AcceptTap(false);
    // A frame passes before each query so that the change of visibility and the tap setting have
    // reached the scene.
    Frame();
    auto accepterAt = [&](float x, float y) {
        QOR::Component::EventAccepterQueryResult result;
        scene->GetRootArea()->GetEventAccepter(x, y, Brask::TapGestureEvent_ClassName, result);
        return result.accepter;
    };
    // The avatar's left edge is at 600 and its height is 219, so this point is 60 left of it at
    // mid height, 540 by 709.5: outside the avatar's box but on the reminder.
    const float x = 600 - 60, y = 600 + 219 * 0.5f;
    EXPECT_EQ(accepterAt(x, y), static_cast<Brask::GestureAccepter*>(reminder));
    avatar->SetRedCrossReminderVisible(false);
    Frame();
    // Another component may take the tap now; it is enough that the hidden reminder no longer
    // does.
    EXPECT_NE(accepterAt(x, y), static_cast<Brask::GestureAccepter*>(reminder));
    EXPECT_FALSE(avatar->IsRedCrossReminderVisible());
}

TEST_F(AvatarTests, PulsingFlashAndTheDebugValue) {
    Ptr<VURN::Avatar> avatar = Shown();
    avatar->SetPulsing(true);
    EXPECT_TRUE(avatar->HasVisualState(QOR::Component::Pulsing));
    avatar->SetPulsing(false);
    EXPECT_FALSE(avatar->HasVisualState(QOR::Component::Pulsing));

    avatar->FlashRankArea();
    Frames(70);
    EXPECT_FLOAT_EQ(avatar->GetRankLabel()->GetScaleX(), 1);

    const size_t children = avatar->GetChildren().size();
    // The first call comes outside debug mode and must add no child. In debug mode two calls add
    // one child between them: the second writes 3.25 over 120.5.
    avatar->SetDebugAiVal(true, 120.5f);
    EXPECT_EQ(avatar->GetChildren().size(), children) << "outside debug mode nothing shows";
    game->SetDebugMode(true);
    avatar->SetDebugAiVal(true, 120.5f);
    avatar->SetDebugAiVal(false, 3.25f);
    EXPECT_EQ(avatar->GetChildren().size(), children + 1);
    EXPECT_STREQ(avatar->GetDebugAiText(), "3.25");
    game->SetDebugMode(false);
}

TEST_F(AvatarTests, AGraphAvatarKeepsItsSlimFrameThroughLayoutsAndColours) {
    Ptr<VURN::AvatarGraph> avatar(new VURN::AvatarGraph());
    EXPECT_TRUE(avatar->Is(QOR::Avatar::CLASS_NAME));
    // The second round runs after a switch to the big layout and back. Recolouring must then
    // restore the slim frame's own values, 30.5 and 160, and the images from its own folder,
    // instead of the common avatar's.
    for (int round = 0; round < 2; ++round) {
        avatar->SetAvatarColor(Brask::COLOR_RED);
        EXPECT_FLOAT_EQ(avatar->GetFrameBottom()->GetY(), 30.5f);
        EXPECT_FLOAT_EQ(avatar->GetPicture()->GetWidth(), 160);
        EXPECT_FLOAT_EQ(avatar->GetPicture()->GetHeight(), 160);
        EXPECT_EQ(avatar->GetFrame()->GetTexture(), Picture("GameScene/statsGraph/avatars/avatar_frame_red.png"));
        EXPECT_EQ(avatar->GetFrameBottom()->GetTexture(),
                  Picture("GameScene/statsGraph/avatars/avatar_frame_red_bottom.png"));
        avatar->SetBig(1);
        avatar->SetSmall();
    }
    avatar->SetAvatarFrameBottom("");
    EXPECT_FALSE(avatar->GetFrameBottom()->IsVisible());
}

// Every picture the avatar names in any of its states, and the texts it
// looks up, exist in the built rom tree and the English tables.
TEST_F(AvatarTests, EveryNamedPictureAndTextExists) {
    for (const char* colour : {"red", "blue", "green", "yellow"}) {
        const std::string c = colour;
        for (const std::string& name :
             {"avatars/frame_" + c + ".png", "avatars/frame_" + c + "_bottom.png", "avatars/frame_this_" + c + ".png",
              "avatars/frame_this_" + c + "_bottom.png", "avatars/name_" + c + ".png", "avatars/strength_" + c + ".png",
              "settings/" + c + "_but.png", "GameScene/statsGraph/avatars/avatar_frame_" + c + ".png",
              "GameScene/statsGraph/avatars/avatar_frame_" + c + "_bottom.png"})
            Picture(name);
        EXPECT_NE(Common(colour), colour);
    }
    for (const char* look : {"required", "reserved"})
        for (const std::string& name : {std::string("avatars/frame_this_") + look + ".png",
                                        std::string("avatars/frame_this_") + look + "_bottom.png"})
            Picture(name);
    // Number 0 is included because a computer login without a digit uses it.
    for (int n = 0; n <= 4; ++n) {
        Picture("avatars/ai/ai" + std::to_string(n) + ".png");
        Picture("avatars/ai/aif" + std::to_string(n) + ".png");
        for (const char* g : {"m", "f"}) {
            const std::string key = "online_ai" + std::to_string(n) + g;
            EXPECT_NE(Common(key.c_str()), key);
        }
    }
    for (const char* name : {"avatars/rank.png", "avatars/colonization_bonus.png", "avatars/sand_clock.png",
                             "avatars/status_none.png", "avatars/replaced_by_ai_white.png", "settings/male_but.png",
                             "settings/female_but.png"})
        Picture(name);
    for (const char* key : {"prof_male", "prof_female"})
        EXPECT_NE(Common(key), key);
    // Every leader of the catalogue has its picture and its used reminder.
    VURN::DataLoader* loader = VURN::DataLoader::GetInstance();
    // The count guards against an empty catalogue, with which the loop would check nothing and
    // pass.
    int leaders = 0;
    for (const Brask::Ptr<VURN::Civil>& civil : loader->GetCivils())
        if (civil->IsLeader()) {
            ++leaders;
            const Brask::String id = civil->GetIdentifier();
            // The fallback picture exists as a file, so Picture() alone would let a leader without
            // an image through.
            EXPECT_STRNE(VURN::Avatar::GetAvatarFileForLeader(id).c_str(), "avatars/void_avatar.png") << id.c_str();
            Picture(VURN::Avatar::GetAvatarFileForLeader(id).c_str());
            // The reminder's name takes the whole id, with no suffix cut off, so a leader whose id
            // ends in _2 would need a reminder of its own.
            Picture(std::string("GameScene/reminder") + id.c_str() + ".png");
        }
    EXPECT_GT(leaders, 10);
}

} // namespace
