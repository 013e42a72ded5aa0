// The game's friends corner over the main menu: the menu asks for it when
// it loads, the game makes one corner scene and one panel, placed for the
// menus or for the board; while the panel is open the menu rests, and the
// no-account dialog's answers open the profile screen.
#include "MenuWorld.h"

#include "BraskResourceManager.h"
#include "QORAutocompleteLoginResponseMsg.h"
#include "QORPopupScene.h"
#include "QORUserFindAutocomplete.h"
#include "TextLegibility.h"
#include "VURNKeyTexts.h"
#include "s3eTextInput.h"

#include <SDL.h>

#include <cstring>
#include <string>
#include "QORChatCommunicationData.h"
#include "QORFriendScene.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"
#include "VURNFriendList.h"
#include "VURNProfileScene.h"

namespace {

class FriendsCornerOverMenu : public MenuTest::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        game->AddDataProvider(new QOR::UsersData());
        game->AddDataProvider(new QOR::UserRelations());
        game->AddDataProvider(new QOR::ChatCommunicationData());
    }
    void SignIn() {
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->userId = 77;
        profile->onlineAccount->login = "ann";
    }
    VURN::Game& TheGame() const { return static_cast<VURN::Game&>(*game); }
    QOR::FriendScene* Corner() const { return TheGame().GetFriendScene(); }
    static bool ShowsPicture(const QOR::Area* area, const char* picture) {
        Brask::Texture* texture = Brask::ResourceManager::GetInstance()->GetTexture(picture, true);
        EXPECT_TRUE(texture) << picture;
        return area && area->GetTexture() == texture;
    }
};

TEST_F(FriendsCornerOverMenu, OneCornerAndOnePanelPlacedForTheMenusOrTheBoard) {
    OpenMenu();
    QOR::FriendScene* menuCorner = Corner();
    ASSERT_NE(nullptr, menuCorner) << "the menu asks for the corner when it loads";
    // Held here, so that a new panel cannot take the old one's address.
    Brask::Ptr<QOR::FriendList> panel(TheGame().GetFriendList());
    ASSERT_NE(nullptr, dynamic_cast<VURN::FriendList*>(panel.get()));
    EXPECT_EQ(nullptr, TheGame().AddFriendsScene(false)) << "one corner scene per stack";
    Frames(5);
    EXPECT_EQ(menuCorner, Corner());
    EXPECT_EQ(panel.get(), TheGame().GetFriendList()) << "the profile's refresh keeps the panel";

    struct Case {
        bool inGame;
        const char* picture;
        float width, height, counterX, counterY;
    };
    for (const Case& c : {Case{false, "Friendlist/friendlist_icon.png", 110, 110, 110, 85},
                          Case{true, "Friendlist/chat_button.png", 138, 90, 144, 85}}) {
        // After a graphics change the next corner is made anew, panel and all.
        TheGame().ResetFriendlist();
        EXPECT_EQ(nullptr, Corner());
        EXPECT_EQ(nullptr, TheGame().GetFriendList());
        // The maker goes through the game, so it cannot reach the dropped panel.
        ASSERT_TRUE(TheGame().profileWindowSettings.appIconMaker);
        EXPECT_EQ(nullptr, TheGame().profileWindowSettings.appIconMaker(Brask::QORApp()).get())
            << "no icon without a panel";
        QOR::FriendScene* corner = TheGame().AddFriendsScene(c.inGame);
        ASSERT_NE(nullptr, corner) << c.inGame;
        EXPECT_EQ(corner, Corner());
        ASSERT_NE(nullptr, TheGame().GetFriendList());
        EXPECT_NE(panel.get(), TheGame().GetFriendList()) << "a new panel";
        EXPECT_TRUE(TheGame().profileWindowSettings.appIconMaker) << "the profile window's icons from the new panel";
        QOR::UITextButton* button = corner->GetOpenButton();
        EXPECT_TRUE(ShowsPicture(button, c.picture)) << c.picture;
        EXPECT_EQ(c.width, button->GetWidth()) << c.inGame;
        EXPECT_EQ(c.height, button->GetHeight()) << c.inGame;
        ASSERT_NE(nullptr, corner->GetCounter());
        EXPECT_EQ(c.counterX, corner->GetCounter()->GetX()) << c.inGame;
        EXPECT_EQ(c.counterY, corner->GetCounter()->GetY()) << c.inGame;
        EXPECT_EQ(50, corner->GetCounter()->GetWidth());
    }
}

TEST_F(FriendsCornerOverMenu, NoCornerWithoutAProfileOrWhenSwitchedOff) {
    TheGame().SetFriendListEnabled(false);
    OpenMenu();
    EXPECT_EQ(nullptr, Corner());
    EXPECT_EQ(nullptr, TheGame().GetFriendList());
    TheGame().SetFriendListEnabled(true);
    TheGame().GetProfiles()->SetNoActiveProfile();
    EXPECT_EQ(nullptr, TheGame().AddFriendsScene(false));
    EXPECT_EQ(nullptr, TheGame().GetFriendList());
}

TEST_F(FriendsCornerOverMenu, TheMenuRestsWhileThePanelIsOpen) {
    SignIn();
    OpenMenu();
    ASSERT_NE(nullptr, Corner());
    Corner()->GetPanel()->ProcessDataEvent(
        Brask::Ptr<Brask::DataEvent>(new Brask::ConnectionEstablishedEvent(nullptr)), nullptr);
    const int page = menu->GetCurrentPage();

    TapOn(Corner()->GetOpenButton());
    Frames(40);
    ASSERT_TRUE(Corner()->IsShown());
    Swipe(300, 1100, -200, 0);
    EXPECT_EQ(page, menu->GetCurrentPage()) << "the swipe stays with the panel";

    Key(s3eKey(126)); // the back key closes the panel first
    ASSERT_FALSE(Corner()->IsShown());
    Swipe(300, 1100, -200, 0);
    EXPECT_NE(page, menu->GetCurrentPage()) << "the menu takes the swipe again";
}

// The notice of a friend request sent from the open panel, in English and
// German, on windows of three shapes: it lies clear of the panel, inside
// the window, with its text inside its frame. The server's answer to the
// typed login is handed to the input as its net client would.
TEST_F(FriendsCornerOverMenu, TheFriendRequestNoticeLiesClearOfThePanel) {
    struct Shape {
        int width, height;
    };
    for (const char* language : {"EN", "DE"}) {
        VURNTest::UseTexts(*game, language);
        for (const Shape& shape : {Shape{1280, 800}, Shape{2048, 1536}, Shape{700, 780}}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(shape.width) + " x " +
                         std::to_string(shape.height));
            SignIn();
            UseSurface(shape.width, shape.height);
            OpenMenu();
            ASSERT_NE(nullptr, Corner());
            QOR::FriendList* panel = Corner()->GetPanel();
            panel->ProcessDataEvent(Brask::Ptr<Brask::DataEvent>(new Brask::ConnectionEstablishedEvent(nullptr)),
                                    nullptr);
            TapOn(Corner()->GetOpenButton());
            Frames(60);
            ASSERT_TRUE(Corner()->IsShown());

            QOR::UserFindAutocomplete* input = panel->GetFindFriendInput();
            TapOn(input);
            ASSERT_TRUE(input->IsFocused());
            SDL_Event typed = {};
            typed.type = SDL_TEXTINPUT;
            std::strncpy(typed.text.text, "ben6", sizeof typed.text.text - 1);
            s3eTextInputHandleSDLEvent(typed);
            Frames(2);
            QOR::AutocompleteLoginResponseMessage answer;
            answer.SetLogins({{12, "ben6"}});
            input->ProcessNetMessage(answer);
            ASSERT_TRUE(panel->GetAddFriendButton()->IsEnabled());
            QOR::PopupScene* popups = TheGame().GetPopupScene();
            const size_t before = popups ? popups->GetRootArea()->GetChildren().size() : 0;
            TapOn(panel->GetAddFriendButton());
            popups = TheGame().GetPopupScene();
            ASSERT_NE(nullptr, popups);
            ASSERT_EQ(before + 1, popups->GetRootArea()->GetChildren().size()) << "a notice";
            QOR::Component& notice = *popups->GetRootArea()->GetChildren().back();

            const TextLegibility::Box box = TextLegibility::WorldBox(notice);
            const TextLegibility::Box list = TextLegibility::WorldBox(*panel->GetListWindow());
            const float right = menu->GetRootArea()->GetWidth(), bottom = menu->GetRootArea()->GetHeight();
            EXPECT_GE(box.x0, list.x1) << "right of the panel's list";
            EXPECT_TRUE(box.x0 >= -1 && box.y0 >= -1 && box.x1 <= right + 1 && box.y1 <= bottom + 1)
                << "inside the window: " << box.x0 << ", " << box.y0 << ", " << box.x1 << ", " << box.y1;
            for (const std::string& fault : TextLegibility::Misplaced(notice, box))
                ADD_FAILURE() << fault;
            Frames(250); // the notice goes
            Key(s3eKey(126)); // the back key closes the panel
            TheGame().ResetFriendlist();
        }
    }
}

// Each answer on a menu of its own: the profile screen it opens stays.
class NoAccountAnswer : public FriendsCornerOverMenu,
                        public ::testing::WithParamInterface<std::pair<bool, VURN::ProfileVisualizationStyle>> {};

TEST_P(NoAccountAnswer, OpensTheProfileScreenToSignInOrToMakeAnAccount) {
    const auto [haveOne, style] = GetParam();
    OpenMenu();
    ASSERT_NE(nullptr, Corner());
    TapOn(Corner()->GetOpenButton());
    QOR::FriendlistDialog* dialog = Corner()->GetDialog();
    ASSERT_TRUE(dialog->IsShown());
    TapOn(haveOne ? dialog->GetHaveOneButton() : dialog->GetYesButton());
    ASSERT_NE(nullptr, menu->GetProfileScene());
    EXPECT_EQ(style, menu->GetProfileScene()->GetVisualizationStyle());
}

INSTANTIATE_TEST_SUITE_P(Answers, NoAccountAnswer,
                         ::testing::Values(std::make_pair(false, VURN::PVS_ACCOUNT_NEW),
                                           std::make_pair(true, VURN::PVS_LOGIN)));

} // namespace

namespace {

// After a graphics change the corner is made again on the same menu, over
// the profile screen an earlier answer opened, and the menu keeps running.
TEST_F(FriendsCornerOverMenu, ACornerMadeAgainOverTheProfileScreenKeepsTheMenuRunning) {
    OpenMenu();
    for (int round = 0; round < 2; ++round) {
        TheGame().ResetFriendlist();
        menu->AddFriendsCorner();
        ASSERT_NE(nullptr, Corner()) << round;
        Frames(5);
        TapOn(Corner()->GetOpenButton());
        QOR::FriendlistDialog* dialog = Corner()->GetDialog();
        ASSERT_TRUE(dialog->IsShown()) << round;
        TapOn(dialog->GetYesButton());
        ASSERT_NE(nullptr, menu->GetProfileScene()) << round;
        EXPECT_EQ(VURN::PVS_ACCOUNT_NEW, menu->GetProfileScene()->GetVisualizationStyle()) << round;
        Frames(20);
    }
}

} // namespace
