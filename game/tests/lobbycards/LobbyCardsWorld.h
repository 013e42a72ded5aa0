#pragma once
// The kit's world (game object on the Noop renderer, rom tree, fixed-metric
// interface fonts, gestures at surface positions) with the card catalogue
// read, the users' cache the lobby reads session records through, and the
// signed-in profile "Ann" (user 2001, login "ann"). Sessions are read from
// lobby session records written as YAML; the cards are laid out in a list
// area 1200 wide on the host scene.
#include "KitWorld.h"

#include "BraskConfig.h"
#include "BraskResourceManager.h"
#include "QORMultiplayerSession.h"
#include "QORUsersData.h"
#include "VURNDataLoader.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"

#include <string>
#include <vector>

namespace LobbyCardsTest {

constexpr int kMe = 2001;

// Remembers whose profile a tap asked for.
class ProfileGame : public WindowsTest::WindowsGame {
public:
    void ShowProfileWindow(int userId) override { shownProfiles.push_back(userId); }
    std::vector<int> shownProfiles;
};

class World : public KitTest::World {
protected:
    WindowsTest::WindowsGame* NewGame() override { return new ProfileGame(); }

    void SetUp() override {
        KitTest::World::SetUp();
        VURN::DataLoader* loader = VURN::DataLoader::GetInstance();
        ASSERT_NE(loader, nullptr);
        ASSERT_TRUE(loader->LoadCivilsFromYaml("rom://Cards/CivilCards")) << loader->GetLoadError();
        if (!game->GetDataProvider(QOR::UsersData::CLASS_NAME))
            game->AddDataProvider(new QOR::UsersData());
        store = new VURN::Profiles();
        profile = new VURN::Profile();
        profile->name = "Ann";
        profile->onlineAccount = new Brask::OnlineAccount();
        profile->onlineAccount->userId = kMe;
        profile->onlineAccount->login = "ann";
        profile->onlineAccount->rank = 12;
        store->AddProfile(profile.get(), true);
        game->SetProfiles(Brask::Ptr<QOR::Profiles>(store.get()));
        list = new QOR::Area();
        list->SetSize(1200, 800);
        scene->GetRootArea()->Add(list, 100, 100);
    }
    void TearDown() override {
        list = nullptr;
        sessions.clear();
        game->SetProfiles(nullptr);
        profile = nullptr;
        store = nullptr;
        KitTest::World::TearDown();
    }

    ProfileGame& Game() { return static_cast<ProfileGame&>(*game); }

    // A session read from a record, appended to the adapters' list.
    Brask::Ptr<QOR::MultiplayerSession> AddSession(const std::string& yaml,
                                                  QOR::MultiplayerSession::SessionType type) {
        Brask::Ptr<Brask::Config> record = Brask::Config::LoadFromYamlString(Brask::String(yaml.c_str()));
        EXPECT_TRUE(record && record->IsMap()) << yaml;
        Brask::Ptr<QOR::MultiplayerSession> made(new QOR::MultiplayerSession(&record->AsMapping(), type));
        sessions.push_back(made);
        return made;
    }

    // The picture of that name; it must exist in the rom tree.
    static Brask::Texture* Picture(const std::string& name) {
        Brask::Texture* texture = Brask::ResourceManager::GetInstance()->GetTexture(name.c_str(), true);
        EXPECT_NE(texture, nullptr) << name;
        return texture;
    }
    Brask::String GameText(const char* key, const Brask::String& name) {
        return game->GetGTexts()->Msg(key, name);
    }

    Brask::Ptr<VURN::Profiles> store;
    Brask::Ptr<VURN::Profile> profile;
    Brask::Ptr<QOR::Area> list;
    std::vector<Brask::Ptr<QOR::MultiplayerSession>> sessions;
};

} // namespace LobbyCardsTest
