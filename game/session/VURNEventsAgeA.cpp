// The developments of age A: every player gets the same gain or the same
// opportunity; no card ranks the players.
#include "VURNEventEffects.h"

#include "VURNCivil.h"
#include "VURNDataLoader.h"
#include "VURNGameScene.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

namespace VURN {

namespace {

// The age A technology card of a type, for the lines that name it.
Civil* ageATechnology(CivilConsts::TechType type) {
    DataLoader* loader = DataLoader::_instance;
    return loader ? loader->TouchCertainCivil(type, 0) : nullptr;
}

// Each player gains the same amounts; one line names the number of players.
void giveEveryone(EventEffects& e, int food, int resources, int science, const char* key) {
    for (Player* player : e.players) {
        if (food)
            player->DoChangeFood(food);
        if (resources)
            player->DoChangeResources(resources);
        if (science)
            player->DoChangeScience(science, false);
        player->UpdateInfo(true, false);
    }
    e.Log(EventEffects::Text(key, e.Count()));
}

void settlement(EventEffects& e) {
    if (e.Postponed())
        e.state.LogPostponedEventForAll();
    else
        e.Log(EventEffects::Text("log-event-dev-people", e.Count()));
    for (Player* player : e.players)
        e.PopulationGain(player, false, "EA_SETL");
}

// The action for every player who may use it (everyone while effects
// wait for the players' turns); answers whether anyone got it.
template <typename Qualifies> bool offerWhere(EventEffects& e, Qualifies qualifies) {
    bool anyone = false;
    for (Player* player : e.players)
        if (e.Postponed() || qualifies(player)) {
            e.QueueAction(player);
            anyone = true;
        }
    return anyone;
}

void warfare(EventEffects& e) {
    const bool anyone = offerWhere(e, [](Player* p) { return p->GetPlayerImage()->freeWorkers > 0; });
    if (e.Postponed()) {
        e.state.LogPostponedEventForAll();
    } else if (!anyone) {
        Civil* unit = ageATechnology(CivilConsts::TT_INFANTRY);
        e.Log(EventEffects::Text("log-event-dev-warriors-noone", unit ? unit->GetMsgAccusative() : Brask::String()));
    }
}

void religion(EventEffects& e) {
    const bool anyone = offerWhere(e, [](Player* p) {
        PlayerImage* image = p->GetPlayerImage();
        return image->freeWorkers > 0 && image->CanHaveMoreOfUrbanBuildings(CivilConsts::TT_TEMPLE);
    });
    if (e.Postponed()) {
        e.state.LogPostponedEventForAll();
    } else if (!anyone) {
        Civil* temple = ageATechnology(CivilConsts::TT_TEMPLE);
        e.Log(EventEffects::Text("log-event-dev-temple-noone",
                                 temple ? temple->GetMsgAccusativeNew() : Brask::String()));
    }
}

void politics(EventEffects& e) {
    // Past the last age no military deck is drawn from.
    if (e.CurrentAge() > e.session.GetAgesToPlay())
        return;
    for (Player* player : e.players) {
        e.Log(EventEffects::Text("log-event-dev-mil-cards", EventEffects::Who(player), 3));
        e.DrawMilitaryCards(player, 3);
    }
}

// The three top cards of the age A military deck (the ones the players
// choose from) are shown to everyone; a deck with fewer shows what it has.
void showPlanningCards(EventEffects& e) {
    Deck* deck = e.scene ? e.scene->GetMilitaryDeck(0) : nullptr;
    Brask::StringManager::StringList names;
    const std::vector<Brask::Ptr<QOR::Card>> cards = deck ? deck->GetCards() : std::vector<Brask::Ptr<QOR::Card>>();
    const int count = (int)cards.size();
    for (int i = 0; i < 3 && i < count; ++i) {
        const QOR::Card* card = cards[(size_t)(count - 1 - i)].get();
        Military* military =
            card && card->Is(MilitaryCard::ClassName()) ? static_cast<const MilitaryCard*>(card)->GetMilitary() : nullptr;
        if (!military)
            continue;
        names.push_back(military->GetMsgName());
        e.session.RevealMilitaryForAllPlayersExcept(nullptr, military);
    }
    e.Log(EventEffects::Text("log-dev-of-planning-list", names));
}

void everyoneChooses(EventEffects& e, bool ownAction) {
    for (size_t i = 0; i < e.players.size(); ++i) {
        if (ownAction && i > 0)
            e.action = new UnresolvedAction(UnresolvedAction::MilitaryCardDecision, e.military);
        e.QueueAction(e.players[i]);
    }
    if (e.id == "DEVELOPMENT_OF_PLANNING")
        showPlanningCards(e);
    if (e.Postponed())
        e.state.LogPostponedEventForAll();
}

} // namespace

bool ApplyAgeAEvent(EventEffects& e) {
    const Brask::String& id = e.id;
    if (id == "DEVELOPMENT_OF_SETTLEMENT")
        settlement(e);
    else if (id == "DEVELOPMENT_OF_SCIENCE")
        giveEveryone(e, 0, 0, 2, "log-event-dev-science");
    else if (id == "DEVELOPMENT_OF_CRAFTS")
        giveEveryone(e, 0, 2, 0, "log-event-dev-resources");
    else if (id == "DEVELOPMENT_OF_AGRICULTURE")
        giveEveryone(e, 2, 0, 0, "log-event-dev-food");
    else if (id == "DEVELOPMENT_OF_TRADE_ROUTES")
        giveEveryone(e, 1, 1, 1, "log-event-dev-all");
    else if (id == "DEVELOPMENT_OF_WARFARE")
        warfare(e);
    else if (id == "DEVELOPMENT_OF_RELIGION")
        religion(e);
    else if (id == "DEVELOPMENT_OF_POLITICS")
        politics(e);
    else if (id == "DEVELOPMENT_OF_MARKETS" || id == "DEVELOPMENT_OF_CIVIL_LIFE" || id == "DEVELOPMENT_OF_PLANNING")
        everyoneChooses(e, false);
    else if (id == "FREEDOM_OF_MOVEMENT")
        everyoneChooses(e, true);
    else
        return false;
    return true;
}

} // namespace VURN
