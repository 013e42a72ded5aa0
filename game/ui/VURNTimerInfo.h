#pragma once
// The window that explains the turn timers of a game with time limits: the
// game speed's name and description, then one row per player still in the
// game with the name and a live count-down of the player's time reserve. A
// player the computer replaced shows a small mark and no timer. Rows are made
// for the players in the game when the window is built; players who leave
// later have their rows hidden. A tap anywhere closes it.
#include "BraskSoftLink.h"
#include "QORCountDownTimer.h"
#include "QORUIDialog.h"
#include "QORUITextArea.h"

#include <vector>

namespace VURN {

class GameSession;
class Player;

class TimerInfo : public QOR::UIDialog {
public:
    static const char* const CLASS_NAME; // "TimerInfo"

    // The running game's session; not open yet.
    TimerInfo();
    ~TimerInfo() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Lays the contents out for the width; the height follows from the rows.
    void SetSize(float width, float height) override;
    // Refreshes the rows from the session's players, then opens.
    void OpenWindow(bool animated) override;

    const std::vector<Brask::Ptr<QOR::UITextArea>>& GetNameLabels() const { return nameLabels; }
    const std::vector<Brask::Ptr<QOR::CountDownTimerLabel>>& GetTimerLabels() const { return timerLabels; }
    QOR::UITextArea* GetSpeedTitle() const { return speedTitle.get(); }
    QOR::UITextArea* GetSpeedDescription() const { return speedDescription.get(); }

private:
    // The session's list of players in the game, in seat order.
    std::vector<Player*> PlayersInGame() const;
    static Brask::Ptr<QOR::UITextArea> MakeText(const char* text);

    std::vector<Brask::Ptr<QOR::UITextArea>> nameLabels;
    std::vector<Brask::Ptr<QOR::CountDownTimerLabel>> timerLabels;
    // Not owned: the game owns its session.
    Brask::SoftLinkPtr<GameSession> session;
    Brask::Ptr<QOR::UITextArea> speedTitle;
    Brask::Ptr<QOR::UITextArea> speedDescription;
    Brask::Ptr<QOR::UITextArea> playersHeader;
    Brask::Ptr<QOR::UITextArea> reserveHeader;
    Brask::Ptr<QOR::Area> separator;
};

} // namespace VURN
