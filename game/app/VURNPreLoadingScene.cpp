#include "VURNPreLoadingScene.h"

#include "BraskResourceManager.h"
#include "VURNGame.h"
#include "VURNMenuScene1.h"

namespace VURN {

const char* const PreLoadingScene::CLASS_NAME = "PreLoadingScene";

bool PreLoadingScene::Is(const char* className) const { return className == CLASS_NAME || QOR::Scene::Is(className); }

void PreLoadingScene::loadResources() {
    QOR::Scene::loadResources();
    // The splash is filed in the loading scene's group, where that scene
    // finds it next: filed with this scene, it went when the scene did and
    // the loading scene decoded and uploaded it again.
    Brask::ResourceManager* manager = Brask::ResourceManager::GetInstance();
    if (manager)
        manager->SetCurrentGroup(Brask::RG_PERMANENT);
    Brask::Ptr<QOR::Area> splash(new QOR::Area("loading.jpg", QOR::Area::BgImage));
    if (manager)
        manager->SetCurrentGroup(Brask::RG_DEFAULT);
    splash->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
    splash->SetSizeByImageRatio(true);
    splash->SetPivot(0.5f, 0.0f);
    splash->SetDrawLayer(7);
    splash->SetAnimLayer(7);
    rootArea->Add(splash, rootArea->GetWidth() / 2, 0);
}

void PreLoadingScene::draw(DrawParams params) {
    QOR::Scene::draw(params);
    Game* game = GetVURNGame();
    if (!game)
        return;
    const int frame = game->CountSplashFrame();
    // Once the first frame is on the screen, the decoding threads may take
    // the processor from it.
    if (frame == 2)
        game->DecodeFirstPicturesAhead();
    if (frame != 3)
        return;
    game->InitAfterLoadingScene();
    game->changeScene(Brask::Ptr<Brask::BaseScene>(MenuScene1::Create().get()));
}

} // namespace VURN
