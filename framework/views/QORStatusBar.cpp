/*
 * Builds the strip and keeps its message, its players and its one timer label in step. An Init
 * must run first, since it creates the background and the message label; without them a timer
 * label can't be made and text is dropped. Setting a message replaces the player list, then lets
 * CheckTimer choose whose timer to show, then writes the text. The timer label is made on first
 * need and afterwards only shown, hidden or moved to another timer.
 */
#include "QORStatusBar.h"

#include "BraskBaseGame.h"
#include "BraskVirtualScreen.h"
#include "QORPlayer.h"
#include "QORUIManager.h"

#include <cmath>

namespace QOR {

namespace {

constexpr int kThisPlayerFontSize = 47;
constexpr int kOtherPlayerFontSize = 43;
constexpr float kTimerWidth = 250;
constexpr float kTimerMargin = 14;

const char* DefaultFont() {
    UIManager* manager = UIManager::GetInstance();
    return manager ? manager->GetDefaultFont() : nullptr;
}

} // namespace

StatusBar::StatusBar() = default;

StatusBar::~StatusBar() {
    // The timer belongs to a player, not to the bar, so the label leaves it before the bar lets go
    // of the label.
    if (timerLabel)
        timerLabel->RemoveFromTimer();
}

void StatusBar::Init() {
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // Whole units only; without a game or a screen the bar is 0 wide.
    const float width = screen ? std::trunc(screen->canvasWidth) : 0.0f;
    Init(width, 90, CIwColour(0, 0, 0, 160), 0, 0);
}

void StatusBar::Init(float width, float height, const CIwColour& colour, float x, float y) {
    SetPosition(x, y);
    SetSize(width, height);
    background = new Area(Area::BgNone);
    background->SetBgType(Area::BgColor);
    background->SetColor(colour);
    background->SetSize(width, height);
    Add(Brask::Ptr<Component>(background.get()));
    MakeLabel(width, height, false);
}

void StatusBar::Init(const Brask::String& image, float width, float height) {
    SetPosition(0, 0);
    background = new Area(image.c_str(), Area::BgImage);
    background->SetSize(width, height);
    // The bar takes the size the background ended up with, while the label is laid out from the
    // arguments.
    SetSize(background->GetWidth(), background->GetHeight());
    Add(Brask::Ptr<Component>(background.get()));
    MakeLabel(width, height, true);
}

void StatusBar::MakeLabel(float width, float height, bool autoresizeFirst) {
    // The centred pivot set below makes this position the label's middle: a 600 by 90 bar gives a
    // 580 by 70 label around (310, 45).
    label = new BMLabel(DefaultFont(), width / 2 + 10, height / 2, width - 20, height - 20, "", true);
    label->SetHAlign(Brask::TextStyle::HorizontalAlign(1));
    label->SetVAlign(Brask::TextStyle::VerticalAlign(3));
    if (autoresizeFirst)
        label->SetTextAutoresizing(true);
    label->SetFontSize2Scale(40);
    if (!autoresizeFirst)
        label->SetTextAutoresizing(true);
    label->SetPivot(0.5f, 0.5f);
    Add(Brask::Ptr<Component>(label.get()));
}

// The result holds plain pointers, valid only while the players live, so use it at once and don't
// store it.
std::vector<Player*> StatusBar::GetPlayers() const {
    std::vector<Player*> alive;
    for (const Brask::SoftLinkPtr<Player>& link : players)
        if (Player* player = link.get())
            alive.push_back(player);
    return alive;
}

void StatusBar::SetPlayers(const std::vector<Player*>& list) {
    players.clear();
    for (Player* player : list)
        if (player)
            players.emplace_back(player);
}

void StatusBar::SetLabelText(const char* text) {
    if (label)
        label->SetText(Brask::String(text ? text : ""), Brask::TEXT_MODE_RICH);
}

void StatusBar::SetLabel(const char* text, Player* player) {
    // The players go in first because CheckTimer reads them; a null player empties the list, which
    // hides the timer.
    SetPlayers(player ? std::vector<Player*>{player} : std::vector<Player*>{});
    CheckTimer();
    SetLabelText(text);
}

void StatusBar::SetLabel(const Brask::String& text, Player* player) { SetLabel(text.c_str(), player); }

void StatusBar::SetLabel(const Brask::String& text, const std::vector<Player*>& list) {
    SetPlayers(list);
    CheckTimer();
    SetLabelText(text.c_str());
}

void StatusBar::AppendLabel(const Brask::String& text) {
    const Brask::String current(label ? label->GetText() : "");
    // Going through SetLabel also chooses the timer anew among the players still alive.
    SetLabel(current + text, GetPlayers());
}

void StatusBar::AppendLabelImg(const Brask::String& image) {
    // The name lands inside single quotes in the markup, so it must not contain one.
    AppendLabel(Brask::String("<img src='") + image + "' valign='middle' height='128' />");
}

void StatusBar::Clear() {
    if (label)
        label->SetText("");
}

void StatusBar::CreateTimerLabel() {
    // The message label is shifted relative to its present place, so this may take effect only
    // once. For a 1000 wide bar the label shrinks to 736, its centre moves from 510 to 385, and
    // the timer spans 736 to 986.
    if (timerLabel || !background)
        return;
    timerLabel = new CountDownTimerLabel(false);
    const float bgWidth = background->GetWidth();
    timerLabel->SetSize(kTimerWidth, background->GetHeight());
    timerLabel->SetHAlign(Brask::TextStyle::HorizontalAlign(3));
    timerLabel->SetTextAutoresizing(true);
    if (label) {
        label->SetSize(bgWidth - kTimerWidth - kTimerMargin, label->GetHeight());
        label->SetPosition(label->GetX() - kTimerWidth / 2, label->GetY());
    }
    Add(Brask::Ptr<Component>(timerLabel.get()), bgWidth - kTimerWidth - kTimerMargin, 0);
}

void StatusBar::ShowTimerLabel(int fontSize) {
    if (!timerLabel)
        return;
    timerLabel->SetVisible(true);
    timerLabel->SetFontSize2Scale(fontSize);
}

void StatusBar::SetThisPlayerVisual() { ShowTimerLabel(kThisPlayerFontSize); }

void StatusBar::SetOtherPlayerVisual() { ShowTimerLabel(kOtherPlayerFontSize); }

void StatusBar::ShowTimer(CountDownTimer* timer) {
    if (!timer)
        return;
    // Without a timer label only the label's steps are skipped: the chosen
    // timer runs all the same.
    if (timerLabel) {
        timerLabel->RemoveFromTimer();
        timer->SubscribeLabel(timerLabel.get());
    }
    timer->ticking = true;
}

void StatusBar::HideTimer() {
    if (!timerLabel)
        return;
    // Only the display stops; the timer's ticking flag is left as it is.
    timerLabel->RemoveFromTimer();
    timerLabel->SetVisible(false);
}

void StatusBar::CheckTimer() {
    const std::vector<Player*> list = GetPlayers();
    if (list.empty()) {
        ShowTimerLabel(kOtherPlayerFontSize);
        HideTimer();
        return;
    }
    // The first player with a timer, unless a later one has strictly fewer
    // seconds left; local: some player of this device has a timer.
    Player* chosen = nullptr;
    bool local = false;
    for (Player* player : list) {
        CountDownTimer* timer = player->GetOnlineTimer();
        if (!timer)
            continue;
        if (player->IsThisPlayer())
            local = true;
        // With 30, 12 and 12 seconds left the second player is chosen: a tie keeps the earlier
        // one.
        if (!chosen || timer->GetSeconds() < chosen->GetOnlineTimer()->GetSeconds())
            chosen = player;
    }
    // A lone player decides the size even without a timer.
    if (list.size() == 1)
        local = list[0]->IsThisPlayer();
    // The permission only governs making the label; one that exists already is still used.
    if (chosen && !timerLabel && timerAllowed)
        CreateTimerLabel();
    // This also makes the label visible, so HideTimer has to come after it when nobody has a
    // timer.
    ShowTimerLabel(local ? kThisPlayerFontSize : kOtherPlayerFontSize);
    if (chosen)
        ShowTimer(chosen->GetOnlineTimer());
    else
        HideTimer();
}

} // namespace QOR
