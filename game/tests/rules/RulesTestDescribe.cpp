// The text form of an image that the rules tests compare.
#include "VURNMilitary.h"
#include "VURNRulesTestWorld.h"

#include <sstream>

namespace VURNTest {

namespace {

// A missing card prints as "-", so an empty place in an image still shows in the text. Cards are
// told apart by identifier alone: two objects with the same identifier read alike.
const char* name(const VURN::Civil* card) { return card ? card->GetIdentifier().c_str() : "-"; }
const char* name(const VURN::Military* card) { return card ? card->GetIdentifier().c_str() : "-"; }
// No player becomes -1 here, so callers can pass an absent target or pact side without checking it
// first.
long seat(const VURN::Player* player) { return player ? (long)player->GetID() : -1; }

// enabled and positive are printed without a separator, so a set flag followed by a clear one
// reads as 10. The quotes keep an empty text visible.
void describeChoice(std::ostream& out, const VURN::EventChoice& c) {
    out << "{" << c.enabled << c.positive << " " << c.resources << "/" << c.food << "/" << c.science << "/"
        << c.culture << " " << name(c.targetCivil) << " " << name(c.targetMilitary) << " "
        << seat(c.GetTargetPlayer()) << " '" << c.text.c_str() << "' " << c.kind << "}";
}

// Serves both the queue and the wars. The t: and c: labels separate the two lists, so a list that
// is empty still leaves its mark in the text.
void describeAction(std::ostream& out, const VURN::UnresolvedAction& a) {
    out << "[" << a.type << " " << name(a.card) << " " << seat(a.GetInitiatior()) << " " << seat(a.GetTargetPlayer())
        << " " << seat(a.GetPactSideA()) << " t:";
    for (const auto& target : a.terrorismTargets)
        out << seat(target.get()) << ",";
    out << " c:";
    for (const auto& choice : a.previousChoices)
        describeChoice(out, choice);
    out << " '" << a.text.c_str() << "' " << a.firstNumber << " " << a.secondNumber << " " << a.step << "]";
}

} // namespace

// Builds one string, so a comparison of two images is a comparison of text and sees just the
// fields printed here: a new field of the image goes unchecked until it is added. Lists are
// printed in their stored order, so an undo that brings back the same cards in another order
// counts as a difference. Sections start on new lines to keep a failed comparison readable.
std::string Describe(const VURN::PlayerImage& im) {
    std::ostringstream out;
    out << "hand:";
    for (const auto& entry : im.civilHand)
        out << name(entry->civil) << (entry->newlyTaken ? "*" : "") << ",";
    out << "\nmil:";
    for (const auto& entry : im.militaryHand)
        out << name(entry.military) << (entry.used ? "*" : "") << ",";
    out << "\nslots:";
    // The casts print the counts as numbers even where a field is of a character-sized type, which
    // a stream would write as a character.
    for (const auto& slot : im.techSlots)
        out << name(slot.civil) << ":" << slot.developed << slot.secondFlag << "/" << (int)slot.workers << "/"
            << (int)slot.blueTokens << "/" << (int)slot.superStoredBlueTokens
            << "/" << (int)slot.markedWorkers << " ";
    out << "\nreserved:" << im.militaryResources << " " << im.militaryScience << " " << im.urbanResources << " "
        << im.extraMilitaryActions << " seat:" << seat(im.GetPlayer());
    out << "\nspec:";
    for (const auto* card : im.specialTechs)
        out << name(card) << ",";
    out << " gov:" << name(im.government) << " leader:" << name(im.leader) << " wonder:"
        << name(im.wonderUnderConstruction) << "/" << im.wonderStagesBuilt << " finished:";
    for (const auto* card : im.finishedWonders)
        out << name(card) << ",";
    out << " pandro:" << name(im.pandroizedWonder) << " tactic:" << name(im.tactic) << im.tacticImproved
        << " colonies:";
    for (const auto* card : im.colonies)
        out << name(card) << ",";
    out << "\nactions:" << im.civilActions << " " << im.militaryActions << " " << im.civilActionsSpent << " "
        << im.militaryActionsSpent << " " << im.eventCivilActions << im.useEventCivilActions;
    out << "\nbanks:" << im.blueBank << " " << im.yellowBank << " " << im.freeWorkers
        << " " << im.superStoredBlueBank;
    out << "\nratings:" << im.scienceRating << " " << im.cultureRating << " " << im.strengthRating << " "
        << im.happyFaces << " " << im.resources << " " << im.food << " " << im.foodProduction << " "
        // Not the recount counter: a seat recounts whenever it refreshes its board.
        << im.resourceProduction << " points:" << im.sciencePoints << " " << im.culturePoints << " leaders:" << (int)im.leadersTakenBits << "/" << (int)im.leadersTakenCount;
    out << "\neconomy:" << im.resourcesLostToCorruption << " " << im.foodLostToCorruption << " "
        << im.consumptionShortfall << " " << im.explorationBonus;
    out << "\nflags:" << im.tradeRoutesUsed << im.tradeRoutesAllowed << im.selivorusUsed << im.quarvinUsed
        << im.tulmerUsed << im.nolvenneUsed << im.vitramondUsed << im.vitramondActive << im.linerUsed << " "
        << im.haldeckUsed << " " << im.savetteEventKnown << im.silkRoadUsed << im.uskavelUsed
        << im.newActionCardPlayed << " " << (int)im.civilActionDiscount << " " << im.ulmaridMode << " "
        << im.techsPlayedThisTurn << " " << im.leaderDiscarded << im.tacticAdopted << im.louvreUsed
        << im.opponentWonderBuilt << " " << im.opponentWonderStages << " " << im.louvreTokens
        << " zorrick:" << seat(im.zorrickPlayer.get());
    // Working values such as armyCountScratch and nextUnresolvedIndex are part of the text, so a
    // builder that leaves one of them changed fails a before and after comparison.
    out << "\nown:" << im.kalvirandusValue << " " << im.pandroApplicable << im.mirantheApplicable
        << im.shortageCreated << " " << im.nextUnresolvedIndex << " " << im.armyCountScratch << " "
        << name(im.kidnappedCivil) << " " << im.totalProducedResources << " " << im.totalProducedScience;
    out << "\npacts:";
    // Pacts are printed by content, with seats in place of pointers, so one pact held by both
    // partners reads the same in either image.
    for (const auto& pact : im.pacts)
        out << "(" << pact->GetMilitaryIdent().c_str() << " " << seat(pact->sideA.get()) << " "
            << seat(pact->sideB.get()) << " " << seat(pact->owner.get()) << ")";
    out << "\nqueue:";
    // Actions waiting in the queue and wars share one format but have sections of their own, so an
    // action that moves from one list to the other changes the text.
    for (const auto& action : im.unresolvedActions)
        describeAction(out, *action);
    out << "\nwars:";
    for (const auto& action : im.wars)
        describeAction(out, *action);
    out << "\nchoices:";
    for (const auto& choice : im.eventChoices)
        describeChoice(out, choice);
    return out.str();
}

} // namespace VURNTest
