#pragma once
// The announcement of one completed achievement: its plate (picture,
// title, points and the text after completion), hanging 5 units below the
// top edge, centred (over the list, under its header, while the
// achievements list is open; at the bottom of the screen while a dialog's
// title lies under the top), built whole in the constructor.
#include "QORArea.h"
#include "VURNAchievementCard.h"

namespace VURN {

class AchievementPopup : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "AchievementPopup"
    static constexpr float kWidth = 1170;

    explicit AchievementPopup(const QOR::Achievement& achievement);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Keeps it off the titles of the dialogs shown on the board.
    bool Update(float dt) override;
    bool HasFrameWork() const override { return true; }

    const AchievementCard& GetCard() const { return card; }

private:
    void Place();

    AchievementCard card;
    // Under the top edge, or under the achievements list's header.
    float preferredY = 0;
};

} // namespace VURN
