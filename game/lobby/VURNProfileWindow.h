#pragma once
// The game's online profile window: a friend's ignore button becomes a
// spectate button that lists his sessions, favourite speeds show as the
// game's speed pictures, badges open a large preview, and opening, closing
// and every button are reported to the game's analytics.
#include "QORUIOnlineProfileWindow.h"

namespace VURN {

class VURNProfileWindow : public QOR::UIOnlineProfileWindow {
public:
    static constexpr float kSpeedPictureHeight = 120;

    VURNProfileWindow(int userId, const Settings& settings);
    ~VURNProfileWindow() override;

    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    void OpenWindow(bool animated) override;
    void CloseWindow(bool animated) override;
    void UpdateData() override;
    // Speed pictures with dividers, for a user last online in this game.
    Brask::String GetSpeedText() override;
    Brask::Ptr<QOR::UIDropdownAdapter> GetBadgeAdapter(const QOR::BadgeInfo& badge) override;
};

} // namespace VURN
