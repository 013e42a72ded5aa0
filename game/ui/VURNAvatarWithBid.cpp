/*
 * Builds one row from a band, a bonus picture, an avatar and a bid label, all placed once by the
 * constructor. Status and number are written to the same label, so the later call decides what is
 * read. Hiding only toggles visibility and moves the avatar, so the label keeps its text
 * meanwhile.
 */
#include "VURNAvatarWithBid.h"

#include "VURNAvatar.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"

namespace VURN {

const char* const AvatarWithBid::CLASS_NAME = "AvatarWithBid";

namespace {

constexpr float kWidth = 510;
constexpr float kAvatarWithBidHeight = 200;
constexpr float kBonusSize = 150;
constexpr const char* kCross = "<img src='GameScene/card_row_cross.png' h='70%'/>";

} // namespace

AvatarWithBid::AvatarWithBid() {
    SetSize(kWidth, kAvatarWithBidHeight);
    avatar = new Avatar();
    avatar->SetPivot(0.5f, 0.5f);
    avatar->SetVisibleColonizationBonus(true);
    avatar->SetVisibleStrength(true);

    // The bonus circle lies inside the entry, at its left end, so that
    // the column next to the entries stays uncovered; the band runs from
    // the circle's middle to the avatar's.
    background = new QOR::Area(0, 0, 0, 50);
    // With an avatar 200 wide the band is 510 - 100 - 75 = 335 wide; starting at 75 it ends at
    // 410, the avatar's centre.
    background->SetSize(kWidth - avatar->GetWidth() * 0.5f - kBonusSize * 0.5f, 120);
    Add(background, kBonusSize * 0.5f, 0);
    background->CenterY();

    bonusPicture = new QOR::Area("avatars/colonization_bonus.png", QOR::Area::BgImage);
    bonusPicture->SetSize(kBonusSize, kBonusSize);
    bonusPicture->SetPivot(0.5f, 0.5f);
    Add(bonusPicture, kBonusSize * 0.5f, 100);

    Add(avatar, kWidth - avatar->GetWidth() * 0.5f, 100);

    // The bid between the circle and the avatar's strength badge.
    const float left = bonusPicture->GetRight();
    // The badge's left edge counts from the avatar's, hence the sum; the avatar must already stand
    // at its final x. 15 is the gap.
    const float right = avatar->GetLeft() + avatar->GetStrengthBadge()->GetLeft() - 15;
    bidLabel = new Label("0", left, 15, Label::STYLE_BASIC, right - left, 80);
    bidLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    bidLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    bidLabel->SetFontSize2Scale(80);
    Add(bidLabel);
    SetStatus(BSUnknown);
}

AvatarWithBid::~AvatarWithBid() = default;

bool AvatarWithBid::Is(const char* className) const {
    return className == CLASS_NAME || QOR::Component::Is(className);
}

void AvatarWithBid::LoadFromPlayer(Player* seat) {
    player = seat;
    avatar->SetFromPlayer(seat, true);
}

void AvatarWithBid::SetStatus(BidStatus value) {
    status = value;
    switch (value) {
    case BSPassed: bidLabel->SetText(kCross); break;
    case BSUnknown:
    case BSBidding: bidLabel->SetText("?"); break;
    // The number is left to SetBid, which may run before or after this.
    case BSBid: break;
    }
}

void AvatarWithBid::SetBid(int bid) { bidLabel->SetText(Brask::String::Format("%d", bid).c_str()); }

void AvatarWithBid::SetActive(bool active) { avatar->SetThinking(active); }

void AvatarWithBid::SetHiddenMode(bool hidden) {
    bidLabel->SetVisible(!hidden);
    bonusPicture->SetVisible(!hidden);
    background->SetVisible(!hidden);
    // The pivot is the avatar's middle, so x is its centre; showing again restores the
    // constructor's value.
    if (hidden)
        avatar->CenterX();
    else
        avatar->SetX(GetWidth() - avatar->GetWidth() * 0.5f);
}

void AvatarWithBid::HighlightWinner() {
    background->SetBgColor(255, 255, 255, 192);
    GameSession* session = GetVURNGameSession();
    if (session && session->IsColonizationSingleRounded()) {
        // Comes after SetBid, which replaces the whole text: "12" becomes "12+".
        Brask::String text(bidLabel->GetText());
        text.Append("+");
        bidLabel->SetText(text.c_str());
    }
}

} // namespace VURN
