#include "VURNPactNegotiationArea.h"

#include "BraskGestureEvent.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"

namespace VURN {

const char* const PactNegotiationArea::CLASS_NAME = "PactNegotiationArea";

namespace {

constexpr float kWidth = 1100;
constexpr float kHeight = 700;

const Brask::BraskPlayerI* who(const Player* seat) { return seat; }

} // namespace

PactNegotiationArea::PactNegotiationArea(MilitaryCard* card, Player* from, Player* to, bool toIsSideA)
    : pact(card), offerer(from), partner(to), partnerIsSideA(toIsSideA) {
    SetSize(kWidth, kHeight);
    Military* military = card ? card->GetMilitary() : nullptr;
    const Brask::String name = military ? military->GetMsgName() : Brask::String();
    CreateTitle(name.c_str(), true);
    const char* key = !military || !military->IsAsymmetricPact() ? "log-pact-offer"
                      : partnerIsSideA                           ? "log-pact-offer-B"
                                                                 : "log-pact-offer-A";
    PutTextLabel(GameText(key, who(from), who(to), name));
    refuseButton = new ButtonRound(GameText("no_thanks"), 300, ButtonRound::Secondary);
    refuseButton->SetPivot(0.5f, 0.5f);
    Add(refuseButton, kWidth / 2 - 200, kHeight);
    dealButton = new ButtonRound(GameText("deal"), 300, ButtonRound::Standard);
    dealButton->SetPivot(0.5f, 0.5f);
    Add(dealButton, kWidth / 2 + 200, kHeight);
    refuseButton->AcceptTap(false);
    dealButton->AcceptTap(false);
}

PactNegotiationArea::~PactNegotiationArea() = default;

bool PactNegotiationArea::Is(const char* className) const {
    return className == CLASS_NAME || Dialog::Is(className);
}

bool PactNegotiationArea::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (event && event->Is(Brask::TapGestureEvent_ClassName) &&
        (target == dealButton.get() || target == refuseButton.get())) {
        Answer(target == dealButton.get());
        return true;
    }
    return Dialog::ProcessGesture(target, event);
}

void PactNegotiationArea::Answer(bool accept) {
    GameSession* session = GetVURNGameSession();
    if (answered || !session || !partner)
        return;
    answered = true;
    dealButton->SetDisabled();
    refuseButton->SetDisabled();
    session->CustomSendEvent(new EventRespondPact(partner.get(), accept), partner.get(), true);
}

} // namespace VURN
