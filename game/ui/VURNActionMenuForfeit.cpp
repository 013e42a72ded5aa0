// The decision menus that belong to no card: the way out of a game
// (forfeiting, then resigning or abandoning, each explained) and the
// end-of-turn bonus of the leader "ULMARID".
#include "VURNActionMenu.h"
#include "VURNActionMenuParts.h"

#include "VURNCivil.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

namespace VURN {

using MenuParts::Text;

namespace {

// From this rules version on the leader's second choice is a civil action.
constexpr int kUlmaridCivilActionVersion = 266;
// The age number of the session after the last age.
constexpr int kAfterLastAge = 4;

// Yields false when there is no game object, so the menus that ask for it can be built without
// one.
bool WideScreen() {
    Game* game = GetVURNGame();
    return game && game->IsWideScreen();
}

// The player may be null and is stored as given; the abandoning menu relies on that.
Brask::Ptr<ActionMenu> NewMenu(Player* player) {
    Brask::Ptr<ActionMenu> menu(new ActionMenu());
    menu->player = player;
    return menu;
}

} // namespace

// None of the three buttons gets a disable reason here. The checks wait in the menu for resigning,
// and both follow-up menus carry a kForfeitDetails button that matches this menu.
Brask::Ptr<ActionMenu> ActionMenu::PrepareDecisionMenuForForfeiting(Player* player) {
    Brask::Ptr<ActionMenu> menu = NewMenu(player);
    menu->description = Text("desc-forfeit", Named(player));
    menu->AddButton(ButtonIds::kResignDetails, "", Text("ab-forfeit-resign-details"), false);
    menu->AddButton(ButtonIds::kAbandonDetails, "", Text("ab-forfeit-abandon-details"), false);
    menu->AddButton(ButtonIds::kCancel, "", Text("ab-forfeit-back-to-game"), false);
    return menu;
}

Brask::Ptr<ActionMenu> ActionMenu::PrepareDecisionMenuForResigning(Player* player) {
    Brask::Ptr<ActionMenu> menu = NewMenu(player);
    menu->wide = WideScreen();
    GameSession* session = GetVURNGameSession();
    // Without a session the count is 0 and nobody counts as resigned, so the two-player texts are
    // used.
    const int players = session ? session->GetPlayersCount() : 0;
    const bool someResigned = session && !session->GetResignedPlayers().empty();
    const bool twoPlayers = players < 3;
    menu->description = Text("desc-resign-intro") + "<br /><br />" +
                        Text(twoPlayers ? "desc-resign-2er" : "desc-resign-multiple", Named(player));
    // Two facts pick one of four endings. Three players with one already resigned give
    // "desc-resign-end-second"; two players with nobody resigned give "desc-resign-end-2er".
    const char* end = twoPlayers ? (someResigned ? "desc-resign-end-last" : "desc-resign-end-2er")
                                 : (someResigned ? "desc-resign-end-second" : "desc-resign-end-first");
    menu->additionalDescription = Text(end, Named(player));

    Brask::Ptr<ActionButton> resign = menu->AddButton(ButtonIds::kDoResign, "", Text("ab-forfeit-resign"), false);
    // The button stays visible and receives a reason instead of being left out. The age test comes
    // first, so after the last age the player sees that reason alone, even outside the politics
    // phase. Before that, resigning needs a player on turn, a session and the politics phase; a
    // missing player or session counts as not allowed.
    if (session && session->GetCurrentAge() == kAfterLastAge)
        resign->AddDisableReason(Text("abdr-resign-ageIV"));
    else if (!(player && player->IsTurnPlayer() && session && session->IsPoliticsPhase()))
        resign->AddDisableReason(Text("abdr-resign-politics"));
    menu->AddButton(ButtonIds::kForfeitDetails, "", Text("ab-forfeit-back"), false);
    return menu;
}

// The argument is ignored and the menu keeps a null player; none of the texts below takes a name.
Brask::Ptr<ActionMenu> ActionMenu::PrepareDecisionMenuForAbandoning(Player*) {
    Brask::Ptr<ActionMenu> menu = NewMenu(nullptr);
    menu->wide = WideScreen();
    GameSession* session = GetVURNGameSession();
    const Brask::String gap = "<br /><br />";
    // With two or more human players still in the game the three general paragraphs appear. With
    // one or none, or without a session, the last-player texts do, and a resigned human changes
    // their second paragraph.
    if (session && session->GetNonAIPlayingPlayersCount() > 1) {
        menu->description = Text("desc-abandon-0") + gap + Text("desc-abandon-1") + gap + Text("desc-abandon-2");
    } else {
        const bool someResigned = session && session->GetNonAIResignedPlayersCount() > 0;
        menu->description =
            Text("desc-abandon-last-0") + gap + Text(someResigned ? "desc-abandon-last-1-resigned" : "desc-abandon-last-1");
    }
    menu->AddButton(ButtonIds::kDoAbandon, "", Text("ab-forfeit-abandon"), false);
    menu->AddButton(ButtonIds::kForfeitDetails, "", Text("ab-forfeit-back"), false);
    return menu;
}

Brask::Ptr<ActionMenu> ActionMenu::PrepareDecisionMenuForUlmarid(Player* player) {
    Brask::Ptr<ActionMenu> menu = NewMenu(player);
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    GameSession* session = GetVURNGameSession();
    const int left = image ? image->GetCivilActions() : 0;
    // A missing session is treated as the old rules.
    const bool oldRules = !session || session->GetVersion() < kUlmaridCivilActionVersion;
    const Brask::String leader = image && image->leader ? image->leader->GetMsgName() : Brask::String();
    menu->description = Text("desc-decision-ulmarid", left);
    // The choices share one button id and differ in their value alone.
    auto choice = [&](int value, const Brask::String& text) {
        menu->AddButton(ButtonIds::kUlmarid, "", text, false)->value = value;
    };
    // Value 0 is offered just under the old rules with no civil action left. Version 265 with 0
    // left gives the single choice 0, while version 266 with 0 left still gives 1 and 2. Value 2
    // stands for a different bonus on each side of that version, so the value by itself does not
    // tell which one was meant.
    if (left < 1 && oldRules) {
        choice(0, Text("ab-decision-ulmarid-none", leader));
    } else {
        choice(1, Text("ab-decision-ulmarid-strength", 2, leader));
        if (oldRules)
            choice(2, Text("ab-decision-ulmarid-sci-cult", 1, 2, leader));
        else
            choice(2, Text("ab-decision-ulmarid-civil-action", leader));
    }
    menu->AddButton(ButtonIds::kCancel, "", Text("ab-decision-ulmarid-cancel"), false);
    return menu;
}

} // namespace VURN
