/*
 * Builds the loading screen from the splash picture and, after the first load, a text line on it.
 * Loading switches the resource group, lets the base scene prepare the root area, adds the splash
 * to it, and then restores the default group so that later resources are not filed as permanent.
 * The line is a child of the splash, so it moves and scales with the picture.
 */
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

// This class is matched by address, not by text, so callers pass LoadingScene::CLASS_NAME itself.
bool LoadingScene::Is(const char* className) const { return className == CLASS_NAME || QOR::Scene::Is(className); }

Brask::Ptr<QOR::Area> LoadingScene::CoverWithSplash(QOR::Area& root) {
    const float width = root.GetWidth(), height = root.GetHeight();
    Brask::Ptr<QOR::Area> splash(new QOR::Area("loading.jpg", QOR::Area::BgImage));
    // A picture that reports no size takes the root's, which keeps the divisions below away from
    // zero.
    const float imageWidth = splash->GetWidth() > 0 ? splash->GetWidth() : width;
    const float imageHeight = splash->GetHeight() > 0 ? splash->GetHeight() : height;
    // The picture covers the screen, its top edge at the top.
    float scale = width / imageWidth;
    // The larger ratio wins: a 1024 x 512 picture on a 2048 x 1536 root needs 2 for the width but
    // 3 for the height, so it is drawn 3072 wide and overhangs each side by 512.
    if (height > imageHeight * scale)
        scale = height / imageHeight;
    splash->SetSize(imageWidth, imageHeight);
    splash->SetScaleXY(scale, scale);
    splash->SetPivot(0.5f, 0.5f);
    splash->SetDrawLayer(7);
    splash->SetAnimLayer(7);
    // The pivot is the picture's centre, so half its scaled height puts the top edge at 0.
    root.Add(splash, width / 2, imageHeight * scale * 0.5f);
    return splash;
}

Brask::Ptr<Label> LoadingScene::AddLoadingLine(QOR::Area& splash, float screenWidth) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    const Brask::String text = common ? common->GetText("loading_scene_text") : Brask::String();
    Brask::Ptr<Label> line(new Label(text.c_str(), screenWidth - 400, 350, Label::STYLE_NOTE, 800, 50));
    line->SetFontSize2Scale(100);
    line->SetHAlign(Brask::TextStyle::H_CENTER);
    splash.Add(line);
    line->CenterX();
    line->CenterY();
    // Replaces the height CenterY just set; only the horizontal centring stays.
    line->SetY(kLoadingLineY);
    return line;
}

void LoadingScene::loadResources() {
    Brask::ResourceManager* manager = Brask::ResourceManager::GetInstance();
    // Filed for good: no scene's release, nor a reload of the common
    // pictures at another resolution, takes the loading screen away.
    if (manager)
        manager->SetCurrentGroup(Brask::RG_PERMANENT);
    QOR::Scene::loadResources();
    Brask::Ptr<QOR::Area> splash = CoverWithSplash(*rootArea);
    if (firstLoad)
        firstLoad = false;
    else
        loadingText = AddLoadingLine(*splash, rootArea->GetWidth());
    if (manager)
        manager->SetCurrentGroup(Brask::RG_DEFAULT);
}

void LoadingScene::releaseResources() {
    rootArea = nullptr;
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
        manager->ResetUIState(this);
}

} // namespace VURN
