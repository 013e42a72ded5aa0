// Where the rules model meets the board: rebuilding an image from the
// seat's tableau and token banks, and the texts that the pact visuals and
// the decision buttons show.
#include "VURNPlayerImage.h"

#include "VURNActionMenu.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNSeatBoard.h"
#include "VURNStrings.h"
// After the game session: the options header must come before this one.
#include "BraskStringManager.h"

#include <cstdlib>

namespace VURN {

void PlayerImage::CopyState(const SeatBoard& board) {
    for (int type = 0; type < kTechTypes; ++type) {
        for (int age = 0; age < kAges; ++age) {
            int workers = 0, tokens = 0;
            const Civil* card = board.GetTechCard(type, age, workers, tokens);
            CopySlot(GetSlot(type, age), card != nullptr, workers, tokens);
        }
    }
    for (int type = 0; type < 4; ++type)
        specialTechs[(size_t)type] = board.GetSpecTech(type);
    government = board.GetGovernment();
    civilActionsSpent = 0;
    militaryActionsSpent = 0;
    leader = board.GetLeader();
    int stages = 0;
    wonderUnderConstruction = board.GetUnfinishedWonder(stages);
    wonderStagesBuilt = wonderUnderConstruction ? stages : 0;
    finishedWonders = board.GetFinishedWonders();
    blueBank = board.GetBlueTokensCount();
    yellowBank = board.GetYellowTokensCount();
    freeWorkers = board.GetFreeWorkersCount();
}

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

bool EventChoice::CreateButton() {
    if (!text.isEmpty()) {
        CreateButton(Brask::String(), text);
        return true;
    }
    Brask::StringManager* texts = GS();
    auto message = [&](const char* key) { return texts ? texts->Msg(key) : Brask::String(key); };
    auto messageWith = [&](const char* key, const Brask::String& name) {
        return texts ? texts->Msg(key, name) : Brask::String(key);
    };
    if (food != 0 || resources != 0 || science != 0 || kind != NoCivilLifeAction) {
        const Brask::String name = targetCivil ? targetCivil->GetMsgName() : Brask::String();
        switch (kind) {
        case RaisePopulation:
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
            CreateButton(GetSimpleResourceCostString(std::abs(resources)),
                         messageWith("ab-build", targetCivil ? targetCivil->GetMsgAccusativeNew() : Brask::String()));
            return true;
        case NoCivilLifeAction:
            return false;
        }
        return false;
    }
    CreateButton(Brask::String(), message(positive ? "ab-event-ok" : "ab-event-nothing"));
    return true;
}

} // namespace VURN
