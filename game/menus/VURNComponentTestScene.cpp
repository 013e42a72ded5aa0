/*
 * Shows a layout file in a resizable area, so that it can be tried at other sizes and scales. The
 * button leads to Confirm, which checks the typed path, and on to UpdateComponents, which empties
 * the area and loads the file anew. The keys change the size or the scale and then run the same
 * rebuild. Until a path is accepted the stored path is empty, and a rebuild merely clears the
 * area.
 */
#include "VURNComponentTestScene.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskTextureAtlasHelper.h"
#include "QORBMLabel.h"
#include "QORComponentsLoader.h"
#include "QORUIEvents.h"
#include "QORUIInputBox.h"
#include "QORUIManager.h"
#include "QORUITextButton.h"
#include "VURNComponentsLoader.h"
#include "VURNMenuScene1.h"

#include <cstring>

namespace VURN {

namespace {

const char* const kRom = "rom://";
const char* const kStartPath = "ComponentsConf/bug_report_new.yaml";

const char* DefaultFont() {
    QOR::UIManager* ui = QOR::UIManager::GetInstance();
    return ui ? ui->GetDefaultFont() : nullptr;
}

} // namespace

CreateComponentsScene::CreateComponentsScene() = default;

CreateComponentsScene::~CreateComponentsScene() {
    // The loader was given the layout area as its root, so it goes while the area is still held
    // here.
    loader.reset();
    confirmButton = nullptr;
    pathBox = nullptr;
    layoutArea = nullptr;
}

bool CreateComponentsScene::Open() {
    Brask::BaseGame* game = Brask::GetGame();
    if (!game || game->IsDestroying() || !game->IsDebugMode())
        return false;
    game->changeScene(Brask::Ptr<Brask::BaseScene>(new CreateComponentsScene()));
    return true;
}

Brask::String CreateComponentsScene::LayoutFile(const Brask::String& typed) {
    Brask::String path = typed;
    path.Trim();
    if (path.StartsWith(kRom, false))
        path = Brask::String(path.c_str() + 6);
    // What is left must be a plain relative path, as every path a layout
    // names: no other drive or scheme, not absolute, no "..", no backslash.
    if (path.isEmpty() || strstr(path.c_str(), "://") || strchr(path.c_str(), ':') || path.c_str()[0] == '/' ||
        !QOR::IsLayoutPathAllowed(path))
        return Brask::String();
    return Brask::String(kRom) + path;
}

void CreateComponentsScene::loadResources() {
    QOR::Scene::loadResources();
    QOR::Area* root = GetRootArea();
    if (!root)
        return;
    layoutArea = new QOR::Area(QOR::Area::BgNone);
    layoutArea->SetSize(root->GetWidth(), root->GetHeight());
    root->Add(layoutArea);
    layoutArea->CenterX();
    layoutArea->CenterY();
    loader = std::make_unique<ComponentsLoader>();
    loader->SetRootComponent(layoutArea.get());
    loader->SetUIScale(uiScale);

    pathBox = new QOR::UIInputBox("config file path", 200, 200, 200, 255, QOR::UITextArea::TextfitType(0), DefaultFont());
    pathBox->SetSize(800, 100);
    root->Add(pathBox);
    pathBox->CenterX();
    pathBox->CenterY();
    if (QOR::BMLabel* label = pathBox->GetTextLabel())
        label->SetFontSize2Scale(40);
    pathBox->SetText(kStartPath);

    confirmButton =
        new QOR::UITextButton("Confirm", 50, 50, 200, 255, QOR::UITextArea::TextfitType(0), DefaultFont());
    confirmButton->SetSize(350, 100);
    if (QOR::BMLabel* label = confirmButton->GetTextLabel())
        label->SetFontSize2Scale(40);
    root->Add(confirmButton);
    // Reads the box's place and width, so the box must be sized and centred first: a box at x 600
    // with width 800 puts the button at 1430.
    confirmButton->SetPosition(pathBox->GetX() + pathBox->GetWidth() + 30, 0);
    confirmButton->CenterY();
    confirmButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);

    Brask::TextureAtlasHelper::LoadAtlas("Backgrounds/MenuScene.pack", "Backgrounds/MenuScene.png", true, "");
}

void CreateComponentsScene::UpdateComponents() {
    if (!layoutArea)
        return;
    layoutArea->RemoveAllChildren();
    // Counts the rebuilds that draw nothing too, when no path is set or the load fails.
    ++rebuilds;
    if (layoutPath.isEmpty())
        return;
    // A new loader for each rebuild starts without anything from the last load and takes the
    // current scale. The old layout has left the area by now, so a failed load does not bring it
    // back.
    loader = std::make_unique<ComponentsLoader>();
    loader->SetRootComponent(layoutArea.get());
    loader->SetUIScale(uiScale);
    if (!loader->Load(layoutPath)) {
        Brask::ConsoleLog::Error("Layouts", Brask::String("the layout cannot be built: ") + layoutPath);
        return;
    }
    loader->Resize(true);
}

void CreateComponentsScene::Confirm() {
    const Brask::String file = pathBox ? LayoutFile(pathBox->GetText()) : Brask::String();
    Brask::BaseGame* game = Brask::GetGame();
    // A refused or missing path keeps the box for a correction.
    if (file.isEmpty() || !game || !game->IsDebugMode() || !Brask::File::fileExists(file.c_str())) {
        Brask::ConsoleLog::Error("Layouts", "only an existing layout on rom:// can be shown");
        return;
    }
    // A non-empty file proves that pathBox is set, and ProcessGesture has checked confirmButton,
    // so both are used here without a test.
    layoutPath = file;
    pathBox->SetVisible(false);
    confirmButton->SetVisible(false);
    UpdateComponents();
}

bool CreateComponentsScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME) && confirmButton &&
        accepter == static_cast<Brask::GestureAccepter*>(confirmButton.get())) {
        Confirm();
        return true;
    }
    return QOR::Scene::ProcessGesture(accepter, event);
}

// Takes differences, not a new size, and leaves the layout as it was built; the key handler calls
// UpdateComponents afterwards to fit it to the new area.
void CreateComponentsScene::Resize(float dw, float dh) {
    QOR::Area* root = GetRootArea();
    if (!layoutArea || !root)
        return;
    // No floor: past 0 the size goes negative and the layout is built for that size too.
    layoutArea->SetSize(layoutArea->GetWidth() + dw, layoutArea->GetHeight() + dh);
    layoutArea->CenterX();
    layoutArea->CenterY();
}

int CreateComponentsScene::ProcessKeyboardEvent(s3eKeyboardEvent* event) {
    // Acts when a key is let go, so holding it down still gives a single step.
    if (!event || event->m_Pressed)
        return Brask::KEY_NOT_HANDLED;
    switch (event->m_Key) {
    // Left widens the area and Right narrows it, Up makes it taller and Down lower: from a width
    // of 800, Left leads to 820 and Right to 780.
    case s3eKeyLeft:
        Resize(kSizeStep, 0);
        break;
    case s3eKeyUp:
        Resize(0, kSizeStep);
        break;
    case s3eKeyRight:
        Resize(-kSizeStep, 0);
        break;
    case s3eKeyDown:
        Resize(0, -kSizeStep);
        break;
    case s3eKeyD:
        uiScale += kScaleStep;
        break;
    // Changes neither size nor scale; the rebuild after the switch reads the file again, which
    // shows edits made to it meanwhile.
    case s3eKeyR:
        break;
    case s3eKeyS:
        uiScale -= kScaleStep;
        break;
    default:
        return Brask::KEY_NOT_HANDLED;
    }
    UpdateComponents();
    return Brask::KEY_HANDLED;
}

// The key counts as handled even when no scene change is made because the game is missing or being
// destroyed.
bool CreateComponentsScene::OnBackButtonTapped() {
    Brask::BaseGame* game = Brask::GetGame();
    if (game && !game->IsDestroying())
        game->changeScene(Brask::Ptr<Brask::BaseScene>(MenuScene1::Create().get()));
    return true;
}

} // namespace VURN
