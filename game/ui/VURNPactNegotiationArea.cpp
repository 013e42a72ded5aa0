/*
 * Lays out a pact offer for the partner and sends back one answer. The constructor places the card
 * first, because the room for the avatars, the old pact and the switch is measured from the card
 * image's right edge. Taps reach ProcessGesture, which hands them to Answer; Answer marks the
 * window as answered, disables both buttons and sends the event through the session. The offerer
 * stays on the left throughout, whichever side of the pact each player takes.
 */
#include "VURNPactNegotiationArea.h"

#include "BraskGestureEvent.h"
#include "VURNAvatar.h"
#include "VURNConcludedPact.h"
#include "VURNGame.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNLabel.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNNationRatingsArea.h"
#include "VURNPactSwitch.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"

namespace VURN {

namespace {

constexpr float kCardX = -100;
constexpr float kCardY = 50;
constexpr float kCardHeight = 720;
constexpr float kAvatarY = 200;
constexpr float kButtonGap = 190;

} // namespace

PactNegotiationArea::PactNegotiationArea(MilitaryCard* card, Player* from, Player* to, bool toIsSideA)
    : pact(card), offerer(from), partner(to), partnerIsSideA(toIsSideA) {
    SetSize(kWidth, kHeight);
    if (GameScene* scene = GetVURNScene())
        if (QOR::Component* ratings = scene->GetNationRatingsArea())
            SetY(ratings->GetBottom());
    Military* military = card ? card->GetMilitary() : nullptr;
    Brask::Ptr<MilitaryCard> picture = PlaceMilitaryCard(military, kCardX, kCardY, kCardHeight);
    CreateTitle(GameText("tit-pact-decide").c_str(), true);
    // The avatars stand at one sixth and five sixths of the room right of the card. Without a card
    // image left is 80 and span 1280, which puts them at about x 293 and 1147, with the picture at
    // 720 between them.
    const float left = (GetCardImage() ? GetCardImage()->GetRight() : 0) + 80;
    const float span = kWidth - 80 - left;
    offererAvatar = MakePactAvatar(from, false);
    Add(offererAvatar, left + span / 6, kAvatarY);
    partnerAvatar = MakePactAvatar(to, false);
    Add(partnerAvatar, left + 5 * span / 6, kAvatarY);
    pactPicture = new QOR::Area("GameScene/vis_pact.png", QOR::Area::BgImage);
    pactPicture->SetPivot(0.5f, 0.5f);
    Add(pactPicture, left + span / 2, kAvatarY);
    // The old pact, when there is one, pushes the switch down by its card's height plus 40.
    float y = partnerAvatar->GetBottom() + 100;
    if (from && from->GetPlayerImage()->OwnsAPact())
        y += addOldPact(left, span, y) + 40;
    // The pact's text takes side A first. The offerer counts as side A here; the branch below
    // turns the order round when the partner is.
    Brask::String text = PactText(military, from, to);
    if (military && military->IsAsymmetricPact()) {
        pactSwitch = new PactSwitch(from, to, partnerIsSideA);
        // The swapped switch has mark A on the right, so giving it the partner as side A keeps
        // each player's colour under their own avatar.
        if (partnerIsSideA) {
            text = PactText(military, to, from);
            pactSwitch->SetPlayers(to, from);
        }
        pactSwitch->SetScaleXY(1.5f, 1.5f);
        pactSwitch->SetPivot(0.5f, 0.5f);
        Add(pactSwitch, left + span / 2, y + 50);
    }
    // The text must be on the card before the image is updated from it.
    if (card) {
        card->SetExtraText(text);
        UpdateCardImageByMilitryCard(card, kCardX, kCardY, kCardHeight);
    }
    refuseButton = new ButtonRound(GameText("no_thanks"), ButtonRound::Standard);
    refuseButton->SetPivot(0.5f, 0.5f);
    Add(refuseButton, kWidth / 2 - kButtonGap, kHeight);
    dealButton = new ButtonRound(GameText("deal"), ButtonRound::Standard);
    dealButton->SetPivot(0.5f, 0.5f);
    Add(dealButton, kWidth / 2 + kButtonGap, kHeight);
}

PactNegotiationArea::~PactNegotiationArea() = default;

// The offerer's pact in force, which the new one replaces: its card and a
// line naming both of its players. Returns the card's scaled height.
float PactNegotiationArea::addOldPact(float left, float span, float y) {
    // Call this only when the offerer owns a pact: the result is used without a null check, and
    // the constructor asks OwnsAPact first.
    const ConcludedPact* old = offerer->GetPlayerImage()->GetOwnedPact();
    const Brask::String text = GameText("dialog-pact-cancel-other", Named(offerer.get()),
                                        Named(old->GetOtherPlayer(offerer.get())), old->military->GetMsgName());
    return AddPactInForce(*this, *old, text, left, y, span, 0);
}

void PactNegotiationArea::SetAcceptingEvents() {
    Dialog::SetAcceptingEvents();
    // AcceptTap takes "stop accepting"; disabled buttons ignore taps in Answer.
    dealButton->AcceptTap(false);
    refuseButton->AcceptTap(false);
}

bool PactNegotiationArea::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    // Answer disables both buttons together, so the state of one speaks for both.
    const bool disabled = dealButton->GetState() == Button::Disabled;
    if (IsTapGesture(event) && !disabled && (target == dealButton.get() || target == refuseButton.get())) {
        Answer(target == dealButton.get());
        return true;
    }
    return Dialog::ProcessGesture(target, event);
}

void PactNegotiationArea::Answer(bool accept) {
    GameSession* session = GetVURNGameSession();
    if (answered || !session || !partner)
        return;
    // Set before the event goes out, so a second call sends nothing. A call without a session or
    // partner returns above and leaves the flag clear, so a later tap can still answer.
    answered = true;
    // A refusal takes the text and the pact marks off the card again. The card is held weakly and
    // may be gone by now, in which case only the event is sent.
    if (!accept)
        if (MilitaryCard* card = pact.get()) {
            card->SetExtraText(Brask::String());
            card->RemovePactProperties();
        }
    refuseButton->SetDisabled();
    dealButton->SetDisabled();
    session->CustomSendEvent(new EventRespondPact(partner.get(), accept), partner.get(), true);
}

} // namespace VURN
