#include "VURNAchievementPopup.h"

#include "BraskResourceManager.h"
#include "BraskVirtualScreen.h"
#include "QORAchievement.h"
#include "QORGame.h"
#include "VURNAchievementsScene.h"
#include "VURNGame.h"

namespace VURN {

const char* const AchievementPopup::CLASS_NAME = "AchievementPopup";

AchievementPopup::AchievementPopup(const QOR::Achievement& achievement) : QOR::Area(BgNone) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    const unsigned char previousGroup = resources ? resources->GetCurrentGroup() : 0;
    if (resources)
        resources->SetCurrentGroup(QOR::Game::RG_POPUP);
    const Brask::VirtualScreen* screen = RunningScreen();
    const float icon = EmblemSide();
    const float side = icon + 33;
    const float height = side + InchGap();
    SetSize(kWidth, height);
    SetPivot(0.5f, 0.5f);
    // Over the achievements list its top hangs under the list's header,
    // where it would cover the title. A dialog's title on the board sends
    // it to the bottom of the screen from its first frame on, as long as
    // the title is there (Update).
    const AchievementsScene* list = AchievementsScene::Find();
    const float overList = list ? list->PopupCentreY(height) : -1;
    preferredY = overList >= 0 ? overList : height * 0.5f + 5;
    SetPosition(screen ? float(int(screen->canvasWidth)) * 0.5f : kWidth * 0.5f, preferredY);

    AchievementCardLook look;
    look.width = kWidth;
    look.side = side;
    look.imageX = 44;
    look.imageY = 14;
    look.imageSide = icon;
    look.completed = true;
    const Brask::String image = achievement.GetCurrentImage();
    look.image = image.c_str();
    const float backgroundWidth = kWidth - side;
    look.titleX = 25;
    look.titleY = 30;
    look.titleWidth = backgroundWidth - 140;
    look.titleHeight = 70;
    look.separatorLift = 60;
    look.separatorHeight = 120;
    const float insets[4] = {50, 40, 90, 50};
    std::copy(std::begin(insets), std::end(insets), look.pointsInsets);
    look.descriptionX = 45;
    look.descriptionWidth = backgroundWidth - 170;
    look.descriptionHeight = 70;
    look.descriptionScale = 25;
    look.descriptionShrinks = true;
    look.descriptionLines = 2;
    look.imageUnderBackground = true;
    // The popup's separator is opaque: drawn over the title it would hide it.
    look.titleOverSeparator = true;
    card = BuildAchievementCard(achievement, look);
    Add(card.plate, 0, 0);
    if (resources)
        resources->SetCurrentGroup(previousGroup);
}

bool AchievementPopup::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

bool AchievementPopup::Update(float dt) {
    const bool result = QOR::Area::Update(dt);
    Place();
    return result;
}

// A dialog may open or close under the toast while it shows.
void AchievementPopup::Place() {
    Game* game = GetVURNGame();
    const float y = game ? game->PopupCentreY(*this, preferredY) : preferredY;
    if (y != GetY())
        SetY(y);
}

} // namespace VURN
