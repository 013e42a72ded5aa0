#pragma once
// The game lobby's world with the providers a profile window reads: the
// account site's profile details, the relations and the friend panel whose
// application icons the window shows. Profiles arrive as the site's answers.
#include "GameLobbyWorld.h"

#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"
#include "BraskOnlineProfileDetailsData.h"
#include "QORFriendList.h"
#include "QORLayoutBox.h"
#include "QORRelation.h"
#include "QORUIDropdown.h"
#include "QORUITextButton.h"
#include "QORUIWindowScene.h"
#include "QORUserRelations.h"
#include "VURNAchievements.h"
#include "VURNProfileWindow.h"

#include <string>
#include <vector>

namespace ProfileWindowTest {

constexpr int kBea = 2002;

// Bea's profile: five badges, two super badges, three games, two
// favourite speeds and two favourite numbers of players.
inline const char* const kBeaDetail = R"({userID: 2002, gameID: 2, accountUrl: "https://127.0.0.1/account/2002",
  gamesList: [301, 305, 2], achievementsTotalCount: 40, completedAchievementsCount: 12,
  lastCompletedAchi: first_achievements, finishedOnlineGames: 17, currentlyPlaying: 2,
  favoriteSpeeds: [liveBlitz, asyncLong], favoritePlayersCount: [2, 4], onlineRank: 14,
  badges: [{name: Veteran, description: "A hundred games.", image: veteran},
           {name: Builder, description: "Every wonder.", image: builder},
           {name: Warlord, description: "Ten wars.", image: warlord},
           {name: Diplomat, description: "Five pacts.", image: diplomat},
           {name: Smith, description: "A thousand resources.", image: smith}],
  superbadges: [{name: Champion, description: "A tournament.", image: champion},
                {name: Founder, description: "The first season.", image: founder}]})";

// Every console line of the category, while it lives.
class ConsoleLines {
public:
    ConsoleLines() {
        lines().clear();
        previous = Brask::ConsoleLog::GetSink();
        Brask::ConsoleLog::SetSink([](bool, const Brask::String& category, const Brask::String& text) {
            lines().push_back(std::string(category.c_str()) + ": " + text.c_str());
        });
    }
    ~ConsoleLines() { Brask::ConsoleLog::SetSink(previous); }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> kept;
        return kept;
    }
    int Count(const std::string& prefix) const {
        int count = 0;
        for (const std::string& line : lines())
            count += line.rfind(prefix, 0) == 0;
        return count;
    }

private:
    Brask::ConsoleLog::Sink previous;
};

class World : public GameLobbyTest::World {
protected:
    void SetUp() override {
        GameLobbyTest::World::SetUp();
        QOR::RegisterRelationMessages();
        details = new Brask::OnlineProfileDetailsData();
        game->AddDataProvider(details.get());
        relations = new QOR::UserRelations();
        game->AddDataProvider(relations.get());
        relations->ChangeOnlineAccount(me);
        panel = new QOR::FriendList(QOR::FriendList::CreateDefaultSettings().get(), false);
        Game().SetFriendList(panel.get());
        Game().InitProfileDetailSettings();
        // Bea was last online in this game.
        Brask::Ptr<Brask::Config> bea = Brask::Config::LoadFromYamlString(
            "{userID: 2002, login: bea, online_gameid: 2, onlineState: 1}");
        users->GetOnlineUser(&bea->AsMapping());
    }
    void TearDown() override {
        Game().SetFriendList(nullptr);
        panel = nullptr;
        relations = nullptr;
        details = nullptr;
        GameLobbyTest::World::TearDown();
    }

    // The game's achievements with the one Bea completed last, so that the
    // window can show its picture.
    bool AddLastAchievement() {
        Brask::Ptr<Brask::Config> definitions = Brask::Config::LoadFromYamlString(
            "[{name: first_achievements, points: 10, objectivesCount: 1, category: firsts, "
            "postImage: first_achievements.png}]");
        if (!definitions || !Brask::ConfigLoader::Save(definitions.get(), "ram://defs/profile_achi", ""))
            return false;
        Brask::Ptr<VURN::Achievements> achievements(new VURN::Achievements());
        achievements->SetDefinitionsPath("ram://defs/profile_achi");
        game->AddDataProvider(achievements.get());
        game->ResetAchievements();
        return achievements->GetAchievement("first_achievements") != nullptr;
    }
    void MakeFriend(int userId) {
        relations->GetRelationList(QOR::Relation::FRIEND)[userId] = new QOR::Relation(userId, QOR::Relation::FRIEND);
    }
    // The site's answer about a user, as the provider receives it.
    void Answer(const std::string& yaml) {
        Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(Brask::String(yaml.c_str()));
        details->ProcessIncomingUserConfig(tree.get());
    }
    // The game object opens the profile; the detail arrives; the window fades in.
    VURN::VURNProfileWindow* Open(int userId, const std::string& detail = kBeaDetail) {
        Game().ShowProfileWindow(userId);
        Frames(3);
        if (!detail.empty())
            Answer(detail);
        Frames(20, 50);
        return Shown();
    }
    // The profile window on top of the scene stack, or null.
    VURN::VURNProfileWindow* Shown() const {
        for (unsigned i = game->GetScenesCount(); i-- > 0;) {
            Brask::BaseScene* each = game->GetScene(i);
            if (!each || !each->Is(QOR::UIWindowScene::CLASS_NAME))
                continue;
            QOR::UIWindow* window = static_cast<QOR::UIWindowScene*>(each)->GetWindow();
            if (window && window->Is(QOR::UIOnlineProfileWindow::CLASS_NAME) && window->GetParent())
                return static_cast<VURN::VURNProfileWindow*>(window);
        }
        return nullptr;
    }
    static QOR::UITextButton* Button(VURN::VURNProfileWindow& window, const char* name) {
        QOR::Component* part = window.GetPart(name);
        return part && part->Is(QOR::UITextButton::CLASS_NAME) ? static_cast<QOR::UITextButton*>(part) : nullptr;
    }
    int Sent(const std::string& type) const {
        int count = 0;
        for (const std::string& each : Game().sent)
            count += each == type;
        return count;
    }
    int TagCount(const std::string& code) const {
        int count = 0;
        for (const std::string& line : events.events)
            count += line == code || line.rfind(code + " ", 0) == 0;
        return count;
    }

    Brask::Ptr<Brask::OnlineProfileDetailsData> details;
    Brask::Ptr<QOR::UserRelations> relations;
    Brask::Ptr<QOR::FriendList> panel;
};

} // namespace ProfileWindowTest
