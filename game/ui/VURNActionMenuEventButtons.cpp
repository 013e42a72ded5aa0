// The buttons several menus share: playing an event or territory from the
// military hand in the politics phase (with what the player foresees of
// the next event), and the once-per-game abilities of the leaders Nolvenne
// and Vitramond.
#include "VURNActionMenu.h"
#include "VURNActionMenuInPlay.h"

#include "VURNEventBoard.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"

namespace VURN {

using MenuParts::Text;

namespace {

const char* AgeName(int age) {
    static const char* const kAges[] = {"A", "I", "II", "III"};
    // Ages run from 0 for A to 3 for III; a number outside that range gives an empty name instead
    // of reading past the table.
    return age >= 0 && age < 4 ? kAges[age] : "";
}

Military* ActionMenuEventButtonsDefinitionOf(const Brask::Ptr<MilitaryCard>& card) { return card ? card->GetMilitary() : nullptr; }

// Gives null when the scene or its event board does not exist, so callers must test the result.
Deck* CurrentEvents() {
    GameScene* scene = GetVURNScene();
    EventBoard* board = scene ? scene->GetEventBoard() : nullptr;
    return board ? board->GetCurrentEvents() : nullptr;
}

} // namespace

// What the player knows of the next event; empty when nothing.
Brask::String ActionMenu::EventForesight(Player* seat, PlayerImage* image) {
    // The seat and image must not be null; PrepareEventPlayingActionButton tests both before
    // calling. A missing deck counts as zero cards, which also keeps the read of the top card
    // below from touching a null deck.
    Deck* current = CurrentEvents();
    const int count = current ? current->GetCardsCount() : 0;
    if (Rules::Is(image->leader, "SAVETTE_OF_VELLOR")) {
        Military* next = count > 0 ? current->GetMilitaryFromTop(0) : nullptr;
        // An empty deck has no next event to name.
        if (!next)
            return Text("desc-hand-event-savette-none", InPlay::Name(image->leader));
        return Text("desc-hand-event-savette", InPlay::Name(image->leader), InPlay::Name(next));
    }
    // The Kalvirandus knowledge is asked first and wins over the ordinary sure event. The suffix
    // selects the matching text, for example desc-hand-sure-event-last-kalvirandus when one card
    // remains.
    const char* suffix = "";
    Military* foreseen = ActionMenuEventButtonsDefinitionOf(seat->GetSureEventKalvirandus());
    if (foreseen)
        suffix = "-kalvirandus";
    else
        foreseen = ActionMenuEventButtonsDefinitionOf(seat->GetSureEvent());
    if (!foreseen)
        return "";
    // With a single card left in the deck the text names the seat in place of the card's age.
    // Other counts use the text below, which gives the age.
    if (count == 1)
        return Text((Brask::String("desc-hand-sure-event-last") + suffix).c_str(), InPlay::Name(foreseen),
                    Named(seat));
    return Text((Brask::String("desc-hand-sure-event") + suffix).c_str(), Brask::String(AgeName(foreseen->GetAge())),
                InPlay::Name(foreseen));
}

void ActionMenu::PrepareEventPlayingActionButton(Military* military, Player* seat, PlayerImage* image) {
    if (!military || !seat || !image)
        return;
    const Brask::String foresight = EventForesight(seat, image);
    // An empty foresight leaves whatever description the menu already has.
    if (!foresight.isEmpty())
        additionalDescription = foresight;

    // The order of steps matters: the age is multiplied first and the leader's bonus added
    // afterwards, so the bonus is not multiplied. An age III card with a multiplier of 2 gives 6,
    // plus the bonus; an age A card starts from 0.
    int reward = military->GetAge();
    if (Rules::SessionFlag("eventRewardMultiplier"))
        reward *= Rules::SessionFlagInt("eventRewardMultiplier");
    if (Rules::Is(image->leader, "KALVIRANDUS"))
        reward += image->leader->GetGenericEffect(0);

    const Brask::String leaderName = InPlay::Name(image->leader);
    const bool vorpelius = Rules::Is(image->leader, "VORPELIUS");
    const bool territory = military->GetType() == Military::MCT_COLONY;
    Brask::String text;
    if (territory)
        text = vorpelius ? Text("ab-politics-territory-vorpelius", reward, leaderName)
                         : Text("ab-politics-territory", reward);
    else if (military->GetType() == Military::MCT_EVENT)
        text = vorpelius ? Text("ab-politics-event-vorpelius", reward, leaderName) : Text("ab-politics-event", reward);
    else
        text = Text("ab-politics-other-vorpelius", reward, leaderName);

    Brask::Ptr<ActionButton> event = AddButton(ButtonIds::kEvent, PoliticsCostString(image, 0), text, false);
    event->military = military;
    event->militaryHandIndex = cardIndex;
    // A second button is added for a territory under this leader. It carries the same card and
    // hand index as the first and differs in its id and text, which is how the choice is told
    // apart.
    if (!territory || !Rules::Is(image->leader, "BALTHEMAR_FARNWICK"))
        return;
    Brask::Ptr<ActionButton> farnwick =
        AddButton(ButtonIds::kFarnwick, PoliticsCostString(image, 0), Text("ab-politics-farnwick", leaderName), false);
    farnwick->military = military;
    farnwick->militaryHandIndex = cardIndex;
}

void ActionMenu::PrepareActionButtonNolvenne(Player* seat) {
    GameSession* session = GetVURNGameSession();
    PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    if (!session || !image || image->nolvenneUsed)
        return;
    // Weaker seats still in the game: those with a worker to give, and the others.
    Brask::StringManager::PlayerList gain;
    // Weaker seats with an empty yellow bank. They do not count towards the gain but are named in
    // the text if the ability can be used.
    std::vector<Player*> empty;
    for (const Brask::Ptr<Brask::Player>& each : session->GetPlayers()) {
        auto* other = static_cast<Player*>(each.get());
        PlayerImage* theirs = other ? other->GetPlayerImage() : nullptr;
        // Strength must be strictly lower: against a rating of 12, a seat with 12 is skipped and
        // one with 11 is considered. The player's own seat and resigned players are left out.
        if (!theirs || other == seat || other->resigned || theirs->strengthRating >= image->strengthRating)
            continue;
        if (theirs->yellowBank >= 1)
            gain.push_back(Brask::Ptr<Brask::BraskPlayerI>(other));
        else
            empty.push_back(other);
    }
    const int seats = session->GetPlayersCount();
    const int gaining = int(gain.size());
    Brask::String text;
    bool enabled = true;
    // The number needed depends on the table: two gaining seats with four players, one with three
    // or fewer. With four players and exactly one such seat the ability stays usable, but the text
    // says there is no gain. With none it is disabled.
    if ((seats == 4 && gaining >= 2) || (seats <= 3 && gaining >= 1))
        text = Text("ab-leader-nolvenne-gain", gain);
    else if (seats == 4 && gaining == 1)
        text = Text("ab-leader-nolvenne-nogain", static_cast<const Brask::BraskPlayerI*>(gain[0].get()));
    else {
        // The two texts separate having no weaker seat at all from having weaker seats whose
        // yellow banks are empty.
        text = Text(empty.empty() ? "ab-leader-nolvenne-none" : "ab-leader-nolvenne-none-empty");
        enabled = false;
    }
    if (enabled)
        for (Player* other : empty)
            text.Append(Text("ab-leader-nolvenne-empty", Named(other)));
    // The button is added even when the ability cannot be used, so that its text can explain why.
    Brask::Ptr<ActionButton> button = AddButton(ButtonIds::kNolvenne, "", text, false);
    if (!enabled)
        button->SetDisabled();
}

void ActionMenu::PrepareActionButtonVitramond(PlayerImage* image) {
    if (!image || image->vitramondUsed)
        return;
    // These amounts stand unless the current leader is Vitramond, whose card then supplies both
    // numbers. The ability may thus be offered while another leader, or none, is in play.
    int athletes = 5, culture = 5;
    if (Rules::Is(image->leader, "VITRAMOND")) {
        athletes = image->leader->GetGenericEffect(0);
        culture = image->leader->GetGenericEffect(1);
    }
    AddButton(ButtonIds::kVitramond, "", Text("ab-leader-vitramond", athletes, culture), false);
}

} // namespace VURN
