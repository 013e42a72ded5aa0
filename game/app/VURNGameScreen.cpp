// The virtual canvas of 2048 x 1536 units, the interface scale that follows
// its height, and laying the open screens out again.
#include "BraskOptions.h"
#include "QORMultiArea.h"
#include "VURNBuildingImageArea.h"
#include "VURNChallengesScene.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"

#include <algorithm>

namespace VURN {

// The open screens, menus first and the board last. Screens that do not
// exist yet in this program (the menus, the friends' and statistics
// screens) are not found and so skipped.
void Game::ResizeUI() {
    Brask::BaseScene* challenges = GetSceneByHash(ChallengesScene::CLASS_NAME);
    if (challenges && challenges->Is(ChallengesScene::CLASS_NAME))
        static_cast<ChallengesScene*>(challenges)->Resize(GetUIScaling());
    Brask::BaseScene* board = GetSceneByHash(GameScene::CLASS_NAME);
    if (board && board->Is(GameScene::CLASS_NAME))
        static_cast<GameScene*>(board)->ResizeUI();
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
