#pragma once
// A player's portrait wherever the game shows players: a frame in the
// player's colour, the player's picture clipped inside it, the frame's lower
// edge over the picture, a name plate with the name, and badges for rank,
// online state, military strength and colonisation bonus. Over it the seat
// reminders: the sand clock while the player thinks out of turn, the Red
// Cross reminder, the picture of a used leader and the two tokens of the
// leader-choice leader and the castle wonder.
//
// Two layouts: the small one of 256 x 219 units and the big one, the
// 659 x 601 design at any scale. The avatar only shows what its callers set;
// it reads players, profiles and accounts and never changes them.
#include "QORArea.h"
#include "QORAvatar.h"
#include "QORBMLabel.h"

namespace QOR {
class Profile;
}

namespace VURN {

class Label;
class Player;

class Avatar : public QOR::Avatar {
public:
    // The looks of an online game's set-up places: 0 required, 1 reserved
    // for a named user, 2 optional, 3 closed, 4 a computer opponent.
    enum SlotStatus : int32_t { SLOT_REQUIRED = 0, SLOT_RESERVED = 1, SLOT_OPTIONAL = 2, SLOT_CLOSED = 3, SLOT_AI = 4 };

    static constexpr float kSmallWidth = 256;
    static constexpr float kSmallHeight = 219;
    static constexpr float kBigWidth = 659;
    static constexpr float kBigHeight = 601;
    // How far left of the avatar taps reach while the Red Cross reminder shows.
    static constexpr float kRedCrossReach = 100;

    Avatar();
    ~Avatar() override;

    // Answers as the framework's avatar ("Avatar").
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return QOR::Avatar::CLASS_NAME; }

    // ---- layout ----
    virtual void SetSmall();
    void SetBig(float scale);
    bool IsBig() const { return big; }
    CIwFVec2 GetAvatarRelativePos() const;
    CIwFVec2 GetAvatarRelativeSize() const;
    // The badges screens animate on their own; ResetRankAndStatePos puts
    // them back at their big-layout places of scale 1.
    Brask::Ptr<QOR::Area> GetRankLabel() const { return rankBadge; }
    Brask::Ptr<QOR::Area> GetOnlineStateArea() const { return statusBadge; }
    void ResetRankAndStatePos();
    void FlipImage();
    // The name plate's x: centred in the big layout; in the small one moved
    // left while the strength badge shows.
    void SetNamePosition();

    // ---- colour ----
    // 0 (no colour) dresses the frame and plate in the "optional" look.
    void SetAvatarColor(Brask::Color colour) override;
    // A colour name or a look name ("optional", "required", "reserved").
    virtual void SetBgColor(const Brask::String& name);
    // An empty name hides the frame's lower edge.
    virtual void SetAvatarFrameBottom(const Brask::String& name);
    void SetNameLabelColor(const Brask::String& name);
    void SetStrengthColor(const Brask::String& name);
    // Any other status gives the empty look name.
    void SetColorBySlotStatus(int32_t status);

    // ---- picture ----
    void SetAvatarFile(const Brask::String& path) override;
    void SetDefaultAvatarImg();
    // The picture of the rank (1 to 11 by steps of five ranks) and gender;
    // gender 2 shows the empty picture.
    void SetByRankAndGender(Brask::Gender gender);
    void SetAIAvatar(int number, Brask::Gender gender);
    // The leader card's picture by its base identifier; the empty picture
    // for "NONE", an unknown card or an identifier that is no plain
    // upper-case word.
    static Brask::String GetAvatarFileForLeader(const Brask::String& leaderId);
    // A picture a profile or a seat chose for itself: a path into the
    // avatar pictures, not the empty picture.
    static bool IsOwnPicture(const Brask::String& path);
    void ClearAvatarImage();

    // ---- name ----
    // The name is escaped before it enters the plate's markup.
    void SetLoginName(const Brask::String& name) override;
    const char* GetLoginName() const { return loginName.c_str(); }
    // Puts the mark of a player replaced by the computer before the name.
    void ShowAsAI(bool on);
    bool IsShownAsAI() const { return shownAsAI; }
    void UpdateShownName();
    void SetVisibleName(bool on);
    Label* GetNameLabel() const { return nameLabel.get(); }
    // Keeps the name plate's right edge at or left of this x of the avatar's
    // own units, for an avatar standing at the edge of the window; the
    // plate stands where its layout puts it when that is further left.
    void KeepNamePlateLeftOf(float right);

    // ---- rank and online state ----
    void SetRankValue(int value);
    int GetRankValue() const { return rank; }
    void UpdateRankLabel();
    void SetVisibleRank(bool on);
    void SetRankColor(const Brask::String&) {}
    void SetOnlineState(OnlineState state) override;
    using QOR::Avatar::SetOnlineState;
    // The badge picture of the online state (or of offline mode).
    void SetOnlineStatusColor();
    void SetOfflineMode(bool on);
    void SetVisibleOnlineStatus(bool on);
    bool IsOnlineBadgeVisible() const { return statusBadge->IsVisible(); }
    static const char* GetOnlineStatusTexture(OnlineState state);
    static const char* GetOnlineStatusTexture(Brask::BraskOnlineState::OnlineState state, bool thisGame);

    // The empty look of a free place.
    void ClearAvatar() override;

    // ---- filling ----
    // A seat shows its own picture, else its leader's, and the computer mark
    // once the computer has taken it. Nothing while the running game replays
    // without animation and `respectSkip` is set. Null only places the name
    // plate.
    void SetFromPlayer(Player* player, bool respectSkip);
    // Null gives the default look: empty picture, green, the word for green.
    // A profile's own picture wins over its rank-and-gender picture. Every
    // case ends by placing the name plate.
    void LoadFromProfile(Brask::Ptr<QOR::Profile> profile);
    // Every login beginning with "#AI" is a computer opponent's.
    void LoadFromOnlineAccount(Brask::OnlineAccount* account, const Brask::SessionId& sessionId) override;
    // The computer opponent's number (character 3 read as a number) and
    // gender (character 4 "F" female, else male) of such a login; false for
    // any other login.
    static bool ParseAILogin(const Brask::String& login, int& number, Brask::Gender& gender);

    // ---- game badges ----
    void SetStrengthValue(int value);
    void SetStrengthBonusValue(int value);
    void SetColonizationBonusValue(int value);
    void SetVisibleStrength(bool on);
    void SetVisibleColonizationBonus(bool on);
    void SetThisPlayer(bool) {}

    // ---- reminders and indicators ----
    void SetThinking(bool on);
    bool IsThinking() const { return sandClock->IsVisible(); }
    void SetPulsing(bool on);
    // The rank badge swells to 1.3 and back in 0.8 s.
    void FlashRankArea();
    // In the game's debug mode, the computer opponent's value under the
    // portrait, red when `high`. The value is kept in any mode.
    void SetDebugAiVal(bool high, float value);
    float GetDebugAiVal() const { return debugAiValue; }
    bool IsDebugAiValHigh() const { return debugAiHigh; }
    const char* GetDebugAiText() const;
    // Left of the avatar; while it shows, taps 100 units left of the avatar
    // reach the avatar's children.
    void SetRedCrossReminderVisible(bool on);
    bool IsRedCrossReminderVisible() const;
    // Made with the first identifier shown; hiding keeps it, removing drops it.
    void SetUsedLeaderReminderVisible(bool on, const Brask::String& leaderId);
    bool IsUsedLeaderReminderVisible() const;
    const Brask::String& GetUsedLeaderId() const { return usedLeaderId; }
    void RemoveLeaderReminder();
    // The leader-choice and castle tokens share a column left of the
    // strength badge: one alone in the middle, both one above the other.
    void SetUlmaridReminderVisible(bool on);
    bool IsUlmaridReminderVisible() const;
    void SetHimejiReminderVisible(bool on);
    bool IsHimejiReminderVisible() const;

    // The parts, for screens that place things by them and for tests.
    QOR::Area* GetFrame() const { return frame.get(); }
    QOR::Area* GetFrameBottom() const { return frameBottom.get(); }
    QOR::Area* GetPicture() const { return picture.get(); }
    QOR::Area* GetNamePlate() const { return namePlate.get(); }
    QOR::Area* GetStatusBadge() const { return statusBadge.get(); }
    QOR::Area* GetStrengthBadge() const { return strengthBadge.get(); }
    QOR::Area* GetStrengthBonusBadge() const { return strengthBonusBadge.get(); }
    QOR::Area* GetColonizationBadge() const { return colonizationBadge.get(); }
    QOR::Area* GetSandClock() const { return sandClock.get(); }
    QOR::Area* GetRedCrossReminder() const { return redCrossReminder.get(); }
    QOR::Area* GetUsedLeaderReminder() const { return usedLeaderReminder.get(); }
    QOR::Area* GetLeaderChoiceToken() const { return leaderChoiceToken.get(); }
    QOR::Area* GetCastleToken() const { return castleToken.get(); }
    QOR::BMLabel* GetRankNumber() const { return rankLabel.get(); }

protected:
    // An image area with its pivot at its centre or its top-left corner.
    static Brask::Ptr<QOR::Area> MakeImage(const char* image, bool centred);
    static void Place(QOR::Area& area, float x, float y, float width, float height);
    // Shows the number as digit pictures in the badge's centre.
    static void SetBadgeNumber(QOR::Area& badge, int value);
    // Places one of the two tokens of the column.
    void ShowToken(Brask::Ptr<QOR::Area>& token, Brask::Ptr<QOR::Area>& other, const char* image, bool on);

    Brask::Ptr<QOR::Area> rankBadge;
    Brask::Ptr<QOR::BMLabel> rankLabel;
    Brask::Ptr<QOR::Area> namePlate;
    Brask::Ptr<Label> nameLabel;
    Brask::String loginName;
    bool shownAsAI = false;
    Brask::Ptr<QOR::Area> strengthBonusBadge;
    int32_t rank = 0;
    Brask::Ptr<QOR::BMLabel> debugAiLabel;
    bool big = false;
    bool offlineMode = false;
    bool namePlateBounded = false;
    float namePlateRight = 0;
    Brask::Ptr<QOR::Area> strengthBadge;
    Brask::Ptr<QOR::Area> tokenAnchor;
    Brask::Ptr<QOR::Area> picture;
    Brask::Ptr<QOR::Area> frame;
    Brask::Ptr<QOR::Area> frameBottom;
    Brask::Ptr<QOR::Area> statusBadge;
    Brask::Ptr<QOR::Area> sandClock;
    Brask::Ptr<QOR::Area> colonizationBadge;
    Brask::Ptr<QOR::Area> redCrossReminder;
    Brask::Ptr<QOR::Area> usedLeaderReminder;
    Brask::Ptr<QOR::Area> leaderChoiceToken;
    Brask::Ptr<QOR::Area> castleToken;
    Brask::String usedLeaderId;
    float debugAiValue = 0.0f;
    bool debugAiHigh = false;
};

} // namespace VURN
