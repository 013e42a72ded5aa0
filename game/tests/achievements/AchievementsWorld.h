#pragma once
// The main menu of the profile "ann" with the game's achievements provider
// over fixture definitions on "ram://" (three categories, an invisible
// achievement, one of the expansion), counting the writes of the progress
// file and the clicks played; the achievements screen is reached through
// the menu's button as a person reaches it.
#include "MenuWorld.h"

#include "BraskConfigLoader.h"
#include "BraskOptions.h"
#include "CountingSounds.h"
#include "QORNotifCircle.h"
#include "QORPopupScene.h"
#include "VURNAchievAdapter.h"
#include "VURNAchievementPopup.h"
#include "VURNAchievement.h"
#include "VURNAchievements.h"
#include "VURNAchievementsScene.h"
#include "VURNButtonRound.h"

namespace AchievementsTest {

inline constexpr const char* kDefinitions = R"(
- {name: first_achievements, preDesc: first_achievements_desc, postDesc: first_achievements_done, points: 10, objectivesCount: 1, category: firsts, postImage: first_achievements.png}
- {name: win_game_modes, preDesc: win_game_modes_desc, postDesc: win_game_modes_done, points: 20, objectivesCount: 2, category: firsts, postImage: win_game_modes.png}
- {name: n_pacts, preDesc: n_pacts_desc, postDesc: n_pacts_done, points: 30, objectivesCount: 20, category: devotion, postImage: n_pacts.png}
- {name: feat_game_wonders, preDesc: feat_game_wonders_desc, postDesc: feat_game_wonders_done, points: 40, objectivesCount: 6, category: feats, postImage: feat_game_wonders.png}
- {name: triplet_britain, preDesc: triplet_britain_desc, postDesc: triplet_britain_done, points: 50, objectivesCount: 3, category: history, set: E, postImage: triplet_britain.png}
- {name: triplet_russian, preDesc: triplet_russian_desc, postDesc: triplet_russian_done, points: 50, objectivesCount: 3, category: history, postImage: triplet_russian.png}
- {name: secret, preDesc: secret_desc, postDesc: secret_done, points: 5, objectivesCount: 1, category: firsts, invisible: true}
)";

// The game's provider, counting the writes of the progress file.
class CountingAchievements : public VURN::Achievements {
public:
    bool SaveProgressToFile(const Brask::String& path) override {
        ++saves;
        return VURN::Achievements::SaveProgressToFile(path);
    }
    int saves = 0;
};

class World : public MenuTest::MenuWorld {
protected:
    void SetUp() override {
        MenuTest::MenuWorld::SetUp();
        // Effects at full volume, so that clicks are asked for; the login
        // invitation seen, so that the menu's badge counts achievements.
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        game->GetOptions()->SetSoundVolume(1, false);
        VURN::MenuScene1::SetOnlineInfoNotifAsSeen();
        Brask::Ptr<Brask::Config> definitions = Brask::Config::LoadFromYamlString(kDefinitions);
        ASSERT_TRUE(definitions);
        ASSERT_TRUE(Brask::ConfigLoader::Save(definitions.get(), "ram://defs/achi", ""));
        provider = new CountingAchievements();
        provider->SetDefinitionsPath("ram://defs/achi");
        game->AddDataProvider(provider.get());
        game->ResetAchievements();
        ASSERT_TRUE(Get("first_achievements"));
    }
    void TearDown() override {
        provider = nullptr;
        game->SetOptions(nullptr);
        MenuTest::MenuWorld::TearDown();
    }

    QOR::Achievement* Get(const char* name) const { return provider->GetAchievement(name); }
    // The menu, then its achievements button on the profile page.
    VURN::AchievementsScene* OpenScreen() {
        if (!menu)
            OpenMenu();
        if (menu->GetCurrentPage() != 0)
            TapOn(menu->GetToProfileButton());
        TapOn(menu->GetAchievementsButton());
        Frames(30);
        return VURN::AchievementsScene::Find();
    }
    void Close(VURN::AchievementsScene& screen) {
        TapOn(screen.GetCloseButton());
        Frames(30);
    }
    // A stroke over the middle of the list.
    void SwipeList(VURN::AchievementsScene& screen, float dx, float dy) {
        const CIwFVec2 at = CentreOf(*screen.GetSwipeArea());
        Swipe(at.x, at.y, dx, dy);
    }
    int Badge() const { return menu->GetAchievementsCircle()->GetNumber(); }

    KitTest::CountingSounds sounds; // made before the game, which then uses it
    Brask::Ptr<CountingAchievements> provider;
};

} // namespace AchievementsTest
