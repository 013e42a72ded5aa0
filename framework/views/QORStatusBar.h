#pragma once
// A strip with a background and one line of rich text, the status message,
// which can also show the turn timer of the players the message is about:
// the local player's timer larger than the others'. The bar holds those
// players by soft links: a player that goes away simply drops out.
//
// The message is rich text: callers escape outside text (player names,
// chat) before it joins the message.
#include "BraskSoftLink.h"
#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORCountDownTimer.h"

#include <vector>

namespace QOR {

class Player;

class StatusBar : public Component {
public:
    StatusBar();
    ~StatusBar() override;

    // Full width of the virtual screen, 90 high, black at alpha 160.
    void Init();
    void Init(float width, float height, const CIwColour& colour, float x, float y);
    void Init(const Brask::String& image, float width, float height);

    void SetLabel(const char* text, Player* player);
    void SetLabel(const Brask::String& text, Player* player);
    void SetLabel(const Brask::String& text, const std::vector<Player*>& players);
    void AppendLabel(const Brask::String& text);
    void AppendLabelImg(const Brask::String& image);
    // Plain empty text; players and timer label stay.
    void Clear();

    bool IsAbleToShowTimer() const { return timerAllowed; }
    void SetTimerAllowed(bool value) { timerAllowed = value; }
    void CheckTimer();
    void CreateTimerLabel();
    void SetThisPlayerVisual();
    void SetNoPlayerVisual() { SetOtherPlayerVisual(); }
    void SetOtherPlayerVisual();

    BMLabel* GetLabel() const { return label.get(); }
    Area* GetBackground() const { return background.get(); }
    CountDownTimerLabel* GetTimerLabel() const { return timerLabel.get(); }
    // The players still alive, in order.
    std::vector<Player*> GetPlayers() const;

private:
    void MakeLabel(float width, float height, bool autoresizeFirst);
    void SetPlayers(const std::vector<Player*>& players);
    void SetLabelText(const char* text);
    void ShowTimerLabel(int fontSize);
    void ShowTimer(CountDownTimer* timer);
    void HideTimer();

    Brask::Ptr<BMLabel> label;
    Brask::Ptr<Area> background;
    Brask::Ptr<CountDownTimerLabel> timerLabel;
    std::vector<Brask::SoftLinkPtr<Player>> players;
    bool timerAllowed = true;
};

} // namespace QOR
