#include "VURNColonisationResultDialog.h"

#include "VURNCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"

namespace VURN {

const char* const ColonisationResultDialog::CLASS_NAME = "ColonisationResultDialog";

namespace {

const Brask::BraskPlayerI* who(const Player* seat) { return seat; }

// The winner and the bid, then the units and cards given up, one line
// each, and the extra line.
Brask::String ResultText(EventSacrificeUnits* event, Player* player, int bid, const char* extraLine) {
    Brask::String body = GameText("log-auction-winner", who(player), bid);
    if (event) {
        for (const Brask::String& id : event->sacrificedCardIDs)
            if (Civil* civil = BaseGameEvent::GetCivilByID(id)) {
                body.Append("<br />");
                body.Append(civil->GetMsgName());
            }
        for (const Brask::String& id : event->bonusCardIDs)
            if (Military* military = BaseGameEvent::GetMilitaryByID(id)) {
                body.Append("<br />");
                body.Append(military->GetMsgName());
            }
    }
    if (extraLine && *extraLine) {
        body.Append("<br />");
        body.Append(extraLine);
    }
    return body;
}

} // namespace

ColonisationResultDialog::ColonisationResultDialog(EventSacrificeUnits* event, Player* winner, Military* card,
                                                   int amount, const char* extraLine)
    : ResultDialog(card ? card->GetMsgName() : Brask::String(), ResultText(event, winner, amount, extraLine)),
      player(winner), territory(card), bid(amount) {
    if (event) {
        unitCount = event->sacrificedCardIDs.size();
        cardCount = event->bonusCardIDs.size();
    }
}

ColonisationResultDialog::~ColonisationResultDialog() = default;

bool ColonisationResultDialog::Is(const char* className) const {
    return className == CLASS_NAME || Dialog::Is(className);
}

} // namespace VURN
