#pragma once
// One player's row of the end-of-game dialog, built from the layered
// picture "GameScene/final_scoring_panel.psd": the plate and ribbon in the
// player's colour, the leaders he put in play, his wonders, his name, his
// culture counting in the circle and below it the points just gained (or,
// for a player who resigned, the age of the resignation).
#include "BraskSoftLink.h"
#include "QORAnimNumLabel.h"
#include "QORMultiArea.h"
#include "VURNAvatar.h"
#include "VURNEndOfGameDialog.h"

#include <vector>

namespace VURN {

class EndOfGameDialog::PlayerScoringPanel : public QOR::MultiArea {
public:
    static const char* const kPicture; // "GameScene/final_scoring_panel.psd"
    // Leaders whose portraits face the other way in the panel.
    static const char* const LEADERS_TO_FLIP[8];
    static constexpr float kAvatarScale = 1.1337f;
    static constexpr float kAvatarPitch = 97;
    // Each wonder takes this much up to three; more share three times it.
    static constexpr float kWonderWidth = 140;
    static constexpr float kWonderRow = 420;

    explicit PlayerScoringPanel(Player* player);
    ~PlayerScoringPanel() override;

    // Counts `points` into the score after `delaySeconds` and shows them
    // as the gains then; nothing for a resigned player.
    void AddScore(int points, float delaySeconds);
    // The leader-bonus pulse of the leader avatar; nothing without one.
    void AnimatePruvel();
    // The winner's pulse of the circle and a flare behind it.
    void CreateGlow();
    // The gains fade out and the score jumps to its target.
    void HideGains();
    // A resigned player's place among the resigned less 10, else the score shown.
    int GetScore() const;

    // The left edge of avatar `index` (from 0) of `count` leaders: the last
    // one always at the same place, the others to its left.
    static float LeaderOffset(int index, int count);

    Player* GetPlayer() const { return player.get(); }
    // The player's seat as the game was built; -1 without a session.
    int GetSeat() const { return seat; }
    bool IsResigned() const { return resigned; }
    QOR::AnimNumLabel* GetScoreCounter() const { return scoreCounter.get(); }
    QOR::BMLabel* GetGainsLabel() const { return gainsLabel.get(); }
    QOR::Area* GetCircle() const { return circle.get(); }
    Avatar* GetLeaderAvatar() const { return leaderAvatar.get(); }
    const std::vector<Brask::Ptr<Avatar>>& GetLeaderAvatars() const { return avatars; }
    QOR::Component* GetWonderStrip() const { return wonderStrip.get(); }
    QOR::Component* GetNameLabel() const { return nameLabel.get(); }
    int GetGlowCount() const { return glows; }

private:
    void ShowLayers(int leaderCount);
    void BuildWonderStrip();
    void BuildNamePlate();
    void BuildLeaderAvatars();
    void BuildScoreTexts();

    Brask::Ptr<Avatar> leaderAvatar;
    Brask::SoftLinkPtr<Player> player;
    Brask::Ptr<QOR::AnimNumLabel> scoreCounter;
    Brask::Ptr<QOR::BMLabel> gainsLabel;
    Brask::Ptr<QOR::Area> circle;
    // Where the score texts live: the circle, or the panel without the picture.
    QOR::Component* scoreHolder = nullptr;
    Brask::Ptr<QOR::Component> wonderStrip;
    Brask::Ptr<QOR::Area> namePlate;
    Brask::Ptr<QOR::Component> nameLabel;
    std::vector<Brask::Ptr<Avatar>> avatars;
    int seat = -1;
    bool resigned = false;
    int glows = 0;
};

} // namespace VURN
