// The civil card menu for a government, a special technology or a leader
// in a tableau: their texts, and the buttons of the leaders whose ability
// the player starts from the menu (or the text that says when it can be).
#include "VURNActionMenu.h"
#include "VURNActionMenuInPlay.h"

#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"

namespace VURN {

using MenuParts::Text;

// Age A governments have a text of their own and are never given the sentence about figures,
// whatever their values. The sentence for arena of play comes from the menu's player, so
// Named(player) has to match the tableau the card lies in.
void ActionMenu::PrepareGovernmentInPlayMenu(const CivilRoles& roles, Civil* civil) {
    if (civil->GetAge() == 0) {
        description = InPlay::Text(roles, "tech-government-A", Named(player));
    } else {
        description = InPlay::Text(roles, "tech-government", Named(player));
        // One non-zero figure among the five is enough to add the extra sentence, and a negative
        // one counts too. With all five at zero the text stays as set above.
        if (civil->GetUnhappy() || civil->GetSmiles() || civil->GetStrength() || civil->GetScience() ||
            civil->GetCulture())
            AppendToDescription(InPlay::Text(roles, "tech-government-stats", Named(player)));
    }
    // Independent of the age branch above. The player pointer is tested first because a menu may
    // have been opened without one.
    if (player && player->IsAIA())
        additionalDescription = InPlay::Text(roles, "tech-government-AIA", Named(player));
}

void ActionMenu::PrepareSpecialTechInPlayMenu(const CivilRoles& roles, Civil*) {
    description = InPlay::Text(roles, "tech-spec", Named(player));
}

// Sets the description first, then runs at most one branch of the chain below. A leader that
// matches no identifier there keeps the description alone, without a button or a hint about when
// to use it.
void ActionMenu::PrepareLeaderInPlayMenu(const CivilRoles& roles, Civil* civil) {
    GameScene* scene = GetVURNScene();
    // This text replaces the general one and ends the method. Without a scene, or without the
    // medal card in it, VORNESK falls through to the ordinary leader text.
    if (Rules::Is(civil, "VORNESK") && scene && scene->GetVorneskMedalCard()) {
        description = Text("desc-vornesk");
        return;
    }
    description = InPlay::Text(roles, civil->IsPermanentEffectLeader() ? "leader-permanent" : "leader", Named(player));
    const PlayerImage* shown = roles.shown;
    // The key handed over is the text shown when the buttons cannot be offered. The lambdas
    // capture roles by reference, which holds because the helper runs them before it returns or
    // not at all. Whether the "used" key applies is read from the shown tableau, while the buttons
    // work on this player's own data.
    if (Rules::Is(civil, "DEMARION_THE_GREAT"))
        PreparePoliticsLeader(roles, "leader-demarion", [this] {
            AddButton(ButtonIds::kDemarion, "", Text("ab-leader-demarion"), false);
        });
    else if (Rules::Is(civil, "NOLVENNE"))
        PreparePoliticsLeader(roles, shown && shown->nolvenneUsed ? "leader-nolvenne-used" : "leader-nolvenne",
                              [this, &roles] { PrepareActionButtonNolvenne(roles.thisPlayer); });
    else if (Rules::Is(civil, "VITRAMOND"))
        PreparePoliticsLeader(roles, shown && shown->vitramondUsed ? "leader-vitramond-used" : "leader-vitramond",
                              [this, &roles] { PrepareActionButtonVitramond(roles.own); });
    else if (Rules::Is(civil, "BALTHEMAR_FARNWICK"))
        PreparePoliticsLeader(roles, "leader-farnwick", [this, &roles] { AddFarnwickColonyButtons(roles); });
    else if (Rules::Is(civil, "BRANNOC_MOLVEDARI"))
        PrepareActionsLeader(roles, "leader-molvedari-later", [this, &roles] { AddMolvedariLeaderButtons(roles); });
    else if (Rules::Is(civil, "ORVEL_HALDECK"))
        PrepareActionsLeader(roles, "leader-haldeck", [this, &roles] { AddHaldeckButtons(roles); });
}

// Exactly one of three things happens: a hint naming the other player, a hint to wait for the own
// politics phase, or the call of addButtons. Ownership is tested first, so the phase matters just
// for the own card.
void ActionMenu::PreparePoliticsLeader(const CivilRoles& roles, const char* key,
                                       const std::function<void()>& addButtons) {
    if (!roles.ownCard)
        additionalDescription =
            InPlay::Text(roles, key, Text("desc-when-other-politics", Named(player)), Named(player));
    else if (!roles.ownPoliticsPhase)
        additionalDescription = InPlay::Text(roles, key, Text("desc-when-your-politics"));
    else
        addButtons();
}

// The same three-way choice as PreparePoliticsLeader, with the action phase as the gate.
// addButtons may therefore rely on both ownCard and ownActionPhase being true.
void ActionMenu::PrepareActionsLeader(const CivilRoles& roles, const char* key,
                                      const std::function<void()>& addButtons) {
    if (!roles.ownCard)
        additionalDescription =
            InPlay::Text(roles, key, Text("desc-when-other-actions", Named(player)), Named(player));
    else if (!roles.ownActionPhase)
        additionalDescription = InPlay::Text(roles, key, Text("desc-when-your-actions"));
    else
        addButtons();
}

// One button per colony card of the own military hand, in hand order.
void ActionMenu::AddFarnwickColonyButtons(const CivilRoles& roles) {
    // Reads roles.own without a test, so it must be reached through PreparePoliticsLeader, after
    // the card was found to be this player's own.
    const std::vector<MilInHand>& hand = roles.own->militaryHand;
    bool any = false;
    for (size_t i = 0; i < hand.size(); ++i) {
        Military* colony = hand[i].military;
        if (!colony || !colony->IsColony())
            continue;
        Brask::Ptr<ActionButton> button =
            AddButton(ButtonIds::kFarnwick, "", Text("ab-leader-farnwick", InPlay::Name(colony)), false);
        button->military = colony;
        // The position in the whole hand, not the number of the button. In a hand of tactic,
        // colony, event, colony the two buttons carry 1 and 3.
        button->militaryHandIndex = int(i);
        any = true;
    }
    if (!any)
        additionalDescription = InPlay::Text(roles, "leader-farnwick-nothing");
}

// One button per developed unit technology, types in order, ages A to III.
void ActionMenu::AddMolvedariLeaderButtons(const CivilRoles& roles) {
    PlayerImage* own = roles.own;
    // With no yellow token left there is nothing to build a unit with, so the technologies are not
    // even listed and the text gives the reason.
    if (own->yellowBank <= 0) {
        additionalDescription = InPlay::Text(roles, "leader-molvedari-no-yellow");
        return;
    }
    AppendToDescription(InPlay::Text(roles, "leader-molvedari"));
    // Counting through the types works as long as the enumerators from TT_INFANTRY to TT_AIR_FORCE
    // stay consecutive and hold just the unit types.
    for (int type = Civil::TT_INFANTRY; type <= Civil::TT_AIR_FORCE; ++type)
        for (int age = 0; age < PlayerImage::kAges; ++age) {
            const TechSlot& slot = own->GetSlot(type, age);
            if (slot.developed && slot.civil)
                AddMolvedariButton(own, slot.civil, Text("ab-leader-molvedari", InPlay::Name(slot.civil)));
        }
}

void ActionMenu::AddHaldeckButtons(const CivilRoles& roles) {
    // haldeckUsed is a counter; from 1 on, the reason stands in place of both buttons.
    if (roles.own->haldeckUsed >= 1) {
        additionalDescription = InPlay::Text(roles, "leader-haldeck-used");
        return;
    }
    // Both buttons share one id, so value is what tells the two choices apart when one is pressed.
    AddButton(ButtonIds::kHaldeck, "", Text("ab-leader-haldeck-0"), false)->value = 0;
    AddButton(ButtonIds::kHaldeck, "", Text("ab-leader-haldeck-1"), false)->value = 1;
}

} // namespace VURN
