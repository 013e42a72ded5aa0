#pragma once
// The game's achievements screen: the framework's list of achievements
// with the game's header window, category tabs, total progress bar, list
// items and close button. Opening it counts as the achievement
// "first_achievements"; taps on the close button and the tabs click.
#include "QORAchievementsScene.h"

namespace VURN {

class AchievementsScene : public QOR::AchievementsScene {
public:
    // Shows the game's achievements screen over `opener`, made and added to
    // the game's scenes the first time; the opener stops until it closes.
    static Brask::Ptr<AchievementsScene> Open(QOR::Scene* opener);
    // The screen already among the game's scenes; null before the first Open.
    static AchievementsScene* Find();

    AchievementsScene();

    void Show() override;
    void Hide() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;

    Brask::Ptr<QOR::Component> CreateHeader() override;
    Brask::Ptr<QOR::Component> CreateTotalProgressBar(int completed, int total) override;
    Brask::Ptr<QOR::Component> CreateBody() override;
    Brask::Ptr<QOR::Component> CreateTabLabel(const Brask::String& category, bool selected, int newCount,
                                              float maxWidth) override;
    Brask::Ptr<QOR::Component> CreateCloseButton() override;
    Brask::Ptr<QOR::AchievementsAdapter> CreateAchievementsAdapter() override;

    const Brask::String& GetTotalText() const { return totalText; }
    // While the list is open or opening, the world y at which a popup of
    // the given height centres so that it hangs over the list, under the
    // header and its title; negative otherwise.
    float PopupCentreY(float popupHeight) const;

private:
    Brask::String totalText;
    // Set while the opening completes its achievement, before the list is shown.
    bool opening = false;
};

} // namespace VURN
