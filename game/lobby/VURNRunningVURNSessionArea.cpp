/*
 * Builds the fixed parts of a session card, such as the status label, seat strip, highlight and
 * count-down, and leaves texts and positions to its user. Seat icons are added by IconAt on demand
 * and kept for reuse.
 */
#include "VURNRunningVURNSessionArea.h"

#include "VURNFontKeys.h"

namespace VURN {

const char* const RunningVURNSessionArea::CLASS_NAME = "RunningVURNSessionArea";
const CIwColour RunningVURNSessionArea::kTimerColour{72, 130, 179, 255};
const CIwColour RunningVURNSessionArea::kReserveColour{200, 0, 0, 255};

RunningVURNSessionArea::RunningVURNSessionArea() {
    statusLabel = new QOR::BMLabel(FontKeys::kTitle, "", false);
    background->Add(Brask::RefCountedPtr<QOR::Component>(statusLabel.get()));

    seatStrip = QOR::Area::Create9Patch("lobby/player_slots_bg.png", 0.333333f, 0.666666f, 0.333333f, 0.666666f);
    seatStrip->SetBgType(QOR::Area::Bg9Patch);
    background->Add(Brask::RefCountedPtr<QOR::Component>(seatStrip.get()));
    highlight = QOR::Area::CreateImage("lobby/player_slot_onturn.png");
    highlight->SetBgType(QOR::Area::BgImage);
    highlight->SetPivot(0.5f, 0.5f);
    highlight->SetVisible(false);
    seatStrip->Add(Brask::RefCountedPtr<QOR::Component>(highlight.get()));

    hiddenText = new QOR::UITextArea();
    hiddenText->SetVisible(false);
    background->Add(Brask::RefCountedPtr<QOR::Component>(hiddenText.get()));

    timer = new QOR::CountDownTimer(true);
    timerLabel = new QOR::CountDownTimerLabel(kTimerColour, kReserveColour, "#roboto", false);
    background->Add(Brask::RefCountedPtr<QOR::Component>(timerLabel.get()));
    timer->SubscribeLabel(timerLabel.get());
}

RunningVURNSessionArea::~RunningVURNSessionArea() {
    // The label is taken off the timer while both still exist; the references are dropped only
    // afterwards.
    if (timerLabel)
        timerLabel->RemoveFromTimer();
    icons.clear();
    timerLabel = nullptr;
    timer = nullptr;
    hiddenText = nullptr;
    highlight = nullptr;
    seatStrip = nullptr;
    statusLabel = nullptr;
}

bool RunningVURNSessionArea::Is(const char* className) const {
    // Compares addresses, not letters, so pass CLASS_NAME itself; another string is left to the
    // base.
    return className == CLASS_NAME || QOR::RunningSessionArea::Is(className);
}

PlayerIcon& RunningVURNSessionArea::IconAt(size_t i) {
    // Asking for icon 3 with two present makes icons 2 and 3. The vector holds pointers, so
    // references returned earlier stay valid when it grows.
    while (icons.size() <= i) {
        Brask::Ptr<PlayerIcon> icon(new PlayerIcon());
        icon->SetPivot(0.5f, 0.5f);
        seatStrip->Add(Brask::RefCountedPtr<QOR::Component>(icon.get()));
        icons.push_back(icon);
    }
    return *icons[i];
}

} // namespace VURN
