#pragma once
// One list item per achievement of a category: the achievement's plate,
// with a progress bar while a counted achievement is open (and its best
// attempt when that was higher), the "new" label on a completed one still
// marked new, and the expansion icon on an achievement of the expansion.
#include "QORAchievementsAdapter.h"
#include "VURNAchievementCard.h"

namespace VURN {

// The parts of one item that tests and the screen read.
struct AchievementItem {
    AchievementCard card;
    Brask::Ptr<QOR::Area> progressBar;
    Brask::Ptr<QOR::Area> bestBand;
    Brask::Ptr<QOR::Area> progressCover;
    Brask::Ptr<QOR::BMLabel> progressText;
    Brask::Ptr<QOR::Area> newLabel;
    Brask::Ptr<QOR::Area> expansionIcon;
};

class AchievAdapter : public QOR::AchievementsAdapter {
public:
    float GetAchievementViewHeight(float width) override;
    Brask::Ptr<QOR::Component> CreateAchievementView(QOR::Component* parent, float width, float height,
                                                     const QOR::Achievement& achievement) override;

    // The item and its parts.
    static AchievementItem BuildItem(const QOR::Achievement& achievement, float width);
    // The progress bar's text: "progress/count", then the best attempt in
    // brackets when it was higher (the count alone when there is neither).
    static Brask::String ProgressText(const QOR::Achievement& achievement);
};

} // namespace VURN
