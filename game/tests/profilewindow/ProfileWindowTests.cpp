// Other players' profiles in the game's window, opened through the game
// object and driven by clicks: relation buttons, badges, games, favourites,
// the spectate button of a friend, the account page and the analytics tags.
#include "ProfileWindowWorld.h"

#include "QOROnlineProfileDetail.h"
#include "QORUIWindowScene.h"
#include "QORUITextArea.h"
#include "RecordingOpener.h"
#include "VURNFriendSessionsWindow.h"

#include <algorithm>
#include <filesystem>

namespace {

using ProfileWindowTest::kBea;

// Runs a profile window for several users and checks what it shows, sends and logs. Most tests go
// through `Open`, which has the game show the window, feeds a YAML answer to the details provider,
// runs frames until the fade is over and returns the topmost profile window. Tests then look parts
// up by name, tap them and count messages or tags. The fixture keeps its users and relations for a
// whole test, so tests that loop over rows close each window and run a few frames before the next
// row opens one.
class ProfileWindow : public ProfileWindowTest::World {};

// "dropdown", the picture's path among `pictures`, or "spacer".
std::vector<std::string> ChildTextures(QOR::Component* box, const std::vector<std::string>& pictures = {}) {
    std::vector<std::string> names;
    for (const auto& child : box->GetChildren()) {
        // Anything unrecognised keeps this name, so an area whose picture is not among `pictures`
        // also reads as "spacer". Pass every picture that could appear if a wrong one should be
        // named in the failure.
        std::string name = "spacer";
        if (child->Is(QOR::UIDropdown::CLASS_NAME))
            name = "dropdown";
        else if (child->Is(QOR::Area::CLASS_NAME))
            for (const std::string& picture : pictures) {
                // The resource manager's texture for the path is compared by pointer, so no pixels
                // are read. The null check keeps an area without a texture from matching a path
                // that yields no texture.
                Brask::Texture* shown = static_cast<QOR::Area*>(child.get())->GetTexture();
                if (shown && shown == Brask::ResourceManager::GetInstance()->GetTexture(picture.c_str(), true))
                    name = picture;
            }
        names.push_back(name);
    }
    return names;
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search resumes one character after the last hit, so overlapping matches count: "aa"
    // occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(ProfileWindow, RelationButtonsByWhoIsShown) {
    struct Row {
        int userId;
        bool friendOf;
        bool friendShown;
        bool ignoreShown;
        const char* ignoreText;
    };
    // The order matters: `MakeFriend` in the last row stays in force for the rest of the test, so
    // the row where Bea is no friend has to come before it.
    const Row rows[] = {
        {GameLobbyTest::kMe, false, false, false, nullptr}, // my own profile
        {kBea, false, true, true, "Ignore"},
        {kBea, true, true, true, "Watch"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.userId);
        if (row.friendOf)
            MakeFriend(kBea);
        // The detail is built for the row's own user, because the default one is about Bea and
        // would not fill the window of another user.
        VURN::VURNProfileWindow* window = Open(row.userId, "{userID: " + std::to_string(row.userId) + ", gameID: 2}");
        ASSERT_NE(window, nullptr);
        QOR::UITextButton* friendButton = Button(*window, "friendBtn");
        QOR::UITextButton* ignoreButton = Button(*window, "ignoreBtn");
        ASSERT_TRUE(friendButton && ignoreButton);
        EXPECT_EQ(friendButton->IsVisible(), row.friendShown);
        EXPECT_EQ(ignoreButton->IsVisible(), row.ignoreShown);
        if (row.ignoreText) {
            EXPECT_EQ(std::string(ignoreButton->GetText().c_str()), row.ignoreText);
        }
        window->CloseWindow(false);
        Frames(5);
    }
}

TEST_F(ProfileWindow, BadgesGamesAndFavouritesOfTheDetail) {
    VURN::VURNProfileWindow* window = Open(kBea);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->GetLoadingLabel()->IsVisible());
    EXPECT_TRUE(window->GetPart("badges_box")->IsVisible());
    // The detail has five badges and two super badges, yet six children are expected: 3 + 1 spacer
    // + 2.
    EXPECT_EQ(ChildTextures(window->GetPart("badges_img_container")),
              (std::vector<std::string>{"dropdown", "dropdown", "dropdown", "spacer", "dropdown", "dropdown"}))
        << "three badges, the spacer, then every super badge";
    // Three ids in the detail, 301, 305 and 2, give two icons. fm.png is offered only as a
    // candidate, so that it would be named if it turned up.
    EXPECT_EQ(ChildTextures(window->GetPart("games_img_container"),
                            {"appsIcons/fm.png", "appsIcons/vurn.png", "appsIcons/omberlin.png"}),
              (std::vector<std::string>{"appsIcons/vurn.png", "appsIcons/omberlin.png", "spacer"}))
        << "301 and 305 are one application, shown once";
    ASSERT_NE(window->GetAccount(), nullptr);
    EXPECT_EQ(window->GetAccount()->gameId, 2);
    // The cast is unchecked, so `name` has to be an existing part that is a text area.
    auto text = [&](const char* name) {
        return std::string(static_cast<QOR::UITextArea*>(window->GetPart(name))->GetText().c_str());
    };
    EXPECT_EQ(text("ach_value"), "12/40");
    EXPECT_EQ(text("game_title"), "VURN");
    // The text is markup, so pictures are counted by their tags: two speeds give two pictures with
    // one divider between them.
    const std::string speeds = text("fav_speed_val");
    EXPECT_EQ(Occurrences(speeds, "<img src='settings/"), 2) << speeds;
    EXPECT_EQ(Occurrences(speeds, "profile_speed_divider_light.png"), 1) << speeds;
    EXPECT_NE(speeds.find("settings/speed_live_blitz.png"), std::string::npos);
    EXPECT_LT(speeds.find("speed_live_blitz"), speeds.find("speed_async_long")) << "in the detail's order";
}

// The last completed achievement's picture stands beside its name in the
// achievements' gold frame.
TEST_F(ProfileWindow, TheLastAchievementShowsInItsFrame) {
    // The definitions must be in place before the window opens. Their one entry has the name that
    // Bea's detail gives as `lastCompletedAchi`.
    ASSERT_TRUE(AddLastAchievement());
    VURN::VURNProfileWindow* window = Open(kBea);
    ASSERT_NE(window, nullptr);
    QOR::Component* last = window->GetPart("ach_last_val");
    ASSERT_TRUE(last && last->IsVisible());
    // The picture is the child left of the text.
    QOR::Component* picture = nullptr;
    // A child's x is relative to the text, so a negative one lies to the left of it.
    for (const auto& child : last->GetChildren())
        if (child->GetX() < 0)
            picture = child.get();
    ASSERT_NE(nullptr, picture) << "the achievement's picture";
    EXPECT_EQ(ChildTextures(picture, {"achievements/img_frame.png"}),
              (std::vector<std::string>{"achievements/img_frame.png"}));
}

TEST_F(ProfileWindow, PlayersCountIconsFromTheRight) {
    Brask::Ptr<QOR::Component> counts = QOR::UIOnlineProfileWindow::CreatePlayersCountComponent({2, 4});
    EXPECT_FLOAT_EQ(counts->GetWidth(), 228);
    EXPECT_FLOAT_EQ(counts->GetHeight(), 48);
    std::vector<float> xs;
    for (const auto& icon : counts->GetChildren())
        xs.push_back(icon->GetX());
    // Children run from right to left. The group of 4 comes first at 177, 151.5, 126 and 100.5, in
    // steps of 25.5; the group of 2 follows at 25.5 and 0, after a wider step of 75. These values
    // are exact in binary, so the floats can be compared with ==.
    EXPECT_EQ(xs, (std::vector<float>{177, 151.5f, 126, 100.5f, 25.5f, 0}));
    // A hostile count is cut to what a game can seat.
    EXPECT_EQ(QOR::UIOnlineProfileWindow::CreatePlayersCountComponent({1000000})->GetChildren().size(), 8u);
    // The list of groups is bounded as well: 500 groups of 2 would need 1000 icons, but 40 remain,
    // as many as 20 groups of 2 make.
    std::vector<int32_t> many(500, 2);
    EXPECT_EQ(QOR::UIOnlineProfileWindow::CreatePlayersCountComponent(many)->GetChildren().size(), 40u);
}

TEST_F(ProfileWindow, NoSpeedPicturesForAnotherGameOrNoFavourites) {
    struct Row {
        const char* user;
        const char* detail;
    };
    // Each row lacks one condition: the first user has a favourite speed but was last online in
    // game 3, the second was in game 2 but has no favourites.
    const Row rows[] = {
        {"{userID: 2003, login: cid, online_gameid: 3}", "{userID: 2003, gameID: 2, favoriteSpeeds: [liveBlitz]}"},
        {"{userID: 2004, login: dan, online_gameid: 2}", "{userID: 2004, gameID: 2}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.detail);
        Brask::Ptr<Brask::Config> user = Brask::Config::LoadFromYamlString(row.user);
        // The user has to be known before the window opens, since `online_gameid` comes from this
        // record and not from the detail.
        users->GetOnlineUser(&user->AsMapping());
        const int id = user->AsMapping().GetValueAsInt("userID", 0);
        VURN::VURNProfileWindow* window = Open(id, row.detail);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->GetSpeedText().isEmpty());
        window->CloseWindow(false);
        Frames(5);
    }
}

TEST_F(ProfileWindow, AFriendsSpectateButtonSendsNoRelationRequest) {
    MakeFriend(kBea);
    VURN::VURNProfileWindow* window = Open(kBea);
    ASSERT_NE(window, nullptr);
    // Drops whatever was sent while the window opened, so that only the tap's messages are
    // counted.
    Game().sent.clear();
    TapOn(Button(*window, "ignoreBtn"));
    for (const char* type : {"QOR_IgnoreUserMsg", "QOR_UnignoreUserMsg", "QOR_FriendRequestMsg"})
        EXPECT_EQ(Sent(type), 0) << type;
    EXPECT_EQ(TagCount("PII") + TagCount("PIRI"), 0) << "watching a friend who is not ignored tags nothing";
    EXPECT_TRUE(window->IsFriendFlag());
    // The button opens the friend's running games.
    VURN::FriendSessionsWindow* games = nullptr;
    // The profile itself also sits in a window scene, so the class of the window inside has to be
    // checked too. Without a break, the topmost match wins.
    for (unsigned i = 0; i < game->GetScenesCount(); ++i)
        if (Brask::BaseScene* each = game->GetScene(i); each && each->Is(QOR::UIWindowScene::CLASS_NAME))
            if (QOR::UIWindow* shown = static_cast<QOR::UIWindowScene*>(each)->GetWindow();
                shown && shown->Is(VURN::FriendSessionsWindow::CLASS_NAME))
                games = static_cast<VURN::FriendSessionsWindow*>(shown);
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(kBea, games->GetUserId());
    EXPECT_FLOAT_EQ(games->GetPanel()->GetWidth(), window->GetPanel()->GetWidth()) << "as wide as the profile's content";
}

TEST_F(ProfileWindow, AddFriendSendsTheRequestAndDisablesIgnore) {
    VURN::VURNProfileWindow* window = Open(kBea);
    ASSERT_NE(window, nullptr);
    TapOn(Button(*window, "friendBtn"));
    EXPECT_EQ(Sent("QOR_FriendRequestMsg"), 1);
    EXPECT_FALSE(Button(*window, "ignoreBtn")->IsEnabled());
    EXPECT_EQ(TagCount("PIAF"), 1);

    TapOn(Button(*window, "ignoreBtn"));
    EXPECT_EQ(Sent("QOR_IgnoreUserMsg"), 0) << "a disabled button does nothing";
}

TEST_F(ProfileWindow, OpeningAndClosingTagOnceEach) {
    VURN::VURNProfileWindow* window = Open(kBea);
    ASSERT_NE(window, nullptr);
    // A tap on the backdrop, outside the panel, closes it.
    Tap(20, 20);
    EXPECT_EQ(Shown(), nullptr);
    // `TagCount` takes the code alone or followed by a space, so "PIX" is not counted as "PI".
    EXPECT_EQ(TagCount("PI"), 1);
    EXPECT_EQ(TagCount("PIX"), 1);
}

TEST_F(ProfileWindow, AccountPageOnlyForWebAddresses) {
    // The process id keeps test programs running at the same time out of each other's folder;
    // removing it first clears what an earlier run left.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("profile_opener_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    QORTest::RecordingOpener opener(folder);
    struct Row {
        const char* url;
        bool opened;
    };
    const Row rows[] = {
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:///no-host", false},
        {"https://127.0.0.1/account/2002", true},
    };
    // The opener's record spans all rows, so the expected number is a running total: 0, 0, 0, then
    // 1.
    int openedSoFar = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        // Created anew for each row, which empties the kept lines, so a refusal in one row is not
        // counted in the next.
        ProfileWindowTest::ConsoleLines log;
        VURN::VURNProfileWindow* window =
            Open(kBea, std::string("{userID: 2002, gameID: 2, accountUrl: '") + row.url + "'}");
        ASSERT_NE(window, nullptr);
        TapOn(Button(*window, "moreBtn"));
        EXPECT_EQ(log.Count("PROFILE: account page refused"), row.opened ? 0 : 1);
        if (row.opened)
            ++openedSoFar;
        const std::vector<std::string> opened = opener.Opened(size_t(openedSoFar));
        EXPECT_EQ(opened.size(), size_t(openedSoFar));
        if (row.opened && !opened.empty()) {
            EXPECT_EQ(opened.back(), row.url);
        }
        window->CloseWindow(false);
        Frames(5);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(ProfileWindow, AnotherUsersDetailLeavesTheWindowAsItIs) {
    VURN::VURNProfileWindow* window = Open(kBea);
    ASSERT_NE(window, nullptr);
    // Were this answer taken for Bea's, the value would read "1/99".
    Answer("{userID: 2009, gameID: 2, achievementsTotalCount: 99, completedAchievementsCount: 1}");
    Frames(2);
    EXPECT_EQ(std::string(static_cast<QOR::UITextArea*>(window->GetPart("ach_value"))->GetText().c_str()), "12/40");
}

} // namespace
