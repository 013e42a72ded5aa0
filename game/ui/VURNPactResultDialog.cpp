#include "VURNPactResultDialog.h"

#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"

namespace VURN {

const char* const PactResultDialog::CLASS_NAME = "PactResultDialog";

namespace {

const Brask::BraskPlayerI* who(const Player* seat) { return seat; }

// The offer (naming the side the offerer took) and its answer.
Brask::String PactText(Military* pact, Player* offerer, Player* partner, Player* sideA, bool accepted) {
    const Brask::String name = pact ? pact->GetMsgName() : Brask::String();
    const char* offer = !pact || !pact->IsAsymmetricPact() ? "log-pact-offer"
                        : sideA == offerer                 ? "log-pact-offer-A"
                                                           : "log-pact-offer-B";
    Brask::String body = GameText(offer, who(offerer), who(partner), name);
    body.Append("<br />");
    body.Append(GameText(accepted ? "log-pact-concluded" : "log-pact-rejected", who(partner)));
    return body;
}

} // namespace

PactResultDialog::PactResultDialog(Military* card, Player* offerer, Player* partner, Player* sideA,
                                   const Brask::String& title, bool concluded)
    : ResultDialog(GameText(title.c_str()), PactText(card, offerer, partner, sideA, concluded)), pact(card),
      accepted(concluded) {}

PactResultDialog::~PactResultDialog() = default;

bool PactResultDialog::Is(const char* className) const {
    return className == CLASS_NAME || Dialog::Is(className);
}

} // namespace VURN
