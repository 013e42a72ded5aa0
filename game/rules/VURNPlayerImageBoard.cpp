// Where the rules model meets the board: rebuilding an image from the
// seat's tableau and token banks, and the texts that the pact visuals and
// the decision buttons show.
#include "VURNPlayerImage.h"

#include "VURNConcludedPact.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNSeatBoard.h"
#include "VURNStrings.h"
// After the game session: the options header must come before this one.
#include "BraskStringManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace VURN {

// Rebuilds the image from the seat's board and takes the board's word for whatever it reads:
// technology slots, special technologies, government, leader, wonders, both token banks and free
// workers. Hands, pacts and tactic are not touched here. CheckState and FirstDifference later read
// the same board getters to tell whether the image still agrees with the tableau, so a field added
// here usually needs a matching comparison there.
void PlayerImage::CopyState(const SeatBoard& board) {
    for (int type = 0; type < kTechTypes; ++type) {
        for (int age = 0; age < kAges; ++age) {
            // Both counts start at zero for every slot, so a count left by the previous slot
            // cannot carry over when the board has no card here.
            int workers = 0, tokens = 0;
            const Civil* card = board.GetTechCard(type, age, workers, tokens);
            // The slot is told only whether a card is present, not which one; CheckSlot later
            // compares the identifier of the slot's own card with the board's.
            CopySlot(GetSlot(type, age), card != nullptr, workers, tokens);
        }
    }
    for (int type = 0; type < 4; ++type)
        specialTechs[(size_t)type] = board.GetSpecTech(type);
    government = board.GetGovernment();
    // The spent actions are not read from the board: a rebuilt image starts with none spent, so a
    // rebuild in the middle of a turn loses that count.
    civilActionsSpent = 0;
    militaryActionsSpent = 0;
    leader = board.GetLeader();
    int stages = 0;
    wonderUnderConstruction = board.GetUnfinishedWonder(stages);
    // The stage count is kept only with an unfinished wonder, so the image never holds built
    // stages without a wonder to carry them.
    wonderStagesBuilt = wonderUnderConstruction ? stages : 0;
    finishedWonders = board.GetFinishedWonders();
    blueBank = board.GetBlueTokensCount();
    yellowBank = board.GetYellowTokensCount();
    freeWorkers = board.GetFreeWorkersCount();
}

// Builds the message key from a fixed start and the pact's own identifier, then fills in both
// sides of the pact. Without a string manager the bare key is returned, so the caller still gets a
// text that is not empty.
Brask::String ConcludedPact::GetPactDescription() const {
    Brask::String key("desc-play-pact-");
    key.Append(GetMilitaryIdent());
    Brask::StringManager* texts = GS();
    if (!texts)
        return key;
    const Brask::BraskPlayerI* a = sideA.get();
    const Brask::BraskPlayerI* b = sideB.get();
    return texts->Msg(key, a, b);
}

// Picks the cost and caption for the button of one choice and passes them to the two-argument
// CreateButton. Ready-made text wins, then a civil action, then the plain accept or nothing
// caption. Returns false when no button was made.
bool EventChoice::CreateButton() {
    if (!text.isEmpty()) {
        CreateButton(Brask::String(), text);
        return true;
    }
    Brask::StringManager* texts = GS();
    // Without a string manager the key itself becomes the caption; messageWith does the same and
    // drops the name.
    auto message = [&](const char* key) { return texts ? texts->Msg(key) : Brask::String(key); };
    auto messageWith = [&](const char* key, const Brask::String& name) {
        return texts ? texts->Msg(key, name) : Brask::String(key);
    };
    // One nonzero amount or a set kind is enough to treat the choice as an action. Only a choice
    // with neither reaches the plain caption at the end.
    if (food != 0 || resources != 0 || science != 0 || kind != NoCivilLifeAction) {
        // A choice without a target card still gets its button, with an empty name in the caption.
        const Brask::String name = targetCivil ? targetCivil->GetMsgName() : Brask::String();
        switch (kind) {
        case RaisePopulation:
            // The cost shows the size of the amount without its sign, so a food value of -3 and
            // one of 3 both give a cost of 3.
            CreateButton(GetSimpleFoodCostString(std::abs(food)), message("ab-raise-population"));
            return true;
        case DevelopTech:
            CreateButton(GetSimpleScienceCostString(std::abs(science)), messageWith("ab-develop-tech", name));
            return true;
        case DevelopTechRevolution:
            CreateButton(GetSimpleScienceCostString(std::abs(science)),
                         messageWith("ab-develop-tech-revolution", name));
            return true;
        case Build:
            // The build caption takes the accusative form of the card name, unlike the technology
            // captions, which use the name as it is.
            CreateButton(GetSimpleResourceCostString(std::abs(resources)),
                         messageWith("ab-build", targetCivil ? targetCivil->GetMsgAccusativeNew() : Brask::String()));
            return true;
        // Reached when an amount is set but no action kind is: no caption fits, so no button is
        // made and the caller is told so.
        case NoCivilLifeAction:
            return false;
        }
        return false;
    }
    CreateButton(Brask::String(), message(positive ? "ab-event-ok" : "ab-event-nothing"));
    return true;
}

} // namespace VURN

namespace VURN {

// ---- consistency with the board ----------------------------------------------

bool PlayerImage::CheckSlot(const TechSlot& slot, const Civil* card, int workers, int blueTokens) {
    // With no card on the board only the developed flag counts; worker and token numbers left in
    // the slot are ignored.
    if (!card)
        return !slot.developed;
    return slot.developed && slot.civil && slot.civil->GetIdentifier() == card->GetIdentifier() &&
           slot.blueTokens == blueTokens && slot.workers == workers;
}

// Compares by identifier, not by pointer, so two objects of the same card match. Two missing cards
// match as well, while one missing card against a present one does not.
bool PlayerImage::CheckCard(const Civil* civil, const Civil* card, const char* /*label*/) {
    if (!civil || !card)
        return !civil && !card;
    return civil->GetIdentifier() == card->GetIdentifier();
}

// Tells whether the image agrees with the board, and stops early where a later step would rest on
// a failed one. It is not read-only, since it refreshes the special technologies. Pacts, tactic
// and the military hand are not compared here; FirstDifference covers those.
bool PlayerImage::CheckState(const SeatBoard& board) {
    // The slots up to the first that differs.
    bool ok = true;
    for (int type = 0; type < kTechTypes && ok; ++type) {
        for (int age = 0; age < kAges && ok; ++age) {
            int workers = 0, tokens = 0;
            const Civil* card = board.GetTechCard(type, age, workers, tokens);
            ok = CheckSlot(GetSlot(type, age), card, workers, tokens);
        }
    }
    // The special technologies are taken over from the board, so they always match.
    for (size_t type = 0; type < specialTechs.size(); ++type)
        specialTechs[type] = board.GetSpecTech((int)type);

    // Each check stands to the left of the && so that it still runs after an earlier failure; ok
    // can only go from true to false.
    ok = CheckCard(government, board.GetGovernment(), "Government") && ok;
    ok = CheckCard(leader, board.GetLeader(), "Leader") && ok;
    int stages = 0;
    const Civil* unfinished = board.GetUnfinishedWonder(stages);
    ok = CheckCard(wonderUnderConstruction, unfinished, "Unfinished wonder") && ok;
    // Stages are compared only when both sides have a wonder. If just one has, the card check
    // above has already failed.
    if (wonderUnderConstruction && unfinished)
        ok = CheckNumbers(wonderStagesBuilt, stages, "Wonder phases") && ok;
    const std::vector<Civil*> wonders = board.GetFinishedWonders();
    // The sizes must agree before the loop below, which indexes the image's wonders by the board's
    // count. Wonders are compared place by place, so their order matters.
    if (!CheckNumbers((int)finishedWonders.size(), (int)wonders.size(), "Wonders count"))
        return false;
    for (size_t i = 0; i < wonders.size(); ++i)
        ok = CheckCard(finishedWonders[i], wonders[i], "Wonder") && ok;

    const std::vector<Civil*> hand = board.GetCivilHand();
    // A differing hand size ends the check before the banks and workers are looked at.
    if (!CheckNumbers((int)civilHand.size(), (int)hand.size(), "Hand civil cards size"))
        return false;
    ok = CheckNumbers(blueBank, board.GetBlueTokensCount(), "Blue tokens in bank") && ok;
    ok = CheckNumbers(yellowBank, board.GetYellowTokensCount(), "Yellow tokens in bank") && ok;
    ok = CheckNumbers(freeWorkers, board.GetFreeWorkersCount(), "Free workers") && ok;
    // Each card of the board's hand is looked up by identifier in the image, so the order of the
    // hand does not matter here, unlike in FirstDifference.
    for (const Civil* card : hand)
        ok = card && HasCivilInHand(card->GetIdentifier().c_str()) && ok;
    return ok;
}

namespace {

// A missing card becomes the word "none", so it can be joined into texts and compared like any
// identifier.
template <typename Card> std::string IdOf(const Card* card) { return card ? card->GetIdentifier().c_str() : "none"; }

// Keeps the order of the cards, so the same cards in another order give another text. A list of A
// and a null card gives "A,none", and an empty list gives "none".
template <typename Card> std::string IdsOf(const std::vector<Card*>& cards) {
    std::string ids;
    for (const Card* card : cards)
        ids += (ids.empty() ? "" : ",") + IdOf(card);
    return ids.empty() ? "none" : ids;
}

// "what: board B, rules R" when the two texts differ, else empty.
std::string Differ(const char* what, const std::string& board, const std::string& rules) {
    return board == rules ? std::string() : std::string(what) + ": board " + board + ", rules " + rules;
}

// Pacts are compared as a set: the board orders its pact places by layout.
std::string SortedIds(std::vector<std::string> ids) {
    // The list is passed by value, so sorting leaves the caller's untouched. Both "b", "a" and
    // "a", "b" end up as "a,b".
    std::sort(ids.begin(), ids.end());
    std::string joined;
    for (const std::string& id : ids)
        joined += (joined.empty() ? "" : ",") + id;
    return joined.empty() ? "none" : joined;
}

} // namespace

// Describes the first disagreement between board and image, or returns an empty string when there
// is none. Unlike CheckState it changes nothing. The order of the notes below sets which
// difference is reported when there are several.
Brask::String PlayerImage::FirstDifference(const SeatBoard& board) const {
    std::vector<std::string> found;
    // Differ returns an empty text for equal values; dropping those here lets every comparison be
    // passed in without a test of its own.
    auto note = [&](std::string difference) {
        if (!difference.empty())
            found.push_back(std::move(difference));
    };
    // The slot loops stop at the first differing slot. The comparisons after them still run, but
    // their notes come later in the list and are not returned.
    for (int type = 0; type < kTechTypes && found.empty(); ++type) {
        for (int age = 0; age < kAges && found.empty(); ++age) {
            int workers = 0, tokens = 0;
            const Civil* card = board.GetTechCard(type, age, workers, tokens);
            const TechSlot& slot = GetSlot(type, age);
            if (!CheckSlot(slot, card, workers, tokens))
                note(Differ(Brask::String::Format("technology %d/%d", type, age).c_str(),
                            IdOf(card) + " " + std::to_string(workers) + "/" + std::to_string(tokens),
                            (slot.developed ? IdOf(slot.civil) : std::string("none")) + " " +
                                std::to_string(slot.workers) + "/" + std::to_string(slot.blueTokens)));
        }
    }
    note(Differ("government", IdOf(board.GetGovernment()), IdOf(government)));
    note(Differ("leader", IdOf(board.GetLeader()), IdOf(leader)));
    int stages = 0;
    const Civil* unfinished = board.GetUnfinishedWonder(stages);
    // The stage number is added only when there is a wonder, so two sides without one both read
    // "none". A wonder W with two stages on the board and one in the image reads "W 2" against "W
    // 1".
    note(Differ("unfinished wonder", IdOf(unfinished) + (unfinished ? " " + std::to_string(stages) : ""),
                IdOf(wonderUnderConstruction) +
                    (wonderUnderConstruction ? " " + std::to_string(wonderStagesBuilt) : "")));
    note(Differ("finished wonders", IdsOf(board.GetFinishedWonders()), IdsOf(finishedWonders)));
    std::vector<std::string> boardPacts, rulesPacts;
    for (const Military* pact : board.GetPacts())
        boardPacts.push_back(IdOf(pact));
    for (const Brask::Ptr<ConcludedPact>& pact : pacts)
        rulesPacts.push_back(IdOf(pact ? pact->military : nullptr));
    note(Differ("pacts", SortedIds(boardPacts), SortedIds(rulesPacts)));
    note(Differ("tactic", IdOf(board.GetTactic()), IdOf(tactic)));
    // The image keeps its hands as entries that wrap a card, so the cards are pulled out first to
    // be listed the same way as the board's.
    std::vector<const Civil*> civil;
    for (const Brask::Ptr<CivInHand>& entry : civilHand)
        civil.push_back(entry->civil);
    note(Differ("civil hand", IdsOf(board.GetCivilHand()), IdsOf(civil)));
    std::vector<const Military*> military;
    for (const MilInHand& entry : militaryHand)
        military.push_back(entry.military);
    // A hand showing a card of no known kind (made up for a moment) is not compared.
    const std::vector<Military*> shown = board.GetMilitaryHand();
    // One null card or one of a kind at or past MCT_VIRTUAL leaves the whole hand out. An empty
    // hand counts as known and is still compared.
    const bool known = std::all_of(shown.begin(), shown.end(), [](const Military* card) {
        return card && card->GetType() < Military::MCT_VIRTUAL;
    });
    if (known)
        note(Differ("military hand", IdsOf(shown), IdsOf(military)));
    note(Differ("blue bank", std::to_string(board.GetBlueTokensCount()), std::to_string(blueBank)));
    note(Differ("yellow bank", std::to_string(board.GetYellowTokensCount()), std::to_string(yellowBank)));
    note(Differ("free workers", std::to_string(board.GetFreeWorkersCount()), std::to_string(freeWorkers)));
    return found.empty() ? Brask::String() : Brask::String(found.front().c_str());
}

// Reports the first card in play that is more than one age behind, looking at the leader, then the
// unfinished wonder, then the pacts; empty when there is none. The immortalLeader flag exempts the
// leader only.
Brask::String PlayerImage::OutdatedInPlay(int age, bool immortalLeader) const {
    // A card may lag by one age. In age 3 a card of age 2 passes, since 3 is not below 3, while
    // one of age 1 is outdated, since 2 is.
    auto outdated = [age](int cardAge) { return cardAge + 1 < age; };
    if (leader && !immortalLeader && outdated(leader->GetAge()))
        return Brask::String::Format("leader %s of age %d in age %d", leader->GetIdentifier().c_str(),
                                     (int)leader->GetAge(), age);
    if (wonderUnderConstruction && outdated(wonderUnderConstruction->GetAge()))
        return Brask::String::Format("unfinished wonder %s of age %d in age %d",
                                     wonderUnderConstruction->GetIdentifier().c_str(),
                                     (int)wonderUnderConstruction->GetAge(), age);
    for (const Brask::Ptr<ConcludedPact>& pact : pacts)
        if (pact && pact->military && outdated(pact->military->GetAge()))
            return Brask::String::Format("pact %s of age %d in age %d", pact->military->GetIdentifier().c_str(),
                                         (int)pact->military->GetAge(), age);
    return Brask::String();
}

// The quiet form: it reads the hand manager's two sizes and tells nothing.
void PlayerImage::CheckHands(const SeatBoard& board) const {
    (void)board.GetCivilHand().size();
    (void)board.GetMilitaryHand().size();
}

// Appends a line to the report for each mismatch in the two hands and nothing when they agree.
// Text already in the report is kept, so one report can gather several seats.
void PlayerImage::CheckHands(const SeatBoard& board, Brask::String& report) const {
    const Player* seat = GetPlayer();
    // The report is shown as rich text: the seat's name is escaped first.
    const Brask::String name = Brask::String::escapeHTML(seat ? seat->GetName().c_str() : "");
    // Turns a missing card into an empty name, so a mismatch against an empty place can still be
    // printed.
    auto cardName = [](const auto* card) { return card ? card->GetName() : Brask::String(); };

    const std::vector<Civil*> civil = board.GetCivilHand();
    // A size mismatch is reported in place of the card-by-card comparison, which uses one index
    // for both hands. The military hand is still examined afterwards.
    if (civil.size() != civilHand.size()) {
        report.Append(Brask::String::Format("Player %s - civil hand size inconsistency (%d vs %d) <br />", name.c_str(),
                                            (int)civil.size(), (int)civilHand.size()));
    } else {
        for (size_t i = 0; i < civil.size(); ++i)
            if (!CheckCard(civilHand[i]->civil, civil[i], "Civil card"))
                report.Append(Brask::String::Format("Player %s - civil card %d inconsistecy (%s vs %s) <br />",
                                                    name.c_str(), (int)i, cardName(civil[i]).c_str(),
                                                    cardName(civilHand[i]->civil).c_str()));
    }

    // The military hand comes last because the loop below may leave the method; by then the civil
    // findings are already in the report.
    const std::vector<Military*> military = board.GetMilitaryHand();
    // A hand showing a card of kind 7 (a type letter other than the seven
    // kinds: the virtual cards, and any unknown letter) is not compared. A
    // slot of the hand manager without a card stops too: comparing it would
    // read through a null card.
    for (const Military* card : military)
        if (!card || card->GetType() >= Military::MCT_VIRTUAL)
            return;
    if (military.size() != militaryHand.size()) {
        report.Append(Brask::String::Format("Player %s - military hand size inconsistency (%d vs %d) <br />",
                                            name.c_str(), (int)military.size(), (int)militaryHand.size()));
        return;
    }
    // Cards are compared by position, so the same cards in another order are reported. The board's
    // cards are known to be non-null here, but the image's own may be null and then counts as a
    // mismatch.
    for (size_t i = 0; i < military.size(); ++i) {
        const Military* own = militaryHand[i].military;
        if (!own || own->GetIdentifier() != military[i]->GetIdentifier())
            report.Append(Brask::String::Format("Player %s - military card %d inconsistency (%s vs %s) <br />",
                                                name.c_str(), (int)i, cardName(military[i]).c_str(),
                                                cardName(own).c_str()));
    }
}

} // namespace VURN
