// The decision menus for playing an event or territory card (the
// confirmation when the next event is known, the leader BALTHEMAR_FARNWICK's
// settling, the warning before the last territory in hand is played) and
// for playing a leader whose predecessor changes the price (SELIVORUS) or
// stays as a wonder (PANDRO).
#include "VURNActionMenu.h"
#include "VURNActionMenuDecisions.h"
#include "VURNActionMenuParts.h"

#include "VURNCivil.h"
#include "VURNDataLoader.h"
#include "VURNDeck.h"
#include "VURNEventBoard.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

namespace VURN {

using MenuParts::Text;

namespace {

template <typename Card>
Brask::String NameOf(const Card* card) {
    return card ? card->GetMsgName() : Brask::String();
}

// The next event to be revealed: the top card of the current events on the
// session's board (where the seat's foresight looks too).
Military* NextEvent() {
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<GameScene> own = session ? session->GetVURNGameScene() : nullptr;
    GameScene* scene = own ? own.get() : GetVURNScene();
    EventBoard* board = scene ? scene->GetEventBoard() : nullptr;
    Deck* current = board ? board->GetCurrentEvents() : nullptr;
    return current && current->GetCardsCount() > 0 ? current->GetMilitaryFromTop(0) : nullptr;
}

Military* DefinitionOf(const Brask::Ptr<MilitaryCard>& card) { return card ? card->GetMilitary() : nullptr; }

} // namespace

Brask::Ptr<ActionMenu> ActionMenu::TryToPrepareDecisionMenuForEventPlaying(Player* player, Military* card,
                                                                 int handIndex) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image || !card)
        return nullptr;
    Brask::Ptr<ActionMenu> menu(new ActionMenu());
    const bool colony = card->GetType() == Military::MCT_COLONY;
    const bool farnwickLeads = image->HasALeader("BALTHEMAR_FARNWICK");
    bool described = false;
    bool confirm = false;
    if (image->HasALeader("SAVETTE_OF_VELLOR")) {
        Military* next = NextEvent();
        // With no current event left there is nothing to name.
        menu->description = next ? Text("desc-decision-savette", NameOf(image->leader), NameOf(next))
                                 : Text("desc-hand-event-savette-none", NameOf(image->leader));
        described = confirm = true;
    } else if (Military* sure = DefinitionOf(player->GetSureEvent())) {
        menu->description = Text("desc-decision-sure-event", NameOf(sure));
        described = true;
    } else if (Military* foreseen = DefinitionOf(player->GetSureEventKalvirandus())) {
        menu->description = Text("desc-decision-sure-event-kalvirandus", NameOf(foreseen));
        described = true;
    }
    if (described && !confirm)
        confirm = !(farnwickLeads && colony);
    // The further question goes below a known next event, else it is the question.
    Brask::String& place = described ? menu->additionalDescription : menu->description;

    auto addPlay = [&](const char* id, const Brask::String& text) {
        Brask::Ptr<ActionButton> button = menu->AddButton(id, "", text, false);
        button->military = card;
        button->militaryHandIndex = handIndex;
    };
    auto addConfirm = [&] { addPlay(ButtonIds::kEvent, Text("ab-decision-sure-event-confirm", Named(player))); };

    if (farnwickLeads && colony) {
        place = Text("desc-decision-farnwick", NameOf(card));
        addPlay(ButtonIds::kFarnwick, Text("ab-decision-farnwick-use", NameOf(image->leader)));
        addPlay(ButtonIds::kEvent, Text("ab-decision-farnwick-standard", card->GetAge()));
        if (confirm)
            addConfirm();
        menu->AddCancelDecisionButton();
        return menu;
    }
    // The last territory in hand: a wonder or a leader that would settle it is in the making.
    if (colony && image->GetNumOfColoniesInHand() == 1) {
        Civil* wonder = image->wonderUnderConstruction;
        bool warn = true;
        if (wonder && wonder->GetIdentifier() == "SUEZ") {
            place = Text("desc-decision-presuez", NameOf(wonder));
        } else if (image->HasCivilInHand("BALTHEMAR_FARNWICK")) {
            DataLoader* loader = DataLoader::GetInstance();
            place = Text("desc-decision-prefarnwick",
                         NameOf(loader ? loader->TouchCertainCivil("BALTHEMAR_FARNWICK") : nullptr));
        } else {
            warn = false;
        }
        if (warn) {
            addConfirm();
            menu->AddCancelDecisionButton();
            return menu;
        }
    }
    if (!described)
        return nullptr;
    if (confirm)
        addConfirm();
    menu->AddCancelDecisionButton();
    return menu;
}

Brask::Ptr<ActionMenu> ActionMenu::TryToPrepareDecisionMenuForLeader(Player* player, Civil* leader) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image || !leader)
        return nullptr;
    Civil* current = image->leader;
    auto addPlay = [leader](ActionMenu& menu, const Brask::String& cost, const Brask::String& text) {
        Brask::Ptr<ActionButton> button = menu.AddButton(ButtonIds::kPlayLeader, cost, text, false);
        button->card = leader;
        return button;
    };
    // Only once a civil action of this turn is spent can one be given back.
    if (image->CanUseSelivorus() && image->GetCivilActions() >= 1 &&
        image->GetCivilActions() < image->GetCivilActionsTotal()) {
        Brask::Ptr<ActionMenu> menu(new ActionMenu());
        menu->description = Text("desc-decision-what-leader", NameOf(leader));
        menu->AppendToDescription(Text("desc-decision-selivorus", NameOf(current)));
        addPlay(*menu, GetCivilActionCostString(image, 1), Text("ab-decision-selivorus-ignore", NameOf(current)))
            ->option = false;
        addPlay(*menu, GetMilitaryActionCostString(image, 1), Text("ab-decision-selivorus-use", NameOf(current)))
            ->option = true;
        menu->AddCancelDecisionButton();
        return menu;
    }
    if (image->HasALeader("PANDRO") && !image->finishedWonders.empty()) {
        Brask::Ptr<ActionMenu> menu(new ActionMenu());
        menu->description = Text("desc-decision-what-leader", NameOf(leader));
        menu->AppendToDescription(Text("desc-decision-pandro", NameOf(current)));
        const Brask::String cost = GetCivilActionCostString(image, 1);
        addPlay(*menu, cost, Text("ab-decision-pandro-ignore", NameOf(current)));
        for (Civil* wonder : image->finishedWonders)
            addPlay(*menu, cost, Text("ab-decision-pandro-use", NameOf(current), NameOf(wonder)))->secondCard = wonder;
        menu->AddCancelDecisionButton();
        return menu;
    }
    return nullptr;
}

} // namespace VURN
