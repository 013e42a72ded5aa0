// What the seat shows while the game scene (re)builds its interface and
// while the player drags a worker: which elements take taps, which
// buildings fade because the worker cannot go there, and the small icons
// that tell what building or upgrading would cost or which action is
// missing. Also the token of the leader "QUOSIMENES".
#include "VURNPlayer.h"

#include "BraskGestureEvent.h"
#include "QORGame.h"
#include "QORLogArea.h"
#include "QORUIManager.h"
#include "VURNAreaDecorator.h"
#include "VURNAvatar.h"
#include "VURNButtonRound.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNGameStats.h"
#include "VURNHandManager.h"
#include "VURNMapObject.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"
#include "VURNReminder.h"
#include "VURNRulesText.h"
#include "VURNTokenBanks.h"

namespace VURN {

namespace {

// Icon size shared by the build and upgrade icons. Pictures on the right are placed from this
// width: one 93 wide starts at 210 - 93 = 117.
constexpr float kIconWidth = 210;
constexpr float kIconHeight = 132;
constexpr const char* kNoCivilAction = "Cards/img/no_civ_action.png";
constexpr const char* kNoMilitaryAction = "Cards/img/no_mil_action.png";
constexpr const char* kActionCardReminder = "Cards/img/yellow_card_reminder_icon.png";
constexpr const char* kLeaderDiscount = "GameScene/uskavel.png";
constexpr const char* kCostDenied = "Cards/img/resource_cost_denied.png";
constexpr const char* kResourceSmall = "Cards/img/resource_small.png";
// Just the start of a path, unlike the constants above. SetNumber receives it together with the
// number to draw.
constexpr const char* kDigits = "Cards/img/cost_";

// Adds a picture to the icon and hands it back, so that the caller can still set its pivot or read
// its position.
Brask::Ptr<QOR::Area> addPicture(QOR::Area& icon, const char* path, float width, float height, float x, float y) {
    Brask::Ptr<QOR::Area> picture(new QOR::Area(path, QOR::Area::BgImage));
    picture->SetSize(width, height);
    // Named by its file, so the inspector (and a test) can tell the pictures apart.
    picture->SetName(Brask::String(path));
    icon.Add(Brask::Ptr<QOR::Component>(picture.get()), x, y);
    return picture;
}

// The icon starts out empty but is not null, so the functions below can return it early when there
// is nothing to show.
Brask::Ptr<QOR::Area> newIcon() {
    Brask::Ptr<QOR::Area> icon(new QOR::Area());
    icon->SetSize(kIconWidth, kIconHeight);
    return icon;
}

// Null stands both for a place without a card and for a card of another class. The class test has
// to come first, because static_cast checks nothing itself.
CivilCard* civilCardOf(const MapObject& place) {
    MyCard* card = place.GetStoredCard();
    return card && card->Is(CivilCard::CLASS_NAME) ? static_cast<CivilCard*>(card) : nullptr;
}

// The leader "SELIVORUS" (either version) can pay a missing civil action with a military one.
bool selivorusStandsIn(const PlayerImage& image) {
    // Holds while selivorusUsed is unset and at least one military action is left; with 0 military
    // actions the leader is no help.
    return (image.HasALeader("SELIVORUS") || image.HasALeader("SELIVORUS_2")) && !image.selivorusUsed &&
           image.GetMilitaryActions() > 0;
}

// No civil action left for a card that needs one, and nothing stands in.
bool missesCivilAction(const PlayerImage& image, const Civil* card, bool leaderDiscount) {
    // Units are left out because they are charged to military actions, which missesMilitaryAction
    // tests. A leader discount also counts as a way round the missing action.
    return image.GetCivilActions() <= 0 && !card->IsUnit() && !selivorusStandsIn(image) && !leaderDiscount;
}

// The counterpart for units. As one test needs a unit and the other a non-unit, a card can fail at
// most one of them.
bool missesMilitaryAction(const PlayerImage& image, const Civil* card) {
    return image.GetMilitaryActions() <= 0 && card->IsUnit();
}

// Looks for a playable action card in hand that passes the caller's test. The null check on civil
// must stay ahead of fits, which gets a reference.
template <typename Fits> bool anyAvailableActionCard(const PlayerImage& image, Fits fits) {
    for (const Brask::Ptr<CivInHand>& entry : image.civilHand)
        if (entry->civil && image.IsCivInHandAvailable(entry.get()) && fits(*entry->civil))
            return true;
    return false;
}

// The cost picture with its resource sign and the number: the plain
// picture when the price is the printed one, the bonus one otherwise.
void addCost(QOR::Area& icon, const Civil& card, bool plainPrice, int price) {
    // Two choices make up the path: the folder tells the price, the file name the kind of card. A
    // unit at a changed price gets "Cards/img/cards_cost_bonus/resource_cost_military.png".
    Brask::String path(plainPrice ? "Cards/img/" : "Cards/img/cards_cost_bonus/");
    path.Append(card.IsUnit() ? "resource_cost_military.png" : "resource_cost.png");
    Brask::Ptr<QOR::Area> cost = addPicture(icon, path.c_str(), 130, 130, 0, 0);
    icon.SetTexture(path.c_str());
    // The x is 210 - 57.5 = 152.5, the icon's right edge less half the sign's width of 115. It
    // belongs with the centred pivot set next, so change width, offset and pivot together.
    Brask::Ptr<QOR::Area> sign = addPicture(icon, kResourceSmall, 115, 90, kIconWidth - 57.5f, 76);
    sign->SetPivot(0.5f, 0.5f);
    // 65 is half the width of the 130 wide cost picture, which centres the number on it.
    AreaDecorator::SetNumber(price, &icon, cost->GetX() + 65, 66, kDigits, 1, false, false);
}

// Used when the price cannot be met; it draws the price exactly as passed in.
void addDenied(QOR::Area& icon, int price) {
    Brask::Ptr<QOR::Area> denied = addPicture(icon, kCostDenied, 184, 130, 0, 0);
    AreaDecorator::SetNumber(price, &icon, denied->GetX() + 70, 66, kDigits, 1, false, false);
}

// Null when there is no session, no scene or no log area, so callers test the result before
// writing.
QOR::LogArea* gameLog() {
    GameSession* session = GetVURNGameSession();
    GameScene* scene = session ? session->GetVURNGameScene().get() : nullptr;
    return scene ? scene->GetLogArea() : nullptr;
}

// Gives an empty string when the loader or the leader cannot be found, so log entries can be made
// without a further check.
Brask::String quosimenesName() {
    DataLoader* loader = DataLoader::GetInstance();
    Civil* leader = loader ? loader->TouchCertainCivil(Brask::String("QUOSIMENES")) : nullptr;
    return leader ? leader->GetMsgName() : Brask::String();
}

// Without a string table the key itself becomes the text.
Brask::String tip(const Brask::StringManager* tips, const char* key) {
    return tips ? tips->Msg(Brask::String(key)) : Brask::String(key);
}

// Tooltips and keyboard shortcuts of the seat's elements. The interface
// manager takes them; on a touch device they show nothing.
void registerTexts(Player& seat, bool zoomed) {
    QOR::UIManager* manager = QOR::UIManager::GetInstance();
    PlayerArea* area = seat.GetPlayerArea();
    if (!manager || !area)
        return;
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<Brask::StringManager> tips = game ? game->GetStringManager("tooltips") : nullptr;

    // The key grows by up to three endings, in this order: zoomed, whose seat, no leader. The
    // player's own zoomed seat without a leader gives "tooltip_map_leader_active_you_no", so a new
    // ending needs matching keys in the table.
    if (Brask::Ptr<MapObject> place = area->GetLeaderMapObject()) {
        Brask::Ptr<CivilCard> leader = area->GetLeader();
        Brask::String key("tooltip_map_leader");
        key.Append(zoomed ? "_active" : "");
        key.Append(seat.IsThisPlayer() ? "_you" : "_other");
        key.Append(leader ? "" : "_no");
        Brask::String text = tips ? tips->Msg(key, (const Brask::BraskPlayerI*)&seat,
                                              leader ? leader->GetMsgName() : Brask::String())
                                  : key;
        // Runs on the finished message, so colour codes that came in through its arguments are
        // darkened as well as those in the template.
        Player::DarkenPlayerColors(text);
        manager->SetTooltip(text, tip(tips.get(), zoomed ? "tooltip_map_leader_active_action" : "tooltip_map_leader_action"),
                            place.get(), nullptr, 1000);
        // A zoomed seat's leader place answers to "show_leader", otherwise to a key by seat: index
        // 0 gives "pl1".
        manager->RegisterTapHotkey(zoomed ? Brask::String("show_leader")
                                          : Brask::String::Format("pl%d", seat.GetSeatIndex() + 1),
                                   place.get(), nullptr);
    }
    // The leader's place is skipped here, or its generic tooltip would replace the one set above.
    for (const Brask::Ptr<MapObject>& place : area->GetMapObjects())
        if (place != area->GetLeaderMapObject())
            manager->SetTooltip(place->GetTooltip(), tip(tips.get(), "tooltip_map_object_action"), place.get(), nullptr,
                                1000);
    if (TokenBanks* banks = area->GetTokenBanks()) {
        const Brask::String action = tip(tips.get(), "tooltip_banks_action");
        manager->SetTooltip(tip(tips.get(), "tooltip_bank_yellow"), action, banks->GetTokenBankYellow(), nullptr, 1000);
        manager->SetTooltip(tip(tips.get(), "tooltip_bank_blue"), action, banks->GetTokenBankBlue(), nullptr, 1000);
        manager->SetTooltip(tip(tips.get(), "tooltip_worker_pool"), action, banks->GetTokenBankFreeWorkers(), nullptr,
                            1000);
        manager->RegisterTapHotkey(Brask::String("show_token_banks"), banks, nullptr);
    }
}

// The seat the turn waits on: the turn player, or the one resolving a choice.
bool decidesNow(GameSession* session, const Player* seat) {
    // In any other session state the cast gives null and the answer is false, as it is without a
    // session.
    auto* state = session ? dynamic_cast<GameSession::PoliticsAndActions*>(session->GetCurrentState().get()) : nullptr;
    return state && state->GetActingPlayer() == seat;
}

} // namespace

// ---- the seat's interface ---------------------------------------------------------

void Player::SetGenericUI() {
    // Brings one seat's elements to their normal state. Some steps run for any seat; card taps,
    // worker highlights and the medal wait for the zoomed one. The scene, hand, area and banks may
    // each be absent, so each use is guarded.
    UpdateInfo(false, false);
    if (Brask::Ptr<Avatar> avatar = GetPlayerAvatar())
        avatar->Enable();
    GameSession* session = GetVURNGameSession();
    GameScene* scene = session ? session->GetVURNGameScene().get() : nullptr;
    HandManager* hand = GetHandManager();
    TokenBanks* banks = playerArea ? playerArea->GetTokenBanks() : nullptr;

    // This asks about the seat zoomed in the scene, not about the one being set up. While the
    // player discards with their own seat zoomed, check marks therefore stay on whichever seat
    // this runs for.
    const bool discarding = session && session->IsDiscardPhase(true) && scene &&
                            scene->GetZoomedPlayer() == session->GetThisVURNPlayer();
    if (hand && !discarding)
        for (int i = 0; i < hand->GetMilitaryCardsCount(); ++i)
            if (Brask::Ptr<MyCard> card = hand->GetMilitaryCardOnIndex(i))
                card->HideCheckMark();

    registerTexts(*this, IsZoomed());
    if (IsZoomed()) {
        if (playerArea)
            for (const Brask::Ptr<MapObject>& place : playerArea->GetMapObjects())
                place->AcceptTap(false);
        if (hand) {
            // Civil cards take taps on any zoomed seat. Military cards do so just for the player's
            // own seat or for the one that must decide now.
            hand->MakeCivilCardsAcceptTap();
            if (IsThisPlayer() || decidesNow(session, this))
                hand->MakeMilitaryCardsAcceptTap();
        }
        // With no drag pending this call clears old cost icons instead of drawing new ones.
        if (IsThisPlayer())
            HighlightBuildingsDraggingYellow();
        // The prize is still to be won while the scene holds its medal.
        if (scene && scene->GetVorneskMedal())
            scene->ShineVorneskMedal(GetPlayerImage()->techsPlayedThisTurn > 1);
    }
    if (banks) {
        // The casts give the list a single element type, which a braced list in a for loop needs.
        // Tokens are made opaque and visible again whether or not the seat is zoomed.
        for (QOR::TokenBank* bank :
             {(QOR::TokenBank*)banks->GetTokenBankYellow(), (QOR::TokenBank*)banks->GetTokenBankBlue(),
              banks->GetTokenBankFreeWorkers()})
            for (const Brask::Ptr<QOR::Token>& token : bank->GetTokens()) {
                token->SetAlpha(255);
                token->SetVisible(true);
            }
        if (IsZoomed()) {
            banks->GetTokenBankYellow()->AcceptTap(false);
            banks->GetTokenBankBlue()->AcceptTap(false);
            banks->SetVisible(true);
            banks->AcceptTap(false);
        }
    }
    for (int i = 0; i < GetRemindersCount(); ++i)
        if (Reminder* reminder = GetReminderOnIndex(i))
            reminder->AcceptTap(false);
    if (banks)
        banks->UpdateRaisePopLabel();
    if (ButtonRound* button = GetZorrickButton()) {
        button->AcceptTap(false);
        if (QOR::Area* window = GetZorrickLogWindow())
            window->AcceptTap(false);
        if (QOR::LogArea* entries = GetZorrickLogArea()) {
            entries->AcceptDrag(false);
            entries->SetAcceptingEvent(Brask::ScrollGestureEvent_ClassName, false);
        }
    }
}

// False without a session, so a seat outside a game is treated as not zoomed.
bool Player::IsZoomed() const {
    GameSession* session = GetVURNGameSession();
    return session && session->IsZoomedPlayer(this);
}

// ---- dragging a worker --------------------------------------------------------------

void Player::HighlightBuildingsDraggingYellow() {
    // Works from the session's workerDrag: a free worker marks places to build on, a worker from a
    // building marks upgrade targets and the pool, and anything else clears the icons. The request
    // is used up at the end, so whoever starts a drag sets the flags before calling.
    GameSession* session = GetVURNGameSession();
    if (!session)
        return;
    GameSession::WorkerDrag& drag = session->workerDrag;
    PlayerImage& image = *GetPlayerImage();
    TokenBanks* banks = playerArea ? playerArea->GetTokenBanks() : nullptr;

    if (drag.freeWorker && playerArea) {
        for (const Brask::Ptr<MapObject>& place : playerArea->GetMapObjects()) {
            CivilCard* card = civilCardOf(*place);
            if (!card || !place->GetImage() || !card->GetCivil()->IsBuildable())
                continue;
            Civil* civil = card->GetCivil();
            // Three ways make a building possible: directly, with an action card, or with the
            // leader's discount of 1. At a cost of 3 with 2 resources the last one holds, since 3
            // - 1 <= 2.
            const bool possible = image.CanBuildTech(civil, false) || image.CanBuildTechWithAnyAction(civil, false) ||
                                  (image.CanUseUskavelFor(civil) && image.GetBuildingCost(civil) - 1 <= image.resources);
            place->SetVisualState(QOR::Component::Faded, possible);
            // The old label comes off before the new one is set, and placing comes last so that it
            // works on the new label. The upgrade branch and the pool's icon keep the same order.
            place->RemoveCostOfBuildingLabelFromMapObject();
            place->SetCostLabel(CreateCanBuildIcon(card).get());
            place->PlaceCostOfBuildingLabelOnMapObject();
        }
    } else if (drag.buildingWorker && drag.building && playerArea) {
        CivilCard* from = drag.building.get();
        Civil* dragged = from->GetCivil();
        // Returning the worker to the pool takes an action of the kind its building uses: military
        // for a unit, civil for the rest.
        const bool back = dragged->IsUnit() ? image.GetMilitaryActions() > 0 : image.GetCivilActions() > 0;
        if (QOR::TokenBank* pool = banks ? banks->GetTokenBankFreeWorkers() : nullptr) {
            if (back) {
                pool->SetVisualState(QOR::Component::Highlighted, false);
            } else {
                // The icon is asked for without a target, so it can show a missing action but no
                // price.
                pool->SetVisualState(QOR::Component::Faded, false);
                banks->RemoveNoActionIcon();
                banks->SetNoActionIcon(CreateCanUpgradeIcon(from, nullptr).get());
                banks->PlaceNoActionIcon();
            }
        }
        for (const Brask::Ptr<MapObject>& place : playerArea->GetMapObjects()) {
            CivilCard* to = civilCardOf(*place);
            if (!to || !place->GetImage())
                continue;
            Civil* target = to->GetCivil();
            const bool discount = image.CanUseUskavelFor(target);
            // A target must share the dragged building's tech type. It must also be buildable,
            // unless the leader's discount applies to it.
            const bool candidate = target->GetTechType() == dragged->GetTechType() && (target->IsBuildable() || discount);
            bool possible = false;
            if (candidate) {
                // The checks below read the discount from the image, so it is set for this one
                // target and put back right after. Leaving the block before the restore would let
                // the discount leak into later checks.
                const int8_t before = image.civilActionDiscount;
                image.civilActionDiscount = discount ? 1 : 0;
                possible = image.CanUpgradeTech(dragged, target, false) ||
                           image.CanUpgradeTechWithAnyAction(dragged, target, false);
                image.civilActionDiscount = before;
            }
            place->SetVisualState(QOR::Component::Faded, possible);
            // Only targets of a later age get a price. From an age 1 building, an age 2 target is
            // labelled, while the building itself and others of age 1 are not.
            if (candidate && target != dragged && target->GetAge() > dragged->GetAge()) {
                place->RemoveCostOfBuildingLabelFromMapObject();
                place->SetCostLabel(CreateCanUpgradeIcon(from, to).get());
                place->PlaceCostOfBuildingLabelOnMapObject();
            }
        }
    } else {
        // Also reached when a building's worker is flagged but no building is set, or when the
        // seat has no area.
        RemoveHighlightBuildingsDraggingYellow();
    }
    // Cleared whichever branch ran, so the next call without a new drag removes the icons. The
    // building pointer is left as it was.
    drag.freeWorker = false;
    drag.buildingWorker = false;
}

void Player::RemoveHighlightBuildingsDraggingYellow() {
    // Undoes the labels on the places, then the missing action icon and the pool's visual state.
    // It can be called when nothing was highlighted.
    if (!playerArea)
        return;
    for (const Brask::Ptr<MapObject>& place : playerArea->GetMapObjects())
        place->RemoveCostOfBuildingLabelFromMapObject();
    if (TokenBanks* banks = playerArea->GetTokenBanks()) {
        banks->RemoveNoActionIcon();
        banks->GetTokenBankFreeWorkers()->ClearVisualState();
    }
}

// ---- cost icons -----------------------------------------------------------------------

Brask::Ptr<QOR::Area> Player::CreateCanBuildIcon(CivilCard* card) {
    // Decides in a fixed order: a price if the building is possible and the limit allows it, then
    // a missing action, then the refused price or the limit. A missing action therefore hides both
    // later reasons. Without a card the icon stays empty.
    Brask::Ptr<QOR::Area> icon = newIcon();
    Civil* civil = card ? card->GetCivil() : nullptr;
    if (!civil)
        return icon;
    PlayerImage& image = *GetPlayerImage();
    int price = image.GetBuildingCost(civil, nullptr);
    const bool discount = image.CanUseUskavelFor(civil);
    // Kept apart from the action card check because the reminder is due just when the card makes
    // the difference.
    const bool plain = image.CanBuildTech(civil, false);
    const bool withAction = image.CanBuildTechWithAnyAction(civil, false);
    const bool possible = plain || withAction || (discount && price - 1 <= image.resources);
    const bool more = image.CanHaveMoreOfThese(civil);

    if (possible && more) {
        if (!plain && withAction)
            addPicture(*icon, kActionCardReminder, 93, 100, kIconWidth - 93, 66);
        // The leader's picture and the lower price go together: a cost of 3 is shown as 2. The
        // action card reminder may stand beside them.
        if (discount) {
            addPicture(*icon, kLeaderDiscount, 100, 100, -50, 0);
            price -= 1;
        }
        // Compared after the discount. A printed cost of 3 lowered to 2 gets the bonus picture,
        // but a current cost of 4 brought down to 3 gets the plain one.
        addCost(*icon, *civil, price == civil->GetBuildingCost(), price);
        return icon;
    }
    if (missesCivilAction(image, civil, discount)) {
        addPicture(*icon, kNoCivilAction, 116, 106, 0, 0);
        return icon;
    }
    if (missesMilitaryAction(image, civil)) {
        addPicture(*icon, kNoMilitaryAction, 116, 106, 0, 0);
        return icon;
    }
    if (discount)
        addPicture(*icon, kLeaderDiscount, 100, 100, -50, 0);
    if (more) {
        // The reminder here means that a fitting card is in hand and available, even though it was
        // not enough to make the building possible.
        if (anyAvailableActionCard(image, [&](const Civil& action) { return action.IsActionForBuildingThis(civil); }))
            addPicture(*icon, kActionCardReminder, 93, 100, kIconWidth - 93, 66);
        addDenied(*icon, price);
    } else {
        // The limit picks the picture, so a limit of 3 needs "urban_limit_denied3.png" to exist.
        const Brask::String limit =
            Brask::String::Format("Cards/img/urban_limit_denied%d.png", image.GetUrbanBuildingsLimit());
        addPicture(*icon, limit.c_str(), 130, 130, 0, 0);
    }
    return icon;
}

Brask::Ptr<QOR::Area> Player::CreateCanUpgradeIcon(CivilCard* from, CivilCard* to) {
    // Actions are tested first here, on the source building, so a missing one is shown whatever
    // the target. CreateCanBuildIcon looks at the price first.
    Brask::Ptr<QOR::Area> icon = newIcon();
    Civil* source = from ? from->GetCivil() : nullptr;
    if (!source)
        return icon;
    PlayerImage& image = *GetPlayerImage();
    if (missesCivilAction(image, source, image.CanUseUskavelFor(source))) {
        addPicture(*icon, kNoCivilAction, 116, 106, 0, 0);
        return icon;
    }
    if (missesMilitaryAction(image, source)) {
        addPicture(*icon, kNoMilitaryAction, 116, 106, 0, 0);
        return icon;
    }
    Civil* target = to ? to->GetCivil() : nullptr;
    // The worker pool has no target, so its icon ends here with nothing added.
    if (!target)
        return icon;
    int price = image.GetUpgradeTechCost(source, target, nullptr);
    const bool discount = image.CanUseUskavelFor(target);
    // An upgrade costing 2 with 1 resource left passes with the discount, since 2 - 1 <= 1.
    const bool discounted = discount && price - 1 <= image.resources;
    const bool plain = image.CanUpgradeTech(source, target, false);
    const bool withAction = image.CanUpgradeTechWithAnyAction(source, target, false);
    if (plain || withAction || discounted) {
        // Unlike in the build icon, the two pictures exclude each other. When an action card is
        // needed its reminder wins and the price stays unreduced, even if the leader's discount
        // would also do.
        if (!plain && withAction) {
            addPicture(*icon, kActionCardReminder, 93, 100, kIconWidth - 93, 66);
        } else if (discounted) {
            addPicture(*icon, kLeaderDiscount, 100, 100, -50, 0);
            price -= 1;
        }
        // The picture is chosen by comparing the target's printed and current building costs, not
        // the upgrade price, which is just the number drawn on it.
        addCost(*icon, *target, target->GetBuildingCost() == image.GetBuildingCost(target, nullptr) && !discount,
                price);
        return icon;
    }
    // Nothing allowed the upgrade, so the price is shown as refused, with a reminder if an
    // available action card fits the target.
    if (anyAvailableActionCard(image, [&](const Civil& action) { return action.IsActionForUpgradingThis(target); }))
        addPicture(*icon, kActionCardReminder, 93, 100, kIconWidth - 93, 66);
    addDenied(*icon, price);
    return icon;
}

// ---- the token of the leader "QUOSIMENES" ------------------------------------------

void Player::AddQuosimenesToken() {
    // The count goes up even when there is no area or log to show it.
    ++leaderTokens;
    if (playerArea)
        playerArea->AddQuosimenesToken();
    // Gaining happens at the start of the turn, one step out of the turn's lines.
    if (QOR::LogArea* log = gameLog()) {
        // UnIndent and Indent must stay paired, or later entries would sit at the wrong depth.
        log->UnIndent();
        log->AddLogEntry(GameText("log-quosimenes-gain-token", (const Brask::BraskPlayerI*)this, quosimenesName()));
        log->Indent();
    }
}

void Player::TransformQuosimenesToken() {
    // Expects at least one token on entry. The count drops before the log entry is written, so the
    // entry tells what remains: from 2 tokens it reports 1.
    --leaderTokens;
    PlayerImage& image = *GetPlayerImage();
    // The image changes first, so that the update on the next line works from the new amount.
    image.yellowBank += 1;
    DoUpdateYellowTokenBankByImage();
    QOR::LogArea* log = gameLog();
    // Paired with the UnIndent after the entry; both depend on the same log pointer, so they run
    // together or not at all.
    if (log)
        log->Indent();
    if (playerArea)
        playerArea->TransformQuosimenesToken();
    if (log) {
        log->AddLogEntry(GameText("log-quosimenes-spend-token", (const Brask::BraskPlayerI*)this, leaderTokens,
                                  quosimenesName()));
        log->UnIndent();
    }
    if (GameSession* session = GetVURNGameSession()) {
        // The player is set before the item is added, and the recorded value is the yellow bank
        // after the increase: from 5 it records 6.
        GameStats* stats = session->GetStats();
        stats->SetPlayerForNext(this);
        stats->AddItem(stats->Get("QUO_ADD", image.yellowBank));
    }
}

} // namespace VURN
