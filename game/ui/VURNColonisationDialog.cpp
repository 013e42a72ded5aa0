/*
 * Builds the colonisation auction's dialog from the session's seats and handles its panels, its
 * help and the showing and hiding. The constructor places the colony card, then Init measures the
 * rest of the layout from that card and finishes by filling one panel per seat. The maps of panels
 * and bidder entries share the seat pointer as key, which is how the getters and the view switch
 * find a seat's widgets. A refresh throws away a panel's contents but keeps the panel itself, so
 * pointers into a panel do not outlive a refresh.
 */
#include "VURNColonisationDialog.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskVirtualScreen.h"
#include "VURNAvatar.h"
#include "VURNColonisationHelpDialog.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNLabel.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNMilitaryArmyVisSlot.h"
#include "VURNProfile.h"
#include "VURNRulesText.h"
#include "VURNSounds.h"

#include <algorithm>

namespace VURN {

// Is compares against this pointer, so callers have to pass CLASS_NAME itself and not an equal
// string of their own.
const char* const ColonisationDialog::CLASS_NAME = "ColonisationDialog";

namespace {

constexpr float kColonisationDialogHeight = 1396;
constexpr float kColonyPanelTop = 150;
// The panels end at 150 + 1140 = 1290, which leaves 106 of the dialog's 1396 for the row of
// buttons below them.
constexpr float kColonyPanelHeight = 1140;
// The colony card inside the dialog's frame at the top left; the bidders
// stand between it and the panels, the ship under both.
constexpr float kCardLeft = 40;
constexpr float kCardTop = 100; // under the result's title bar
constexpr float kCardHeight = 560;
constexpr float kGap = 20;
constexpr float kShipWidth = 512;
constexpr float kShipHeight = 449;
constexpr float kAvatarStep = 200 + 20;
// SetDisplayedBid sets the size again from its own constant kBidFontStep, so the two values have
// to stay equal.
constexpr int kColonisationDialogBidFontStep = 120;
// OnSacrificedStateChanged spells this key out as a literal; a change here has to be made there
// too.
constexpr const char* kColonisationDialogLeaderWithBoughtStrength = "KORDANNE";
constexpr const char* kColonisationDialogLeaderWithAnyCard = "TRAVO_VOSKER";

// A null seat or a seat without a player image counts as having no such leader.
bool HasLeader(Player* seat, const char* leader) {
    PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    return image && image->HasALeader(leader);
}

// The panels are narrower on screens that are not wide.
bool WideScreen() {
    Game* game = GetVURNGame();
    // With no game the screen counts as wide, in line with the 2048 that VirtualWidth falls back
    // to.
    return !game || game->GetScreenRatio() < 0.89f;
}

float VirtualWidth() {
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // The round trip through int drops any fraction, so the positions derived from the width start
    // from a whole number.
    return float(int(screen ? float(screen->virtualWidth) : 2048.0f));
}

Brask::String ColonisationDialogCommonText(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
    // Without the common texts the key itself is shown, so the button or label still gets a text.
    return texts ? texts->Msg(key) : Brask::String(key);
}

Player* LocalPlayer() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetThisVURNPlayer() : nullptr;
}

// Visits the seats in index order and skips null ones, so a visitor may use its seat unchecked and
// the maps filled from here get no null key. Without a session nothing is visited.
template <typename F>
void ForEachSeat(F&& visit) {
    GameSession* session = GetVURNGameSession();
    for (int i = 0; session && i < session->GetPlayersCount(); ++i)
        if (Player* seat = session->GetVURNPlayer(i))
            visit(seat);
}

} // namespace

ColonisationDialog::ColonisationDialog(GameScene* gameScene, bool digital, Military* card)
    : BaseUnitSacrificingDialog(gameScene), digitalRules(digital), colony(card) {
    player = LocalPlayer();
    // Under the tabletop rules the units tried out while bidding become the
    // winner's first choice in the sacrifice dialog.
    keepMarksOnClose = !digital;
    // The card has to be placed before Init, which reads its right and bottom edges to position
    // the bidders and the ship.
    PlaceMilitaryCard(card, kCardLeft, kCardTop, kCardHeight);
    Init();
}

ColonisationDialog::~ColonisationDialog() = default;

bool ColonisationDialog::Is(const char* className) const {
    return className == CLASS_NAME || BaseUnitSacrificingDialog::Is(className);
}

// ---- construction ---------------------------------------------------------------------

void ColonisationDialog::Init() {
    GameSession* session = GetVURNGameSession();
    const bool tutorial = session && session->IsTutorial();
    SetClosedWithEsc(true);
    const bool wide = WideScreen();
    // A virtual width of 2048 gives 2028 on a wide screen and 1828 otherwise.
    const float width = VirtualWidth() - 20 - (wide ? 0 : 200);
    SetSize(width, kColonisationDialogHeight);

    helpButton = new Button("common/help.png", "common/help_pushed.png");
    helpButton->SetSize(100, 100);
    Add(helpButton, width - 250, 30);

    bidLayoutValue = wide ? 1200 : 1000;
    // The narrower dialog and the narrower panel cancel out: 2028 - 40 - 1200 and 1828 - 40 - 1000
    // both give 788, so the room left of the panels is the same on both kinds of screen.
    const float panelX = width - 40 - bidLayoutValue;
    ForEachSeat([&](Player* seat) {
        Brask::Ptr<QOR::Component> panel(new QOR::Component());
        panel->SetSize(bidLayoutValue, kColonyPanelHeight);
        // The panels are stacked on the same spot; SwitchViewToPlayer leaves only one of them
        // visible.
        Add(panel, panelX, kColonyPanelTop);
        playerPanels[seat] = panel;
    });

    // Without a card image the layout falls back to the card's top left corner, and the bidders
    // and the ship move into its place.
    const float cardBottom = GetCardImage() ? GetCardImage()->GetBottom() : kCardTop;
    const float cardRight = GetCardImage() ? GetCardImage()->GetRight() : kCardLeft;

    // The bidders in turn order from the turn player, scaled to the room
    // between the card and the panels.
    Player* turn = session ? session->GetTurnPlayer() : nullptr;
    // With no turn player the column starts at seat 0. Without a session turn stays null and the
    // loop below does not run, which is why its body can use session unchecked.
    if (!turn && session)
        turn = session->GetVURNPlayer(0);
    const float rowsLeft = cardRight + kGap;
    float y = 100;
    float rowsBottom = 0;
    for (Player* seat = turn; seat;) {
        Brask::Ptr<AvatarWithBid> entry(new AvatarWithBid());
        // An entry only shrinks, never grows. With the panels at 788 and rowsLeft at 460 the room
        // is 308, so an entry 385 wide gets the scale 0.8 and the next row follows after 220 * 0.8
        // = 176.
        const float scale = std::min(1.0f, (panelX - kGap - rowsLeft) / entry->GetWidth());
        entry->SetScaleXY(scale, scale);
        entry->LoadFromPlayer(seat);
        // In a single-round auction the entries start in hidden mode; SwitchToShowResultsMode
        // turns it off for the results.
        entry->SetHiddenMode(session && session->IsColonizationSingleRounded());
        Add(entry, rowsLeft, y);
        avatars[seat] = entry;
        rowsBottom = entry->GetBottom();
        y += kAvatarStep * scale;
        seat = session->GetNextPlayer(seat);
        // The walk ends when it comes back to a seat already listed. The lookup in avatars also
        // stops a ring that never returns to the turn player, and a null next seat ends the loop
        // in its condition.
        if (seat == turn || avatars.count(seat))
            break;
    }

    // The ship fills the room under the card and the bidders, above the buttons.
    ship = new QOR::Area("GameScene/dialogs/colonization/ship_shade.png", QOR::Area::BgImage);
    ship->SetSize(kShipWidth, kShipHeight);
    // The ship starts below whichever reaches lower, the card or the last bidder, so a long column
    // of bidders leaves it less room.
    const float shipTop = std::max(cardBottom, rowsBottom) + kGap;
    const float room = kColonisationDialogHeight - 80 - shipTop;
    // With shipTop at 680 the room is 1396 - 80 - 680 = 636 and the ship keeps its full 449; with
    // shipTop at 1000 only 316 are left and it shrinks to about 0.7.
    const float s = std::min(1.0f, room / kShipHeight);
    ship->SetScaleXY(s, s);
    Add(ship, (panelX - kShipWidth * s) / 2, shipTop + (room - kShipHeight * s) / 2);

    Brask::Ptr<QOR::Area> circle(new QOR::Area("GameScene/VURN_kolonie_kolecko.png", QOR::Area::BgImage));
    circle->SetPivot(0.5f, 0.5f);
    circle->SetSize(209, 209);
    // The circle's pivot is its middle, so it sits on the middle of the scaled ship. The arrows
    // are placed from the circle and keep their own size whatever the ship's scale.
    circle->SetPosition(ship->GetX() + kShipWidth * s / 2, ship->GetY() + kShipHeight * s / 2);
    downButton = new Button("GameScene/VURN_sipka_leva.png");
    upButton = new Button("GameScene/VURN_sipka_prava.png");
    for (auto& [button, dx] : {std::pair{downButton, -198.0f}, std::pair{upButton, 198.0f}}) {
        button->SetPivot(0.5f, 0.5f);
        button->SetSize(209, 209);
        Add(button, circle->GetX() + dx, circle->GetY());
    }
    // Added after the arrows on purpose of the order: the three are 209 wide but stand 198 apart,
    // so neighbours overlap by 11.
    Add(circle);
    bidLabel = new Label("", 26, 24, Label::STYLE_LIGHT_TEXT, 159, 142);
    bidLabel->SetFont(FontKeys::kScore);
    bidLabel->SetFontSize2Scale(kColonisationDialogBidFontStep);
    bidLabel->SetTextAutoresizing(true);
    // Black figures on the green disc, as on the card detail's badge: light
    // ones read at 2.3 : 1.
    bidLabel->SetColor(0, 0, 0, 255);
    circle->Add(bidLabel);

    // Created without a text because SetMyBid writes it, first through the refresh at the end of
    // Init.
    confirmButton = new ButtonRound(Brask::String(), 400, ButtonRound::Standard);
    passButton = new ButtonRound(GameText("pass"), 400, ButtonRound::Standard);
    Brask::Ptr<ButtonRound> ok(new ButtonRound(ColonisationDialogCommonText("ok"), ButtonRound::Standard));
    // okButton is a plain pointer that keeps nothing alive. The button has to be added to the
    // dialog before the local ok goes out of scope.
    okButton = ok.get();
    for (auto& [button, x] : {std::pair{confirmButton, width * 2 / 3}, std::pair{passButton, width / 3},
                              std::pair{ok, width / 2}}) {
        button->SetPivot(0.5f, 0.5f);
        Add(button, x, kColonisationDialogHeight - 20);
    }
    // OK belongs to the results only and takes over when SwitchToShowResultsMode hides Pass and
    // Confirm.
    okButton->SetVisible(false);

    // The label follows the session's rules, as the bidders' hidden mode does, while digitalRules
    // chooses Confirm's wording and is handed to the help dialog.
    const bool digitalInForce = session && session->IsColonizationSingleRounded();
    Brask::String rules(digitalInForce ? "<img src='settings/rules_digital.png' h='f' />"
                                       : "<img src='settings/rules_boardgame.png' h='f' />");
    rules.Append(ColonisationDialogCommonText(digitalInForce ? "digital_rules" : "tabletop_rules"));
    rulesLabel = new QOR::BMLabel(FontKeys::kTitle, helpButton->GetX() - 540, helpButton->GetY(), 500,
                                  helpButton->GetHeight(), "", true);
    rulesLabel->SetText(rules, Brask::TEXT_MODE_RICH);
    rulesLabel->SetColor(51, 29, 11, 255);
    rulesLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    rulesLabel->SetHAlign(Brask::TextStyle::H_RIGHT);
    rulesLabel->SetFontSize2Scale(80);
    rulesLabel->SetTextAutoresizing(true);
    Add(rulesLabel);
    if (tutorial) {
        rulesLabel->SetVisible(false);
        helpButton->SetVisible(false);
    }
    // The circle's label, the arrows, Pass and Confirm must exist by now: the refresh ends in
    // SetMyBid(0), which uses them without null checks.
    RefreshPlayerUIs(false);
    SetAcceptingEvents();
    // The signal goes out last, when the dialog is fully built. The session needs no check here
    // because tutorial is true only with one.
    if (tutorial)
        session->TutorialSignal("colonization-shown");
}

// ---- the players' panels ----------------------------------------------------------------

void ColonisationDialog::RefreshPlayerUIs(bool resultsMode) {
    ForEachSeat([&](Player* seat) {
        QOR::Component* panel = GetPanel(seat);
        if (!panel)
            return;
        // Emptying the panel first lets a refresh be repeated without doubling its contents. The
        // panel keeps its place and its visibility, so the player in view does not change.
        panel->RemoveAllChildren();
        if (seat->IsThisPlayerWithSpectate() && !resultsMode)
            buildLocalPanel(seat, panel);
        else
            buildOtherPanel(seat, panel);
    });
    // Rebuilding drops the earlier selection: the circle goes back to 0 and the buttons are worked
    // out afresh.
    SetMyBid(0);
}

void ColonisationDialog::buildLocalPanel(Player* seat, QOR::Component* panel) {
    // The try-out strength and the check for the local seat work on player, so it must name the
    // seat whose panel is built here.
    player = seat;
    const bool kordanne = HasLeader(seat, kColonisationDialogLeaderWithBoughtStrength);
    PrepareUnitSacrificingUI(panel, 0, 0, bidLayoutValue, kColonyPanelHeight, true,
                             !HasLeader(seat, kColonisationDialogLeaderWithAnyCard), kordanne);
    // The label is made once, since its place comes from the sacrifice display. The member keeps
    // it through RemoveAllChildren, and later refreshes only add it to the panel again.
    if (!testUnitsLabel && sacrificedDisplay) {
        const float height = sacrificedDisplay->GetHeight();
        // A seat with KORDANNE gets a label 300 narrower: 700 instead of 1000 on a panel of 1200.
        testUnitsLabel = new Label(GameText("dt_colonization_test_units").c_str(), 100, sacrificedDisplay->GetTop(),
                                   Label::STYLE_WHITE, bidLayoutValue - (kordanne ? 500 : 200), height);
        testUnitsLabel->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    }
    if (testUnitsLabel) {
        panel->Add(testUnitsLabel);
        testUnitsLabel->SetVisible(true);
    }
    // The white heading stands on the seat's landscape, whose light skies
    // left it at 3.5 : 1: a dusk over the landscape lets it read.
    if (upperLandscape) {
        Brask::Ptr<QOR::Area> dusk(new QOR::Area(0, 0, 0, 80));
        dusk->SetSize(upperLandscape->GetWidth(), upperLandscape->GetHeight());
        upperLandscape->Add(dusk, 0, 0);
    }
}

void ColonisationDialog::buildOtherPanel(Player* seat, QOR::Component* panel) {
    Brask::Ptr<PlayerMilitaryVis> units(new PlayerMilitaryVis(bidLayoutValue, 760, UAATAgeRows));
    // The -125 makes up for the 125 by which the whole unit display is lowered below.
    if (Brask::Ptr<MilitaryArmyVisSlot> armies = units->GetMilitaryArmyVisSlot())
        armies->SetPosition(armies->GetX(), -125);
    panel->Add(units, 0, 125);
    units->LoadFromPlayer(seat);
    Brask::Ptr<QOR::Area> frame = CreateFrame();
    frame->SetSize(bidLayoutValue, 1015);
    panel->Add(frame, 0, 0);
    // The landscape is made last, because it needs the frame, but is inserted before the units so
    // that it comes ahead of them in the child order.
    panel->AddBefore(CreateLandscapeBg(frame.get(), seat, 380, 1065, false), units);
    Brask::Ptr<QOR::PlayerHand> hand = CreateHandWithFrame(panel, frame.get(), 1);
    hand->SetOwner(seat);
    CopyPlayersMilitaryHand(hand.get(), seat);
}

void ColonisationDialog::CopyPlayersMilitaryHand(QOR::PlayerHand* hand, Player* seat) {
    if (!hand)
        return;
    // The hand is emptied first so that a second call does not double the cards. The loop relies
    // on RemoveCardFromHand shortening the list.
    while (!hand->GetCards().empty())
        hand->RemoveCardFromHand(hand->GetCards().front());
    HandManager* hands = seat ? seat->GetHandManager() : nullptr;
    // The limit concerns this device's seat alone, and the leader TRAVO_VOSKER lifts it. It also
    // holds in the results, where this seat's panel is built by buildOtherPanel too.
    const bool onlyDefence = seat && seat->IsThisPlayerWithSpectate() && !HasLeader(seat, kColonisationDialogLeaderWithAnyCard);
    for (int i = 0; hands && i < hands->GetMilitaryCardsCount(); ++i) {
        MilitaryCard* original = hands->GetMilitaryCardOnIndex(i);
        Military* military = original ? original->GetMilitary() : nullptr;
        if (!military || (onlyDefence && !military->IsBonus()))
            continue;
        // The panel gets new card objects, so emptying it later leaves the player's real hand
        // untouched.
        Brask::Ptr<MilitaryCard> copy(new MilitaryCard(military));
        copy->SetOwner(seat);
        copy->SetSmall();
        hand->AddCard(copy, 0);
    }
}

QOR::Component* ColonisationDialog::GetPanel(Player* seat) const {
    // Looking up with find keeps an unknown or null seat from adding an empty entry to the map.
    auto found = playerPanels.find(seat);
    return found == playerPanels.end() ? nullptr : found->second.get();
}

QOR::Component* ColonisationDialog::GetOtherPlayerMilitary(Player* seat) const {
    // Searches the panel's direct children only. A refresh replaces the unit display, so fetch it
    // again afterwards instead of keeping the pointer.
    if (QOR::Component* panel = GetPanel(seat))
        for (const auto& child : panel->GetChildren())
            if (child && child->Is(PlayerMilitaryVis::CLASS_NAME))
                return child.get();
    return nullptr;
}

AvatarWithBid* ColonisationDialog::GetBidderAvatar(Player* seat) const {
    auto found = avatars.find(seat);
    return found == avatars.end() ? nullptr : found->second.get();
}

Avatar* ColonisationDialog::GetAvatar(Player* seat) const {
    AvatarWithBid* entry = GetBidderAvatar(seat);
    return entry ? entry->GetAvatar() : nullptr;
}

void ColonisationDialog::SwitchViewToPlayer(Player* seat) {
    // A null seat matches no owner and so hides all the panels.
    for (const auto& [owner, panel] : playerPanels)
        panel->SetVisible(owner == seat);
    GameSession* session = GetVURNGameSession();
    // The board is zoomed only when it shows someone else.
    if (seat && session && !session->IsZoomedPlayer(seat))
        if (GameScene* board = scene.get())
            board->ZoomInPlayer(seat, false);
}

// ---- showing, hiding and help ---------------------------------------------------------------

void ColonisationDialog::Show() {
    // The base goes first because TryToShowHelp does nothing until the dialog counts as shown.
    BaseUnitSacrificingDialog::Show();
    GameSession* session = GetVURNGameSession();
    SwitchViewToPlayer(session ? session->GetZoomedPlayer() : nullptr);
    TryToShowHelp();
    UpdateButtonsState();
}

void ColonisationDialog::Hide(bool removeWhenDone) {
    if (helpDialog && helpDialog->IsShown())
        helpDialog->Hide(true);
    // Dropping the pointer makes a later ShowHelp build a new help dialog.
    helpDialog = nullptr;
    BaseUnitSacrificingDialog::Hide(removeWhenDone);
}

void ColonisationDialog::TryToShowHelp() {
    GameSession* session = GetVURNGameSession();
    Game* game = GetVURNGame();
    Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    // The help opens by itself at most once per dialog, and only if the rules differ from those
    // the profile last recorded: a profile holding digital meets a tabletop auction and gets the
    // help, a matching one does not. Show and SetBiddingEnabled both ask, so it appears whichever
    // of the two conditions is met last.
    if (!profile || !session || helpOffered || !biddingEnabled || !shown || session->IsTutorial() ||
        profile->lastColonisationDigital == session->IsColonizationSingleRounded())
        return;
    helpOffered = true;
    ShowHelp();
}

void ColonisationDialog::ShowHelp() {
    if (!helpDialog) {
        // Finds the button's middle for any pivot: at x 1778, 100 wide, pivot 0 gives 1778 + 50 =
        // 1828, while pivot 0.5 adds nothing.
        const CIwFVec2 centre(helpButton->GetX() + (0.5f - helpButton->GetPivot().x) * helpButton->GetWidth(),
                              helpButton->GetY() + (0.5f - helpButton->GetPivot().y) * helpButton->GetHeight());
        helpDialog = new ColonisationHelpDialog(digitalRules, centre);
        Add(helpDialog);
        helpDialog->CenterDialog();
    }
    // A help dialog that was taken off after an earlier closing is still held here and only has to
    // be added again.
    if (!helpDialog->GetParent())
        Add(helpDialog);
    helpDialog->Show();
}

void ColonisationDialog::SetAcceptingEvents() {
    BaseUnitSacrificingDialog::SetAcceptingEvents();
    // The casts give the list a single element type, without which its type could not be deduced.
    // The buttons are used unchecked, so Init has to create them before this runs.
    for (Button* button : {(Button*)passButton.get(), (Button*)confirmButton.get(), (Button*)okButton,
                           upButton.get(), downButton.get(), helpButton.get()})
        button->AcceptTap(false);
    for (const auto& [seat, entry] : avatars)
        entry->AcceptTap(false);
}

// ---- controls -------------------------------------------------------------------------------

bool ColonisationDialog::IsConfirmButton(const QOR::Component* component) const {
    // The null test comes first so that a gesture without a target does not match a button that is
    // not there yet.
    return component && component == confirmButton.get();
}

bool ColonisationDialog::IsPassButton(const QOR::Component* component) const {
    return component && component == passButton.get();
}

// Covers Confirm and Pass but not OK, which the results show on their own.
void ColonisationDialog::ShowButtons(bool visible) {
    ShowConfirmButton(visible);
    ShowPassButton(visible);
}

void ColonisationDialog::ShowConfirmButton(bool visible) {
    if (confirmButton)
        confirmButton->SetVisible(visible);
}

void ColonisationDialog::ShowPassButton(bool visible) {
    if (passButton)
        passButton->SetVisible(visible);
}

} // namespace VURN
