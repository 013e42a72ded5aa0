// The virtual canvas of 2048 x 1536 units, the interface scale that follows
// its height, and laying the open screens out again.
#include "BraskOptions.h"
#include "QORMultiArea.h"
#include "VURNBuildingImageArea.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNChallengesScene.h"
#include "VURNMenuGameSetting.h"
#include "VURNMenuScene1.h"
#include "VURNPauseScene.h"
#include "VURNStatisticsScene.h"
#include "QORFriendScene.h"

#include <algorithm>
#include <set>
#include <vector>

namespace VURN {

namespace {

// The friends corner's button follows the interface scale; during a game
// the board's own scale.
void ScaleFriendsCorner(Game& game) {
    QOR::FriendScene* friends = game.GetFriendScene();
    if (!friends || !friends->GetOpenButton())
        return;
    friends->ResizeOpenButton(game.GetUIScaling());
    if (GameScene* board = GetVURNScene()) {
        const float scale = board->GetUIScaling();
        friends->GetOpenButton()->SetScaleXY(scale, scale);
    }
}

} // namespace

// After a change of the interface scale: the menu, the set-up, the
// challenges, the pause menu, the friends corner's button, the statistics
// and the board, in this order, each when it is open. Every other open
// screen (the lobby, the profile, the settings, the achievements) then lays
// itself out as it does for a new window shape, so that none stays at the
// old scale; the lobby places its running list beside the friends corner's
// button, scaled by then.
void Game::ResizeUI() {
    const float scale = GetUIScaling();
    std::set<Brask::BaseScene*> resized;
    const Brask::Ptr<Brask::BaseScene> main = getCurrentScene();
    if (main && main->Is(MenuScene1::CLASS_NAME)) {
        static_cast<MenuScene1*>(main.get())->Resize(scale);
        resized.insert(main.get());
    }
    if (Brask::BaseScene* scene = GetSceneByHash(MenuGameSetting::CLASS_NAME)) {
        static_cast<MenuGameSetting*>(scene)->Resize(scale);
        resized.insert(scene);
    }
    if (Brask::BaseScene* scene = GetSceneByHash(ChallengesScene::CLASS_NAME)) {
        static_cast<ChallengesScene*>(scene)->Resize(scale);
        resized.insert(scene);
    }
    if (Brask::BaseScene* scene = GetSceneByHash(PauseScene::CLASS_NAME)) {
        static_cast<PauseScene*>(scene)->Resize(scale);
        resized.insert(scene);
    }
    ScaleFriendsCorner(*this);
    if (QOR::FriendScene* friends = GetFriendScene())
        resized.insert(friends);
    if (Brask::BaseScene* scene = GetSceneByHash(StatisticsScene::CLASS_NAME)) {
        static_cast<StatisticsScene*>(scene)->Resize();
        resized.insert(scene);
    }
    if (Brask::BaseScene* scene = GetSceneByHash(GameScene::CLASS_NAME)) {
        static_cast<GameScene*>(scene)->ResizeUI();
        resized.insert(scene);
    }
    std::vector<Brask::Ptr<Brask::BaseScene>> open;
    for (unsigned i = 0; i < GetScenesCount(); ++i)
        open.emplace_back(GetScene(i));
    for (const Brask::Ptr<Brask::BaseScene>& scene : open)
        if (scene && !resized.count(scene.get()) && scene->IsValid() && scene->Is(QOR::Scene::CLASS_NAME))
            static_cast<QOR::Scene*>(scene.get())->LayOut();
}

// The interface scale follows the canvas's height; the engine then tells
// the scenes, which lay themselves out for the new shape.
void Game::OnScreenChanged(const Brask::VirtualScreen& screen) {
    uiScaling = (float)(int)screen.canvasHeight / 1536.0f;
    ScaleFriendsCorner(*this);
    QOR::Game::OnScreenChanged(screen);
}

void Game::StepUIScaling(float delta) {
    uiScaling = std::max(kMinUIScaling, uiScaling + delta);
    if (Brask::Options* options = GetOptions()) {
        options->SetFloat("uiScale", uiScaling);
        options->Save();
    }
    ResizeUI();
}

void Game::ParseAllPsds() {
    DataLoader* loader = DataLoader::GetInstance();
    if (!loader)
        return;
    for (const Brask::Ptr<Civil>& civil : loader->GetCivils()) {
        if (civil->GetAge() != 3 || !BuildingImageArea::HasAssetsInPsd(civil.get()))
            continue;
        const Brask::String path = "buildings/billboard_" + BuildingImageArea::GetCivilFilename(civil.get()) + ".psd";
        // Loading the layered picture puts it into the picture cache.
        Brask::Ptr<QOR::MultiArea> area(new QOR::MultiArea(path.c_str()));
    }
}

} // namespace VURN
