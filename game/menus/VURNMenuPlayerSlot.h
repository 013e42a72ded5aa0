#pragma once
// One of the four seats of the new-game set-up: a small layered area on the
// set-up's players area that shows an add-player picture while nobody sits
// there, or the player's avatar with colour and name. It keeps the seat's
// part of the set-up: empty or not, human or which computer level, gender,
// and whether the name is the default name of the player's colour.
#include "BraskUtils.h"
#include "QORBMLabel.h"
#include "QORMultiArea.h"

namespace VURN {

class Avatar;
class Profile;

class MenuPlayerSlot : public QOR::MultiArea {
public:
    static const char* const CLASS_NAME; // "MenuPlayerSlot"
    static constexpr float kWidth = 166;
    static constexpr float kHeight = 142;

    // Builds seat `number` (1 to 4 are placed on `parent`), sized by `scale`.
    MenuPlayerSlot(Brask::Ptr<QOR::Area> parent, int number, float scale);
    // Sizes the seat, its pictures, avatar and level badge for `scale` and
    // puts it at its place on the players area of that scale, as it is
    // made; what sits there stays.
    void LayOut(float seatScale);
    ~MenuPlayerSlot() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The avatar shows exactly when the seat is not empty.
    void SetIsEmpty(bool empty);
    // 0, 1, 2 a computer of that level, 3 the training computer; any other
    // level makes the player human.
    void SetLevelAI(int level);
    void SetGender(Brask::Gender value) { gender = value; }
    // An empty seat only takes the flags; otherwise the avatar gets the
    // picture, colour and the name (the colour's default name when
    // `defaultName`).
    void SetPlayerValues(const Brask::String& avatarPath, Brask::Color color, const Brask::String& name,
                         bool defaultName, int level, bool empty, Brask::Gender playerGender);
    // Shows a local profile: its name, picture and colour; a human player.
    void SetAvatar(Brask::Ptr<Profile> profile);
    // 0 when there is no avatar.
    Brask::Color GetAvatarColor() const;

    Avatar* GetAvatar() const { return avatar.get(); }
    int GetNumber() const { return number; }
    bool IsEmpty() const { return isEmpty; }
    // -1 for a human, else the level of SetLevelAI.
    int GetLevelAI() const;

    // The default name of a colour for a gender: the common text of the
    // colour's name followed by "_ai".
    static Brask::String DefaultName(Brask::Color color, Brask::Gender gender);
    // The mark of a computer level, as on the level buttons: "A" for the
    // training computer, "I" to "III" for levels 0 to 2; null for a person.
    static const char* LevelMark(int level);
    // The share of a level picture's side its mark may fill: the picture's
    // disc is 92 of its 128 pixels, inside a dark rim.
    static constexpr float kLevelMarkShare = 0.5f;
    // The computer's level mark beside its avatar; hidden for a person or
    // an empty seat. Null until a computer first sits here.
    QOR::Area* GetLevelBadge() const { return levelBadge.get(); }
    QOR::BMLabel* GetLevelLabel() const { return levelLabel.get(); }

    bool useDefaultName = false;
    float scale = 1;
    Brask::Ptr<Avatar> avatar;
    bool isEmpty = true;
    bool isAIA = false;
    bool isAI0 = false;
    bool isAI1 = false;
    bool isAI2 = false;
    Brask::Gender gender = Brask::GENDER_MALE;
    int number = 0;

private:
    void ShowLevel();
    void PlaceLevelBadge();

    Brask::Ptr<QOR::Area> levelBadge;
    Brask::Ptr<QOR::BMLabel> levelLabel;
};

} // namespace VURN
