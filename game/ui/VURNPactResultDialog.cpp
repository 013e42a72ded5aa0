/*
 * Shows how a pact offer ended, with all the work done in the constructor. The card is placed
 * first and the avatars and picture are laid out in the room to its right. A pact with sides then
 * gets a switch, and the card image is updated from a second card that carries the text and marks.
 * Other pacts keep the plain card.
 */
#include "VURNPactResultDialog.h"

#include "VURNAvatar.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPactSwitch.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"

namespace VURN {

namespace {

constexpr float kPactResultDialogWidth = 1400;
constexpr float kPactResultDialogHeight = 880;
constexpr float kPactResultDialogCardHeight = 720;

} // namespace

PactResultDialog::PactResultDialog(Military* card, Player* offerer, Player* partner, Player* sideA,
                                   const Brask::String& title, bool concluded)
    : BasicInfoDialog(GameText(title.c_str()), kPactResultDialogWidth, kPactResultDialogHeight), pact(card), accepted(concluded) {
    PlaceMilitaryCard(card, -100, 80, kPactResultDialogCardHeight);
    const float cardRight = GetCardImage() ? GetCardImage()->GetRight() : 0;
    const float cardTop = GetCardImage() ? GetCardImage()->GetTop() : 80;
    contentLeft = cardRight + 80;
    contentRight = GetWidth() - 80;
    const float span = contentRight - contentLeft;
    const float y = cardTop + 200;
    offererAvatar = MakePactAvatar(offerer, false);
    Add(offererAvatar, contentLeft + span / 6, y);
    partnerAvatar = MakePactAvatar(partner, false);
    Add(partnerAvatar, contentLeft + 5 * span / 6, y);
    pactPicture = new QOR::Area(accepted ? "GameScene/vis_pact.png" : "GameScene/vis_pact_rejected.png",
                                QOR::Area::BgImage);
    pactPicture->SetPivot(0.5f, 0.5f);
    pactPicture->SetSize(205, 113);
    Add(pactPicture, contentLeft + span / 2, y);
    belowAvatars = partnerAvatar->GetBottom() + 100;
    // Null is allowed for the card: the dialog then shows just the avatars and the picture.
    if (!card || !card->IsAsymmetricPact())
        return;
    // Side B is whichever of the two players is not side A. When that is the offerer the switch is
    // built swapped, so mark B lies left, under the offerer's avatar.
    Player* sideB = sideA == partner ? offerer : partner;
    Brask::Ptr<PactSwitch> sides(new PactSwitch(sideA, sideB, sideB == offerer));
    sides->SetScaleXY(1.5f, 1.5f);
    sides->SetPivot(0.5f, 0.5f);
    Add(sides, contentLeft + span / 2, belowAvatars);
    // This card serves only as the source for the image, so its text and marks must be set before
    // the update. The y works out as (880 - 720) / 2 = 80, the same place as the first image.
    Brask::Ptr<MilitaryCard> marked(new MilitaryCard(card));
    marked->SetExtraText(PactText(card, sideA, sideB));
    marked->SetPactProperties(offerer, sideA, sideB);
    UpdateCardImageByMilitryCard(marked.get(), -100, (GetHeight() - kPactResultDialogCardHeight) / 2, kPactResultDialogCardHeight);
}

PactResultDialog::~PactResultDialog() = default;

} // namespace VURN
