/*
 * Fills the shared report frame with a pact's cancellation: the log line goes beside the card and
 * below the first avatar, the picture between both avatars.
 */
#include "VURNCancelPactDialog.h"

#include "VURNAvatar.h"
#include "VURNGameShortcuts.h"
#include "VURNLabel.h"
#include "VURNMilitary.h"
#include "VURNMyCard.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"

namespace VURN {

CancelPactDialog::CancelPactDialog(Military* pact, Player* canceller, Player* partner)
    : BaseAggressionOrWarDialog(pact, canceller, partner, GameText("tit-pact-canceled")) {
    // Without a card image the text starts 80 from the frame's left edge.
    const float left = (GetCardImage() ? GetCardImage()->GetRight() : 0) + 80;
    PutTextLabel(GameText("log-pact-canceled", Named(canceller), Named(partner), pact ? pact->GetMsgName() : ""));
    if (Label* label = GetTextLabel()) {
        label->SetPosition(left, attackerAvatar->GetBottom() + 40);
        label->SetSize(GetWidth() - label->GetX() - 80, GetHeight() - label->GetY() - 80);
        label->SetFontSize2Scale(32);
    }
    pactPicture = new QOR::Area("GameScene/vis_pact_rejected.png", QOR::Area::BgImage);
    pactPicture->SetPivot(0.5f, 0.5f);
    pactPicture->SetSize(205, 113);
    // With the centre pivot, avatars at x 400 and 1000 put the picture's middle at 700.
    Add(pactPicture, (attackerAvatar->GetX() + defenderAvatar->GetX()) / 2, attackerAvatar->GetY());
}

CancelPactDialog::~CancelPactDialog() = default;

} // namespace VURN
