#pragma once
// The game's card of a running (or finished) session: the framework item's
// frame, title and unread-chat badge, with the game's status line (whose
// turn it is and in which phase), the seats as player icons on a strip
// with the on-turn highlight, and the count-down of the signed-in player's
// own turn.
#include "QORCountDownTimer.h"
#include "QORSessionAdapter.h"
#include "QORUITextArea.h"
#include "VURNPlayerIcon.h"

#include <vector>

namespace VURN {

class RunningVURNSessionArea : public QOR::RunningSessionArea {
public:
    static const char* const CLASS_NAME; // "RunningVURNSessionArea"
    static const CIwColour kTimerColour;   // the normal turn time
    static const CIwColour kReserveColour; // the time reserve

    RunningVURNSessionArea();
    ~RunningVURNSessionArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Icon i, made and added to the strip when the card has fewer.
    PlayerIcon& IconAt(size_t i);

    Brask::Ptr<QOR::BMLabel> statusLabel;
    Brask::Ptr<QOR::Area> seatStrip;
    Brask::Ptr<QOR::Area> highlight;
    Brask::Ptr<QOR::UITextArea> hiddenText;
    Brask::Ptr<QOR::CountDownTimer> timer;
    Brask::Ptr<QOR::CountDownTimerLabel> timerLabel;
    std::vector<Brask::Ptr<PlayerIcon>> icons;
};

} // namespace VURN
