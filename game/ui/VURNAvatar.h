#pragma once
// A player's portrait on the board: the framework's avatar with the
// player's picture, colour and name, and the small reminders the seat shows
// over it: the sand clock while the player thinks out of turn, the picture
// of a leader whose once-a-turn ability was used, the leader choice of
// "ULMARID", the castle of "HIMEJI_CASTLE" and, online, the badge of the
// player's online state.
#include "QORArea.h"
#include "QORAvatar.h"
#include "QORBMLabel.h"

namespace VURN {

class Player;

class Avatar : public QOR::Avatar {
public:
    static const char* const CLASS_NAME; // "VURNAvatar"

    Avatar();
    ~Avatar() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // "avatars/common/" + identifier + ".png".
    static Brask::String GetAvatarFileForLeader(const Brask::String& leaderId);

    void SetThinking(bool thinking);
    bool IsThinking() const;
    // Shows the used leader's picture; hiding keeps the picture for later.
    void SetUsedLeaderReminderVisible(bool visible, const Brask::String& leaderId);
    bool IsUsedLeaderReminderVisible() const;
    // The leader the reminder shows; empty once removed.
    const Brask::String& GetUsedLeaderId() const { return usedLeaderId; }
    // Drops the used-leader reminder altogether.
    void RemoveLeaderReminder();
    void SetUlmaridReminderVisible(bool visible);
    bool IsUlmaridReminderVisible() const;
    void SetHimejiReminderVisible(bool visible);
    bool IsHimejiReminderVisible() const;
    // The player's picture, colour and name; null changes nothing.
    void SetFromPlayer(Player* player, bool refresh);
    // The online badge in the top left corner, hidden at first; its colour
    // follows the online state when SetOnlineStatusColor is called: green in
    // this session, orange in the lobby or elsewhere, red offline.
    void SetOnlineBadgeVisible(bool visible);
    bool IsOnlineBadgeVisible() const;
    void SetOnlineStatusColor();
    CIwColour GetOnlineBadgeColor() const;

    // The developer's view of a computer opponent's resignation value: the
    // value as text under the portrait, red when `high`.
    void SetDebugAiVal(bool high, float value);
    float GetDebugAiVal() const { return debugAiValue; }
    bool IsDebugAiValHigh() const { return debugAiHigh; }
    const char* GetDebugAiText() const;

private:
    // A reminder picture in a corner of the portrait, hidden at first.
    Brask::Ptr<QOR::Area> makeReminder(const char* image, float x, float y);

    Brask::Ptr<QOR::Area> sandClock;
    Brask::Ptr<QOR::Area> usedLeaderReminder;
    Brask::Ptr<QOR::Area> ulmaridReminder;
    Brask::Ptr<QOR::Area> himejiReminder;
    Brask::Ptr<QOR::Area> onlineBadge;
    Brask::String usedLeaderId;
    Brask::Ptr<QOR::BMLabel> debugAiLabel;
    float debugAiValue = 0.0f;
    bool debugAiHigh = false;
};

} // namespace VURN
