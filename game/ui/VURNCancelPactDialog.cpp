#include "VURNCancelPactDialog.h"

#include "VURNAvatar.h"
#include "VURNGameShortcuts.h"
#include "VURNLabel.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPactSwitch.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"

namespace VURN {

namespace {

constexpr float kWidth = 1400;
constexpr float kHeight = 880;
constexpr float kCardHeight = 720;

} // namespace

CancelPactDialog::CancelPactDialog(Military* pact, Player* canceller, Player* partner)
    : BasicInfoDialog(GameText("tit-pact-canceled"), kWidth, kHeight) {
    PlaceMilitaryCard(pact, -100, (kHeight - kCardHeight) / 2, kCardHeight);
    const float left = (GetCardImage() ? GetCardImage()->GetRight() : 0) + 80;
    const float span = kWidth - 80 - left;
    const float y = 280;
    cancellerAvatar = MakePactAvatar(canceller, false);
    Add(cancellerAvatar, left + span / 6, y);
    partnerAvatar = MakePactAvatar(partner, false);
    Add(partnerAvatar, left + 5 * span / 6, y);
    PutTextLabel(GameText("log-pact-canceled", Named(canceller), Named(partner), pact ? pact->GetMsgName() : ""));
    if (Label* label = GetTextLabel()) {
        label->SetPosition(left, cancellerAvatar->GetBottom() + 40);
        label->SetSize(kWidth - label->GetX() - 80, kHeight - label->GetY() - 80);
        label->SetFontSize2Scale(32);
    }
    pactPicture = new QOR::Area("GameScene/vis_pact_rejected.png", QOR::Area::BgImage);
    pactPicture->SetPivot(0.5f, 0.5f);
    pactPicture->SetSize(205, 113);
    Add(pactPicture, (cancellerAvatar->GetX() + partnerAvatar->GetX()) / 2, y);
}

CancelPactDialog::~CancelPactDialog() = default;

} // namespace VURN
