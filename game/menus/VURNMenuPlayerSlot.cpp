/*
 * Draws one seat and keeps its state in plain flags. The constructor makes the avatar, LayOut
 * derives sizes and places from one scale, and SetIsEmpty leaves the new seat empty.
 * SetPlayerValues and SetAvatar seat a player through SetIsEmpty and SetLevelAI. Both of these end
 * in ShowLevel, which reads the flags back through GetLevelAI and shows or hides the level badge.
 */
#include "VURNMenuPlayerSlot.h"

#include "BraskGestureAccepter.h"
#include "VURNAvatar.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNProfile.h"

namespace VURN {

const char* const MenuPlayerSlot::CLASS_NAME = "MenuPlayerSlot";

namespace {

constexpr const char* kSeatPicture = "common/addAvatar1.png";
constexpr const char* kLevelPicture = "avatars/ai_avatar.png";
// The level badge's side, as a share of the seat's width.
constexpr float kBadgeShare = 0.42f;

// Where seats 1 to 4 sit on the players area, at scale 1: the outer two
// low on the sides, the inner two high in the middle.
constexpr float kSeatPlaces[4][2] = {{158, 269}, {373, 99}, {655, 99}, {867, 269}};

Brask::Ptr<QOR::Area> SeatPicture(float width, float height) {
    Brask::Ptr<QOR::Area> area(QOR::Area::CreateImage(kSeatPicture));
    area->SetBgType(QOR::Area::BgImage);
    area->SetSize(width, height);
    return area;
}

} // namespace

// Seat 1 starts without the default-name flag; seats from 2 on start with it.
MenuPlayerSlot::MenuPlayerSlot(Brask::Ptr<QOR::Area> parent, int seat, float seatScale)
    : useDefaultName(seat >= 2), number(seat) {
    AddArea(SeatPicture(kWidth, kHeight).get(), "bg");
    AddArea(SeatPicture(kWidth, kHeight).get(), "empty");
    GetArea("bg")->SetPosition(0, 0);
    GetArea("empty")->SetPosition(0, 0);

    // The avatar has to exist before LayOut, which divides by its width, and before SetIsEmpty,
    // which hides it.
    avatar = new Avatar();
    avatar->SetAvatarColor(Brask::COLOR_NONE);
    avatar->SetPivot(0.5f, 0.5f);
    avatar->Disable(); // taps reach the seat
    Add(avatar, 0, 0);
    LayOut(seatScale);
    SetIsEmpty(true);
    if (parent)
        parent->Add(this, GetX(), GetY());
    SetPivot(0.5f, 0.5f);
}

void MenuPlayerSlot::LayOut(float seatScale) {
    scale = seatScale;
    const float width = kWidth * scale;
    const float height = kHeight * scale;
    SetSize(width, height);
    // A number outside 1 to 4 has no entry in the table and leaves the position alone. Seat 2 at
    // scale 0.5 goes to (186.5, 49.5).
    if (number >= 1 && number <= 4)
        SetPosition(kSeatPlaces[number - 1][0] * scale, kSeatPlaces[number - 1][1] * scale);
    for (const char* picture : {"bg", "empty"})
        if (Brask::Ptr<QOR::Area> area = GetArea(picture))
            area->SetSize(width, height);
    // One factor for both axes keeps the avatar's proportions. At scale 1 the target width is 166
    // * 1.5 = 249, so an avatar 300 wide is scaled by 0.83.
    const float uniform = scale * kWidth * 1.5f / avatar->GetWidth();
    avatar->SetScaleXY(uniform, uniform);
    avatar->SetPosition(width * 0.5f - width / 10, height * 0.5f + height / 6);
    // The badge's label has a new box after the move, so ShowLevel must fit the mark to it again.
    if (levelBadge) {
        PlaceLevelBadge();
        ShowLevel();
    }
}

// At scale 1 the badge is 166 * 0.42 = 69.72 wide and the mark's box half of that, 34.86, which
// leaves a margin of 17.43 on each side. The place is taken from the avatar, so LayOut has to move
// the avatar first.
void MenuPlayerSlot::PlaceLevelBadge() {
    const float side = GetWidth() * kBadgeShare;
    const float inner = side * kLevelMarkShare;
    levelBadge->SetSize(side, side);
    levelLabel->SetPosition((side - inner) / 2, (side - inner) / 2);
    levelLabel->SetSize(inner, inner);
    levelBadge->SetPosition(avatar->GetX() + GetWidth() * 0.62f, avatar->GetY() - GetHeight() * 0.62f);
}

MenuPlayerSlot::~MenuPlayerSlot() {
    levelLabel = nullptr;
    levelBadge = nullptr;
    avatar = nullptr;
}

bool MenuPlayerSlot::Is(const char* className) const {
    return className == CLASS_NAME || QOR::MultiArea::Is(className);
}

void MenuPlayerSlot::SetIsEmpty(bool empty) {
    isEmpty = empty;
    avatar->SetVisible(!empty);
    SetAreaVisibility("empty", empty);
    ShowLevel();
}

// Leaves at most one flag set: level 2 sets isAI2 and clears the rest, and -1 clears the four of
// them.
void MenuPlayerSlot::SetLevelAI(int level) {
    isAI0 = level == 0;
    isAI1 = level == 1;
    isAI2 = level == 2;
    isAIA = level == 3;
    ShowLevel();
}

const char* MenuPlayerSlot::LevelMark(int level) {
    static const char* const marks[] = {"I", "II", "III", "A"};
    return level >= 0 && level < 4 ? marks[level] : nullptr;
}

// A computer seat shows its level at the avatar's top right corner, as the
// level buttons mark it: players could not tell a computer's level from the
// avatar and the colour's name alone.
void MenuPlayerSlot::ShowLevel() {
    const char* mark = isEmpty ? nullptr : LevelMark(GetLevelAI());
    if (!mark) {
        if (levelBadge)
            levelBadge->SetVisible(false);
        return;
    }
    // Made on first need, so the code that uses the badge elsewhere has to check it for null.
    if (!levelBadge) {
        levelBadge = QOR::Area::CreateImage(kLevelPicture);
        levelBadge->SetBgType(QOR::Area::BgImage);
        levelBadge->SetPivot(0.5f, 0.5f);
        levelLabel = new QOR::BMLabel(FontKeys::kTitle, 0, 0, 1, 1, "", true);
        levelLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
        levelLabel->SetHAlign(Brask::TextStyle::H_CENTER);
        levelLabel->SetMultiline(Brask::TextStyle::SINGLE_LINE);
        levelLabel->SetColor(255, 255, 255, 255);
        levelBadge->Add(levelLabel);
        Add(levelBadge, 0, 0);
        PlaceLevelBadge();
    }
    // The size goes back to 65 before each fit, so a short mark such as "I" does not keep the
    // smaller size that "III" may have needed.
    levelLabel->SetFontSize2Scale(65);
    levelLabel->SetText(Brask::String(mark), Brask::TEXT_MODE_PLAIN);
    levelLabel->ResizeTextToFitBMLabel();
    levelBadge->SetVisible(true);
}

int MenuPlayerSlot::GetLevelAI() const {
    if (isAIA)
        return 3;
    if (isAI0)
        return 0;
    if (isAI1)
        return 1;
    return isAI2 ? 2 : -1;
}

// Without the game or its common texts the key itself serves as the name.
Brask::String MenuPlayerSlot::DefaultName(Brask::Color color, Brask::Gender gender) {
    const Brask::String key = Brask::Utils::GetColorAsString(color) + "_ai";
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    return common ? common->Msg(key, gender) : key;
}

void MenuPlayerSlot::SetPlayerValues(const Brask::String& avatarPath, Brask::Color color, const Brask::String& name,
                                     bool defaultName, int level, bool empty, Brask::Gender playerGender) {
    SetIsEmpty(empty);
    SetLevelAI(level);
    useDefaultName = defaultName;
    gender = playerGender;
    // The avatar is only hidden here and keeps its last picture, colour and name, so
    // GetAvatarColor can still report a colour for an empty seat; callers have to look at IsEmpty
    // as well.
    if (empty) {
        useDefaultName = true;
        return;
    }
    avatar->SetAvatarFile(avatarPath);
    avatar->SetAvatarColor(color);
    avatar->SetLoginName(useDefaultName ? DefaultName(color, gender) : name);
}

void MenuPlayerSlot::SetAvatar(Brask::Ptr<Profile> profile) {
    avatar->LoadFromProfile(Brask::Ptr<QOR::Profile>(profile.get()));
    if (profile)
        avatar->SetLoginName(profile->name);
    avatar->SetSmall();
    avatar->SetVisibleRank(false);
    gender = profile ? Brask::Gender(profile->gender) : Brask::GENDER_MALE;
    SetIsEmpty(false);
    SetLevelAI(-1);
}

Brask::Color MenuPlayerSlot::GetAvatarColor() const { return avatar ? avatar->GetAvatarColor() : Brask::COLOR_NONE; }

} // namespace VURN
