#include "VURNLoadingScene.h"

#include "BraskResourceManager.h"
#include "QORUIManager.h"
#include "VURNGame.h"
#include "VURNLabel.h"

namespace VURN {

const char* const LoadingScene::CLASS_NAME = "LoadingScene";

namespace {

// The loading line's top edge within the splash picture.
constexpr float kLoadingLineY = 466.0f;

} // namespace

LoadingScene::~LoadingScene() { loadingText = nullptr; }

bool LoadingScene::Is(const char* className) const { return className == CLASS_NAME || QOR::Scene::Is(className); }

void LoadingScene::loadResources() {
    Brask::ResourceManager* manager = Brask::ResourceManager::GetInstance();
    if (manager)
        manager->SetCurrentGroup(RG_COMMON);
    QOR::Scene::loadResources();
    const float width = rootArea->GetWidth(), height = rootArea->GetHeight();
    Brask::Ptr<QOR::Area> splash(new QOR::Area("loading.jpg", QOR::Area::BgImage));
    const float imageWidth = splash->GetWidth() > 0 ? splash->GetWidth() : width;
    const float imageHeight = splash->GetHeight() > 0 ? splash->GetHeight() : height;
    // The picture covers the screen, its top edge at the top.
    float scale = width / imageWidth;
    if (height > imageHeight * scale)
        scale = height / imageHeight;
    splash->SetSize(imageWidth, imageHeight);
    splash->SetScaleXY(scale, scale);
    splash->SetPivot(0.5f, 0.5f);
    splash->SetDrawLayer(7);
    splash->SetAnimLayer(7);
    rootArea->Add(splash, width / 2, imageHeight * scale * 0.5f);
    if (firstLoad) {
        firstLoad = false;
    } else {
        Game* game = GetVURNGame();
        Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
        const Brask::String text = common ? common->GetText("loading_scene_text") : Brask::String();
        loadingText = new Label(text.c_str(), width - 400, 350, Label::STYLE_NOTE, 800, 50);
        loadingText->SetFontSize2Scale(100);
        loadingText->SetHAlign(Brask::TextStyle::H_CENTER);
        splash->Add(loadingText);
        loadingText->CenterX();
        loadingText->CenterY();
        loadingText->SetY(kLoadingLineY);
    }
    if (manager)
        manager->SetCurrentGroup(Brask::RG_DEFAULT);
}

void LoadingScene::releaseResources() {
    rootArea = nullptr;
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
        manager->ResetUIState(this);
}

} // namespace VURN
