#include "VURNColonisationDialog.h"

#include "BraskGestureEvent.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"

#include <algorithm>

namespace VURN {

const char* const ColonisationDialog::CLASS_NAME = "ColonisationDialog";

namespace {

constexpr float kWidth = 1300;
constexpr float kHeight = 900;
constexpr float kAvatarWidth = 280;
constexpr float kAvatarHeight = 160;

const Brask::BraskPlayerI* who(const Player* seat) { return seat; }

Brask::Ptr<QOR::BMLabel> CentredLabel(float x, float y, float width, float height, const char* text, int size) {
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel("#merri", x, y, width, height, text, true));
    label->SetFontSize2Scale(size);
    label->SetColor(50, 50, 50, 255);
    label->SetTextAutoresizing(true);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    return label;
}

bool IsTap(const Brask::GestureEvent* event) { return event && event->Is(Brask::TapGestureEvent_ClassName); }

} // namespace

// ---- one player's avatar -------------------------------------------------------

AvatarWithBid::AvatarWithBid(Player* seat) : player(seat) {
    SetSize(kAvatarWidth, kAvatarHeight);
    nameLabel = CentredLabel(0, 0, kAvatarWidth, 60, seat ? seat->GetMsgName().c_str() : "", 26);
    Add(nameLabel);
    markLabel = CentredLabel(0, 70, kAvatarWidth, 90, "?", 50);
    Add(markLabel);
}

AvatarWithBid::~AvatarWithBid() = default;

void AvatarWithBid::SetStatus(BidStatus value) {
    status = value;
    Refresh();
}

void AvatarWithBid::SetBid(int value) {
    bid = value;
    Refresh();
}

Brask::String AvatarWithBid::GetMarkText() const { return Brask::String(markLabel->GetText()); }

void AvatarWithBid::Refresh() {
    switch (status) {
    case Passed: markLabel->SetText("X"); break;
    case BidMade: markLabel->SetText(Brask::String::Format("%d", bid).c_str()); break;
    case Waiting:
    case BiddingNow: markLabel->SetText("?"); break;
    }
    // The player bidding now stands out.
    const uint8_t shade = status == BiddingNow ? 0 : 50;
    markLabel->SetColor(shade, shade, shade, 255);
}

// ---- the dialog ----------------------------------------------------------------

ColonisationDialog::ColonisationDialog(GameScene*, bool sealed, Military* card) : singleRound(sealed), territory(card) {
    SetSize(kWidth, kHeight);
    CreateTitle(card ? card->GetMsgName().c_str() : "", true);
    GameSession* session = GetVURNGameSession();
    const int count = session ? session->GetPlayersCount() : 0;
    const float step = count > 0 ? kWidth / (float)count : kWidth;
    for (int i = 0; i < count; ++i) {
        Brask::Ptr<AvatarWithBid> avatar(new AvatarWithBid(session->GetVURNPlayer(i)));
        Add(avatar, step * ((float)i + 0.5f) - kAvatarWidth / 2, 120);
        avatars.push_back(avatar);
    }
    statusLabel = CentredLabel(100, 320, kWidth - 200, 90, "", 34);
    Add(statusLabel);
    minusButton = new Button("common/minus.png", "common/minus_pushed.png", "common/minus_disabled.png");
    minusButton->SetSize(120, 120);
    Add(minusButton, kWidth / 2 - 260, 460);
    bidLabel = CentredLabel(kWidth / 2 - 120, 460, 240, 120, "0", 70);
    Add(bidLabel);
    plusButton = new Button("common/plus.png", "common/plus_pushed.png", "common/plus_disabled.png");
    plusButton->SetSize(120, 120);
    Add(plusButton, kWidth / 2 + 140, 460);
    passButton = new ButtonRound(GameText("btn-pass"), 300, ButtonRound::Secondary);
    passButton->SetPivot(0.5f, 0.5f);
    Add(passButton, kWidth / 2 - 200, kHeight);
    confirmButton = new ButtonRound(GameText("btn-confirm"), 300, ButtonRound::Standard);
    confirmButton->SetPivot(0.5f, 0.5f);
    Add(confirmButton, kWidth / 2 + 200, kHeight);
    okButton = new ButtonRound("OK", 300, ButtonRound::Standard);
    okButton->SetPivot(0.5f, 0.5f);
    Add(okButton, kWidth / 2, kHeight);
    okButton->SetVisible(false);
    for (Button* button : {(Button*)minusButton.get(), (Button*)plusButton.get(), (Button*)passButton.get(),
                           (Button*)confirmButton.get(), (Button*)okButton.get()})
        button->AcceptTap(false);
    SetBiddingEnabled(false);
    ShowButtons(false);
    UpdateData();
}

ColonisationDialog::~ColonisationDialog() = default;

bool ColonisationDialog::Is(const char* className) const {
    return className == CLASS_NAME || Dialog::Is(className);
}

bool ColonisationDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (IsTap(event)) {
        if (showingResults && target == okButton.get()) {
            FinishOwnerState();
            if (IsShown())
                Hide(false);
            return true;
        }
        if (biddingEnabled && target == minusButton.get()) {
            ChangeDisplayedBid(-1);
            return true;
        }
        if (biddingEnabled && target == plusButton.get()) {
            ChangeDisplayedBid(+1);
            return true;
        }
    }
    return Dialog::ProcessGesture(target, event);
}

// ---- bidding controls ----------------------------------------------------------

void ColonisationDialog::SetBiddingEnabled(bool enabled) {
    biddingEnabled = enabled;
    minusButton->Enable(enabled);
    plusButton->Enable(enabled);
    if (enabled)
        confirmButton->SetNormal();
    else
        confirmButton->SetDisabled();
}

void ColonisationDialog::ShowButtons(bool show) {
    buttonsShown = show;
    const bool bidding = show && !showingResults;
    for (QOR::Component* part : {(QOR::Component*)minusButton.get(), (QOR::Component*)plusButton.get(),
                                 (QOR::Component*)bidLabel.get(), (QOR::Component*)passButton.get(),
                                 (QOR::Component*)confirmButton.get()})
        part->SetVisible(bidding);
    if (bidding)
        passButton->SetNormal();
}

bool ColonisationDialog::IsPassButton(const QOR::Component* component) const {
    return component && component == passButton.get();
}

bool ColonisationDialog::IsConfirmButton(const QOR::Component* component) const {
    return component && component == confirmButton.get();
}

void ColonisationDialog::SetDisplayedBid(int value) {
    displayedBid = value;
    bidLabel->SetText(Brask::String::Format("%d", displayedBid).c_str());
}

void ColonisationDialog::SetBiddingRange(int lowest, int highest) {
    lowestBid = lowest;
    highestPossibleBid = highest;
    if (highest >= lowest)
        SetDisplayedBid(std::clamp(displayedBid, lowest, highest));
}

void ColonisationDialog::ChangeDisplayedBid(int delta) {
    if (highestPossibleBid < lowestBid)
        return;
    SetDisplayedBid(std::clamp(displayedBid + delta, lowestBid, highestPossibleBid));
}

// ---- the players ---------------------------------------------------------------

AvatarWithBid* ColonisationDialog::GetAvatar(const Player* player) const {
    for (const Brask::Ptr<AvatarWithBid>& avatar : avatars)
        if (player && avatar->GetPlayer() == player)
            return avatar.get();
    return nullptr;
}

void ColonisationDialog::SetPlayerBidStatus(Player* player, AvatarWithBid::BidStatus status) {
    if (AvatarWithBid* avatar = GetAvatar(player))
        avatar->SetStatus(status);
}

void ColonisationDialog::SetPlayerBid(Player* player, int bid) {
    if (AvatarWithBid* avatar = GetAvatar(player))
        avatar->SetBid(bid);
}

void ColonisationDialog::SwitchViewToPlayer(Player* player) {
    viewedPlayer = player;
    RefreshPlayerUIs(false);
}

void ColonisationDialog::RefreshPlayerUIs(bool) {
    // The viewed player's own avatar is framed by its brighter name.
    for (const Brask::Ptr<AvatarWithBid>& avatar : avatars) {
        const uint8_t alpha = !viewedPlayer || avatar->GetPlayer() == viewedPlayer.get() ? 255 : 160;
        avatar->SetAlpha(alpha);
    }
}

// ---- values and results ----------------------------------------------------------

void ColonisationDialog::UpdateData() {
    if (showingResults) {
        statusText = winner ? GameText("log-auction-winner", who(winner.get()), highestBid)
                            : GameText("log-auction-all-pass");
    } else {
        statusText = GameText(singleRound ? "log-auction-singlerounded" : "log-auction-normal");
        if (!singleRound && highestBid > 0)
            statusText.AppendFormat(" %d", highestBid);
    }
    statusLabel->SetText(statusText.c_str());
}

void ColonisationDialog::SwitchToShowResultsMode(Player* player) {
    showingResults = true;
    winner = player;
    SetBiddingEnabled(false);
    ShowButtons(false);
    okButton->SetVisible(true);
    if (player)
        SetPlayerBidStatus(player, AvatarWithBid::BidMade);
    UpdateData();
}

} // namespace VURN
