#pragma once
// The announcement of one completed achievement: its plate (picture,
// title, points and the text after completion), hanging 5 units below the
// top edge, centred (over the list, under its header, while the
// achievements list is open), built whole in the constructor.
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

    const AchievementCard& GetCard() const { return card; }

private:
    AchievementCard card;
};

} // namespace VURN
