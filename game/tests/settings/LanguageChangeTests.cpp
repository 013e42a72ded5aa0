// A language chosen in the settings shows on the screens built after the
// change; a screen already built keeps the texts it was built with, but the
// friends panel, which outlives the screens, takes the new texts at once.
#include "SettingsWorld.h"

#include "BraskOnlineAccount.h"
#include "QORFriendList.h"
#include "QORFriendScene.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "QORUserFindAutocomplete.h"
#include "VURNGame.h"
#include "VURNLabel.h"

using SettingsTest::World;

namespace {

// The build's rom tree with the shipped tables of every language.
class NextScreenLanguage : public World {
protected:
    std::vector<std::string> TabTitles() const {
        std::vector<std::string> titles;
        for (size_t i = 0; i < settings->GetTabs().size(); ++i)
            titles.push_back(settings->GetTabs()[i]->GetHeader()->GetText().c_str());
        return titles;
    }
};

TEST_F(NextScreenLanguage, DeutschChosenInTheSettingsShowsOnTheNextScreen) {
    Open(true);
    const std::vector<std::string> english = {"Sounds", "Language", "Speed", "Graphics"};
    ASSERT_EQ(english, TabTitles());
    OpenTab(1);
    TapOn(settings->GetLanguageList()->GetViews().at(2).get());
    ASSERT_EQ("DE", std::string(settings->GetPendingLanguage().c_str()));
    TapOn(settings->GetOkButton(1));
    ASSERT_STREQ("DE", game->GetOptions()->GetLanguage().c_str());
    EXPECT_EQ(english, TabTitles()) << "the screen built before the change keeps its texts";

    game->RemoveScene(settings.get(), false);
    settings = nullptr;
    Open(true);
    const std::vector<std::string> german = {"Töne", "Sprache", "Tempo", "Grafik"};
    EXPECT_EQ(german, TabTitles()) << "the next screen reads the shipped German table";
    // The cards, as the card browser names and words them.
    EXPECT_STREQ("Fruchtbares Land", game->GetStringManager("civNames")->Msg("RICH_LAND").c_str());
    EXPECT_STREQ("Baue oder werte eine Farm oder Mine für 1 Rohstoff weniger auf.",
                 game->GetStringManager("civTexts")->Msg("RICH_LAND").c_str());
}

TEST_F(NextScreenLanguage, TheOpenFriendsPanelSpeaksGermanAsSoonAsItIsChosen) {
    profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    profile->onlineAccount->userId = 7;
    profile->onlineAccount->login = "ann";
    QOR::FriendScene* corner = game->AddFriendsScene(false);
    ASSERT_TRUE(corner);
    TapOn(corner->GetOpenButton());
    Frames(90); // the panel slides in
    ASSERT_TRUE(corner->IsShown());
    QOR::FriendList* panel = game->GetFriendList();
    auto texts = [&] {
        return std::vector<std::string>{panel->GetFindFriendInput()->GetHint().c_str(),
                                        panel->GetAddFriendButton()->GetText().c_str(),
                                        panel->GetTournamentsButton()->GetText().c_str()};
    };
    ASSERT_EQ((std::vector<std::string>{"Find a player", "Add", "Tournaments"}), texts());

    Open(true);
    OpenTab(1);
    TapOn(settings->GetLanguageList()->GetViews().at(2).get());
    TapOn(settings->GetOkButton(1));
    ASSERT_STREQ("DE", game->GetOptions()->GetLanguage().c_str());
    EXPECT_EQ((std::vector<std::string>{"Spieler suchen", "Hinzufügen", "Turniere"}), texts());
}

} // namespace
