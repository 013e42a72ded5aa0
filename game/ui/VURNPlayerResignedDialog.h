#pragma once
// The notice that a player left the game: what the resignation settled
// (wars and pacts cancelled, cards discarded, decks rebuilt, whose turn it
// is now), with an OK button that closes it and lets the game go on.
#include "VURNNotificationDialog.h"

namespace VURN {

class Player;

class PlayerResignedDialog : public NotificationDialog {
public:
    static const char* const CLASS_NAME; // "PlayerResignedDialog"

    // `log` is the rich text the resignation logged.
    PlayerResignedDialog(Player* player, const Brask::String& log);
    ~PlayerResignedDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // A tap on OK finishes the waiting state and closes the dialog.
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;

    const Brask::String& GetText() const { return text; }

private:
    Brask::String text;
};

} // namespace VURN
