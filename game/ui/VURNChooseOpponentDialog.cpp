/*
 * Builds a dialog of target slots for an aggression or war card and sends the play once a target
 * is confirmed. The constructor sizes the dialog from the number of playing seats, then addSlot
 * fills a slot per opponent and registers it in the slots map, with addAdvantage adding the
 * matching entry in labels. Taps reach ProcessGesture, which goes through SelectPlayer to set the
 * shared selected link and wake the confirm button. Confirming runs the checks again in confirm,
 * which either sends the event itself or hands over to the castle dialog. IsValidTarget and
 * drivesAttacker gate both the taps and the play.
 */
#include "VURNChooseOpponentDialog.h"

#include "BraskGestureEvent.h"
#include "QORPlayerHand.h"
#include "VURNAreaDecorator.h"
#include "VURNAvatar.h"
#include "VURNBaseAggressionOrWarDialog.h"
#include "VURNBuildingImageArea.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNConcludedPact.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNHimejiCastleSacrificeDialog.h"
#include "VURNLabel.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNSounds.h"
#include "s3eDebug.h"
#include "VURNTechSlot.h"
#include "VURNTokenBanks.h"

#include <algorithm>
#include <cmath>

namespace VURN {

const char* const ChooseOpponentDialog::CLASS_NAME = "ChooseOpponentDialog";

namespace {

constexpr float kChooseOpponentDialogWidth = 1600;
constexpr float kMinHeight = 820;
// Smaller than the 300 units a slot is tall in addSlot, so neighbouring slots overlap by 50. The
// dialog height and the first slot's y are both derived from this step.
constexpr float kSlotStep = 250;
constexpr float kSlotX = 375;
constexpr float kSealWidth = 133.33f;
constexpr float kBoxWidth = 322;
constexpr float kButtonGap = 190;
// Extra dialog height for the note line. The confirm and cancel buttons sit at the final height,
// so they move down with it.
constexpr float kOlympicsNote = 80;
constexpr const char* kSlotPicture = "GameScene/dialogs/agression/player_slot.png";
constexpr const char* kSelectedPicture = "GameScene/dialogs/agression/player_slot_selected.png";
const CIwColour kLabelColour(65, 40, 25, 255);
const CIwColour kSelectedColour(255, 255, 255, 255);

// Without a session the list is empty, and the constructor then builds a dialog with no slots.
std::vector<Brask::Ptr<Player>> PlayingPlayers() {
    std::vector<Brask::Ptr<Player>> players;
    if (GameSession* session = GetVURNGameSession())
        session->GetPlayingPlayers(players);
    return players;
}

bool ChooseOpponentDialogIsTap(const Brask::GestureEvent* event) { return event && event->Is(Brask::TapGestureEvent_ClassName); }

Brask::String Number(int value) { return Brask::String::Format("%d", value); }

// The card back of a military age: only ages A to III have one.
Brask::String CardBack(int age) {
    static const char* const kBacks[] = {"Cards/images/ageMilA_small.png", "Cards/images/ageMil1_small.png",
                                         "Cards/images/ageMil2_small.png", "Cards/images/ageMil3_small.png"};
    // Outside 0 to 3 the table must not be indexed; the empty string tells addHandBox to draw no
    // picture for that card.
    if (age < 0 || age > 3) {
        IwTrace(GAME, ("Target slot: no card back for military age %d", age));
        return Brask::String();
    }
    return kBacks[age];
}

// Half the cost of the most expensive manned urban building up to the
// card's age, with a second building up to the age below for later ages.
int RaidCost(PlayerImage& image, int age) {
    // A target without a manned urban building up to this age yields null here, and the cost stays
    // 0.
    TechSlot* first = image.GetMostExpensiveUrbanBuilding(age);
    int cost = first ? first->civil->GetBuildingCost() : 0;
    if (first && age >= 2) {
        // When the first building is already of the card's own age, the second may be at most one
        // age lower; otherwise the full age stays open. With age 2 and a first building of age 2
        // the second search stops at age 1, while a first building of age 1 leaves it at 2.
        const int secondAge = first->civil->GetAge() == age ? age - 1 : age;
        // Takes one worker off the first building for the length of the second search, so the same
        // worker is not counted twice. A building with two workers still has one left and can be
        // found again: at cost 3 it then gives 3 + 3 = 6.
        --first->workers;
        TechSlot* second = image.GetMostExpensiveUrbanBuilding(secondAge);
        if (second)
            cost += second->civil->GetBuildingCost();
        // Gives the worker back. This is the live slot of the player's image, not a copy, so a
        // return placed between the decrement and this line would leave the target a worker short.
        ++first->workers;
    }
    return cost;
}

} // namespace

// Appends to the text instead of replacing it, which lets addAdvantage write two values into one
// label. Zero gets no sign, and a negative number brings its own minus from the format.
void ChooseOpponentDialog::AppendStrengthDiff(Brask::String& text, int difference) {
    if (difference >= 1)
        text.Append("+");
    text.Append(Number(difference));
}

Brask::String ChooseOpponentDialog::FormatImage(const Brask::String& path) {
    return "<img src='" + path + "' h='f' />";
}

// The identifier picks the text. PLUNDER_ and RAID_ are matched as prefixes, so one branch serves
// the cards of several ages, while the other cards need an exact match. A missing card, target or
// image gives an empty text, as does a card without a branch here.
Brask::String ChooseOpponentDialog::PreviewText(const Military* card, Player* target) {
    PlayerImage* image = target ? target->GetPlayerImage() : nullptr;
    if (!card || !image)
        return Brask::String();
    const Brask::String& id = card->GetIdentifier();
    const Brask::String resources = Number(image->resources) + FormatImage("Cards/img/resource_small.png");
    const Brask::String food = Number(image->food) + FormatImage("Cards/img/food.png");
    const Brask::String science = Number(image->sciencePoints) + FormatImage("Cards/img/science.png");
    const Brask::String culture = Number(image->culturePoints) + FormatImage("Cards/img/culture.png");
    if (id.StartsWith("PLUNDER_"))
        return resources + " " + food;
    if (id.StartsWith("RAID_")) {
        const int cost = RaidCost(*image, card->GetAge());
        // Half the cost, rounded up by the added 1: a cost of 5 gives (5 + 1) / 2 = 3, a cost of 4
        // gives 5 / 2 = 2 in integer division.
        return "max " + Number((cost + 1) / 2) + FormatImage("Cards/img/resource_small.png");
    }
    if (id == "ENSLAVE_1") {
        // With no free worker both loops below would draw nothing, so a crossed token stands for
        // the empty result.
        if (image->freeWorkers <= 0)
            return FormatImage("GameScene/TokenYellowX.png");
        // Only his free workers are drawn, the discontented ones coloured:
        // with more discontented workers than free ones, a token per
        // discontented worker would show workers he does not have.
        const int discontent = std::min(image->GetDiscontentWorkersCount(), (int)image->freeWorkers);
        Brask::String text;
        for (int i = 0; i < discontent; ++i)
            text.Append("<img src='GameScene/TokenYellow.png' h='f' c='F1730A' />");
        for (int i = discontent; i < image->freeWorkers; ++i)
            text.Append(FormatImage("GameScene/TokenYellow.png"));
        return text;
    }
    if (id == "SPY")
        return science;
    if (id == "ANNEX")
        return Number((int)image->colonies.size()) + FormatImage("Remainders/colonization.png");
    if (id == "ARMED_INTERVENTION" || id == "WAR_OVER_CULTURE" || id == "WAR_HYBRID")
        return Number(image->culturePoints) + " " + FormatImage("Cards/img/culture.png");
    if (id == "WAR_OVER_TECHNOLOGY") {
        Brask::String text = science;
        // Null entries in the list are skipped, since the picture's file name is taken from the
        // card.
        for (Civil* tech : image->specialTechs)
            if (tech)
                text.Append("<img src = 'buildings/billboard_" + BuildingImageArea::GetCivilFilename(tech) +
                            ".png' v='m' h='120' pr='-40%' />");
        return text;
    }
    if (id == "EXPLOITING")
        return resources + " " + food + "<br/>" + science + " " + culture;
    return Brask::String();
}

// The result is passed along with the play event in confirm. Cards other than aggressions return
// false at once, so a war never counts as definitive here, whatever the strengths are.
bool ChooseOpponentDialog::IsPlayDefinitive(const Military* card, Player* attacker, Player* target) {
    GameSession* session = GetVURNGameSession();
    if (!card || !attacker || !target || card->GetType() != Military::MCT_AGGRESSION)
        return false;
    PlayerImage* targetImage = target->GetPlayerImage();
    // A target who could survive the attack makes the play definitive, because the outcome then
    // depends on more than the attacker's move.
    if (targetImage->CanSurviveAggressionByPlayer(attacker->GetPlayerImage(), nullptr, true))
        return true;
    // The second case is ENSLAVE_1 against a target with no free worker, and it counts only while
    // the session reports that events are not resolved before the player's turn. Without a session
    // it is false.
    return session && !session->AreEventsResolvedBeforePlayerTurn() && card->GetIdentifier() == "ENSLAVE_1" &&
           !targetImage->HasFreeWorker();
}

ChooseOpponentDialog::ChooseOpponentDialog(MilitaryCard* playedCard, Player* from) : attacker(from), card(playedCard) {
    const std::vector<Brask::Ptr<Player>> players = PlayingPlayers();
    const int count = int(players.size());
    // With four playing seats there are three slots: 3 * 250 + 100 = 850, above the minimum of
    // 820. With two seats the slot needs 350 and the minimum applies.
    float height = std::max(kMinHeight, float(count - 1) * kSlotStep + 100);
    SetSize(kChooseOpponentDialogWidth, height);
    SetDrawLayer(7);
    SetAnimLayer(7);
    if (playedCard)
        PlaceMilitaryCard(playedCard->GetMilitary(), -100, 80, 720);
    GetMinimizeButton()->SetVisible(false);
    SetClosedWithEsc(true);
    // Centres the column of slots, shifted up by 25 because a slot is 50 taller than the step. For
    // four seats this is (850 - 750) / 2 - 25 = 25, for two seats (820 - 250) / 2 - 25 = 260.
    float y = (height - float(count - 1) * kSlotStep) * 0.5f - 25;
    bool olympics = false;
    for (const Brask::Ptr<Player>& p : players) {
        // Tested before the attacker is skipped, so the flag on the attacker's own image brings up
        // the note as well.
        olympics = olympics || p->GetPlayerImage()->vitramondActive;
        if (p == from)
            continue;
        addSlot(p.get(), y);
        y += kSlotStep;
    }
    Military* military = playedCard ? playedCard->GetMilitary() : nullptr;
    if (olympics) {
        // The slots were placed with the old height and keep their positions. The dialog grows
        // downwards, and y now points just below the last slot, where the note goes.
        height += kOlympicsNote;
        SetSize(kChooseOpponentDialogWidth, height);
        Civil* leader = BaseGameEvent::GetCivilByID("VITRAMOND");
        const std::vector<int32_t>* effects = leader ? &leader->GetGenericEffects() : nullptr;
        // The number in the note is the second generic effect of the leader card. If the card is
        // not found or has fewer than two effects, the note shows 0.
        const int n = effects && effects->size() > 1 ? (*effects)[1] : 0;
        const bool war = military && military->GetType() == Military::MCT_WAR;
        const Brask::String text = GameText(war ? "note-olympic-games-war" : "note-olympic-games-aggression", n);
        note = new Label(text.c_str(), 400, y + 30, Label::STYLE_NOTE, 1200, 50);
        Add(note);
    }
    okButton = new ButtonRound(GameText("confirm"), ButtonRound::Standard);
    okButton->SetPivot(0.5f, 0.5f);
    okButton->SetDisabled();
    Add(okButton, kChooseOpponentDialogWidth * 0.5f + kButtonGap, height);
    cancelButton = new ButtonRound(GameText("cancel"), ButtonRound::Standard);
    cancelButton->SetPivot(0.5f, 0.5f);
    Add(cancelButton, kChooseOpponentDialogWidth * 0.5f - kButtonGap, height);
    // A sole valid opponent is picked in advance, leaving just the confirmation. This has to come
    // after both buttons exist, because SelectPlayer enables okButton and its SetAcceptingEvents
    // call touches cancelButton too.
    if (slots.size() == 1 && IsValidTarget(slots.begin()->first))
        SelectPlayer(slots.begin()->first);
}

ChooseOpponentDialog::~ChooseOpponentDialog() = default;

bool ChooseOpponentDialog::Is(const char* className) const {
    // Compares addresses, not characters. A caller has to pass the CLASS_NAME constant itself; an
    // equal string stored elsewhere falls through to the base class.
    return className == CLASS_NAME || Dialog::Is(className);
}

// The attacker is held by a soft link that can become null, in which case the strength reads as 0.
// The target is dereferenced unchecked and must not be null.
int ChooseOpponentDialog::attackOn(Player* target) const {
    return attacker ? attacker->GetPlayerImage()->GetStrengthForAttackOnPlayer(target->GetPlayerImage(), nullptr) : 0;
}

int ChooseOpponentDialog::defenceOf(Player* target) const {
    const Military* military = card ? card->GetMilitary() : nullptr;
    // Defence can differ between a war and an aggression, so the card type is passed along.
    // Without a card the strength is that against an aggression.
    const bool war = military && military->GetType() == Military::MCT_WAR;
    return attacker ? target->GetPlayerImage()->GetStrengthForDefenseAgainstPlayer(attacker->GetPlayerImage(), war)
                    : 0;
}

// Used for the veil, the tap acceptance, the tap itself and the final play, so these four cannot
// disagree about who may be attacked. A null player, or a lost attacker or card, makes the target
// invalid.
bool ChooseOpponentDialog::IsValidTarget(Player* player) const {
    Military* military = card ? card->GetMilitary() : nullptr;
    return player && attacker && military &&
           attacker->GetPlayerImage()->CanPlayAggressionOrWarTo(military, player->GetPlayerImage(), false);
}

void ChooseOpponentDialog::addSlot(Player* target, float y) {
    Brask::Ptr<QOR::Area> slot(new QOR::Area(kSlotPicture, QOR::Area::BgImage));
    slot->SetSize(1200, 300);
    Add(slot, kSlotX, y);
    // Keyed by the raw player pointer, which the map does not own. The gesture code finds the
    // tapped player by comparing against these stored areas.
    slots[target] = slot;
    Brask::Ptr<Avatar> portrait(new Avatar());
    portrait->SetFromPlayer(target, false);
    portrait->SetVisibleStrength(true);
    portrait->SetStrengthValue(defenceOf(target));
    portrait->SetStrengthBonusValue(0);
    portrait->SetVisibleColonizationBonus(false);
    slot->Add(portrait, 178, 0);
    portrait->CenterY();
    // The portrait gives up its own event handling so that a tap on it counts for the slot
    // beneath. ProcessGesture compares the target with the slot area and would not recognise the
    // portrait.
    portrait->ClearAcceptingEvent();
    portrait->ClearBlockingEvent();
    addPactSeals(slot.get(), portrait.get(), target);
    addAdvantage(slot.get(), target);
    addHandBox(slot.get(), target);
    addPreview(slot.get(), target);
    // The veil is inset by 25 on each side, 1150 by 250 on a slot of 1200 by 300, and comes after
    // the other contents so that it covers them. It is decided once, at construction, while the
    // tap checks ask again.
    if (!IsValidTarget(target)) {
        Brask::Ptr<QOR::Area> veil(new QOR::Area("common/frames/beige_middle.png", QOR::Area::BgImage));
        veil->SetSize(slot->GetWidth() - 50, slot->GetHeight() - 50);
        veil->SetAlpha(153);
        slot->Add(veil, 25, 25);
    }
}

// The pacts that bind the target to the attacker and bear on attacks.
void ChooseOpponentDialog::addPactSeals(QOR::Area* slot, QOR::Component* portrait, Player* target) {
    int k = 0;
    for (const Brask::Ptr<ConcludedPact>& pact : target->GetPlayerImage()->pacts) {
        if (!pact || !pact->military ||
            !(pact->military->IsPactNoAggressionOrWar() || pact->military->IsPactEndsWithAggression()))
            continue;
        Player* a = pact->sideA.get();
        Player* b = pact->sideB.get();
        // A pact of the target with a third player has no bearing here; the attacker must hold one
        // of its two sides.
        if (a != attacker.get() && b != attacker.get())
            continue;
        Brask::Ptr<QOR::Area> seal = pact->ShowPactAsSignet();
        if (!seal)
            continue;
        // Brings the seal to a common width whatever its picture size: a seal 200 wide gets about
        // 0.67. The guard keeps a width of 0 from becoming a division by zero.
        const float scale = seal->GetWidth() > 0 ? kSealWidth / seal->GetWidth() : 1;
        seal->SetScaleXY(scale, scale);
        // Counted after the checks above, so skipped pacts leave no gap. Seals run from the
        // portrait's right edge to the left: the first starts 133.33 from the edge, the second
        // 266.66.
        ++k;
        slot->Add(seal, portrait->GetRight() - float(k) * kSealWidth, portrait->GetY());
    }
}

void ChooseOpponentDialog::addAdvantage(QOR::Area* slot, Player* target) {
    // Positive when the attacker is ahead. With attack 12 and defence 9 the label reads +3.
    const int difference = attackOn(target) - defenceOf(target);
    Brask::String text;
    AppendStrengthDiff(text, difference);
    const int defenceBonus = target->GetPlayerImage()->GetMaxStrengthBonusForHimejiCastle(false);
    const int attackBonus = attacker ? attacker->GetPlayerImage()->GetMaxStrengthBonusForHimejiCastle(true) : 0;
    if (defenceBonus >= 1 || attackBonus >= 1) {
        text.Append("<br/><div c='A28B7D'>~</div><br/>");
        // The second value is the difference once a castle bonus is used. From +3, a defence bonus
        // of 2 gives +1; with no defence bonus, an attack bonus of 2 gives +5. If both sides have
        // a bonus, the defender's is the one shown.
        AppendStrengthDiff(text, defenceBonus >= 1 ? difference - defenceBonus : difference + attackBonus);
    }
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel(FontKeys::kTitle, 80, 100, 130, 110, "", true));
    label->SetFontSize2Scale(60);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetLinesOffset(-30);
    label->SetColor(kLabelColour);
    label->SetTextAutoresizing(true);
    label->SetText(text, Brask::TEXT_MODE_RICH);
    slot->Add(label);
    // Stored under the same key as the slot. SelectPlayer relies on this pairing and uses the
    // label without a null check once it has found a slot.
    labels[target] = label;
}

void ChooseOpponentDialog::addHandBox(QOR::Area* slot, Player* target) {
    Brask::Ptr<QOR::Area> box(new QOR::Area(QOR::Area::BgNone));
    box->SetSize(kBoxWidth, 119);
    slot->Add(box, 435, 105);
    const std::vector<MilInHand>& hand = target->GetPlayerImage()->militaryHand;
    const int n = int(hand.size());
    // From five cards on the gap shrinks below zero and the cards overlap to stay in the box. For
    // five it is (322 - 342.5) / 5 = -4.1, a step of 54.4, and the last card ends at about 276 of
    // 322.
    const float gap = n <= 4 ? 10 : (kBoxWidth - 68.5f * float(n)) / float(n);
    float x = 0;
    for (const MilInHand& entry : hand) {
        const Brask::String back = entry.military ? CardBack(entry.military->GetAge()) : Brask::String();
        if (!back.isEmpty()) {
            Brask::Ptr<QOR::Area> picture(new QOR::Area(back.c_str(), QOR::Area::BgImage));
            picture->SetSize(58.5f, 67.05f);
            box->Add(picture, x, 0);
        }
        // Advances for a card without a back too, so it leaves an empty place and the row still
        // shows how many cards are held.
        x += 58.5f + gap;
    }
    PlayerImage* image = target->GetPlayerImage();
    Brask::Ptr<QOR::Area> actions = AreaDecorator::MakeActionsArea(image->GetMilitaryActions(),
                                                                    AreaDecorator::TT_MILITARY_ACTIONS, true, false,
                                                                    0.42f, 0, 1.08f);
    // Rests the row of actions on the bottom edge of the box. The height is multiplied by the
    // scale because GetHeight is used here as the unscaled size.
    if (actions)
        box->Add(actions, 0, box->GetHeight() - actions->GetHeight() * actions->GetScaleY());
}

void ChooseOpponentDialog::addPreview(QOR::Area* slot, Player* target) {
    const char* colour = SeatColourName(target);
    // The panel picture is chosen by seat colour, so without a colour nothing is added and the
    // rest of the slot stays usable.
    if (!colour) {
        IwTrace(GAME, ("Target slot: seat of no known colour, no preview panel"));
        return;
    }
    Brask::String path("GameScene/dialogs/agression/civ_details_");
    path.Append(colour);
    path.Append(".png");
    Brask::Ptr<QOR::Area> panel(new QOR::Area(path.c_str(), QOR::Area::BgImage));
    panel->SetSize(283, 103);
    slot->Add(panel, 817, 112);
    Military* military = card ? card->GetMilitary() : nullptr;
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel(FontKeys::kTitle, 0, 0, 283, 103, "", true));
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    label->SetColor(80, 60, 40, 255);
    label->SetFontSize2Scale(55);
    label->SetTextAutoresizing(true);
    // Stays empty for the three cards handled below, which put pictures into the panel instead.
    label->SetText(PreviewText(military, target), Brask::TEXT_MODE_RICH);
    panel->Add(label);
    const Brask::String id = military ? military->GetIdentifier() : Brask::String();
    PlayerImage* image = target->GetPlayerImage();
    PlayerArea* area = target->GetPlayerArea();
    if (id == "INFILTRATE" && image->HasUnfinishedWonder() && area && area->GetUnfinishedWonder()) {
        Brask::Ptr<BuildingImageArea> wonder(new BuildingImageArea());
        wonder->UpdateImagesByCard(area->GetUnfinishedWonder().get());
        wonder->SetPivot(0.5f, 0.5f);
        // Scales the wonder to 1.06 times the panel height, slightly past its edges: a picture 200
        // high gets 1.06 * 103 / 200, about 0.55. A height of 0 keeps the scale at 1.
        const float scale = wonder->GetHeight() > 0 ? 1.06f * panel->GetHeight() / wonder->GetHeight() : 1;
        wonder->SetScaleXY(scale, scale);
        panel->Add(wonder, panel->GetWidth() / 2, panel->GetHeight() / 2);
        // The wonder's age beside its picture: which wonder it is may not
        // show at this size.
        const int age = area->GetUnfinishedWonder()->GetCivil() ? area->GetUnfinishedWonder()->GetCivil()->GetAge() : 0;
        // The first age is named by a letter and the later ones by number, so 0 gives ageA.png and
        // 2 gives age2.png. A wonder without its civil card counts as age 0.
        const Brask::String agePath = age <= 0 ? Brask::String("Cards/img/ageA.png")
                                               : Brask::String::Format("Cards/img/age%d.png", age);
        Brask::Ptr<QOR::Area> ageArea(new QOR::Area(agePath.c_str(), QOR::Area::BgImage));
        ageArea->SetName("ageArea");
        ageArea->SetSize(50 * ageArea->GetImageRatio(), 50);
        ageArea->SetPivot(0.5f, 0.5f);
        panel->Add(ageArea, wonder->GetRight(), panel->GetHeight() * 0.5f);
    } else if (id == "KIDNAPPING") {
        Brask::Ptr<QOR::PlayerHand> hand(new QOR::PlayerHand(QOR::PlayerHand::ROW, QOR::PlayerHand::ALIGN_CENTER));
        hand->SetSize(panel->GetWidth() - 10, panel->GetHeight() - 10);
        hand->SetPivot(0.5f, 0.5f);
        panel->Add(hand, panel->GetWidth() / 2, panel->GetHeight() / 2);
        for (const Brask::Ptr<CivInHand>& entry : image->civilHand)
            if (entry->civil)
                hand->AddCard(Brask::Ptr<QOR::Card>(new CivilCard(Brask::Ptr<Civil>(entry->civil))), 0);
        hand->ArrangeCards(0);
    } else if (id == "WAR_OVER_TERRITORY") {
        // The banks component is larger than the part wanted here; clipping hides what falls
        // outside the panel.
        panel->SetClip(true, true);
        Brask::Ptr<TokenBanks> banks(new TokenBanks());
        // The target's banks: his faces read his own happiness.
        banks->SetOwner(target);
        QOR::Component* yellow = banks->GetTokenBankYellow();
        // Fits the yellow bank to the panel's width: a bank 566 wide gets 283 / 566 = 0.5. The
        // offsets below are multiplied by the same factor, which brings the bank's left edge to x
        // 0 and leaves 70 unscaled units above it.
        const float s = yellow && yellow->GetWidth() > 0 ? panel->GetWidth() / yellow->GetWidth() : 1;
        banks->SetScaleXY(s, s);
        panel->Add(banks, yellow ? -s * yellow->GetX() : 0, yellow ? -s * (yellow->GetY() - 70) : 0);
        banks->CreateYellowTokens(image->yellowBank);
        banks->CreateFreeWorkers(image->freeWorkers);
        banks->SetDialogMode();
        banks->UpdateSmileImages();
    }
}

// Looks up with find, since operator[] would insert an empty slot for an unknown player. Null goes
// in and comes out as null, which SelectPlayer uses before the first choice.
QOR::Area* ChooseOpponentDialog::GetSlot(Player* player) const {
    auto found = slots.find(player);
    return found == slots.end() ? nullptr : found->second.get();
}

QOR::BMLabel* ChooseOpponentDialog::GetAdvantageLabel(Player* player) const {
    auto found = labels.find(player);
    return found == labels.end() ? nullptr : found->second.get();
}

// Puts the former slot back to its plain look before marking the new one, so picking the same
// player twice ends in the marked state. Validity is not checked here; the constructor and
// ProcessGesture do that before calling.
void ChooseOpponentDialog::SelectPlayer(Player* player) {
    if (QOR::Area* old = GetSlot(selected.get())) {
        old->SetTexture(kSlotPicture);
        GetAdvantageLabel(selected.get())->SetColor(kLabelColour);
    }
    selected = player;
    okButton->SetNormal();
    if (QOR::Area* slot = GetSlot(player)) {
        slot->SetTexture(kSelectedPicture);
        GetAdvantageLabel(player)->SetColor(kSelectedColour);
    }
    // Needed after okButton has turned normal: whether it takes taps was worked out from its
    // earlier, disabled state.
    SetAcceptingEvents();
}

// True just on the device whose own player is the attacker, and not for a computer seat. Others
// can see the dialog but neither pick nor confirm.
bool ChooseOpponentDialog::drivesAttacker() const {
    GameSession* session = GetVURNGameSession();
    Player* seat = attacker.get();
    return session && seat && !seat->HasAI() && session->GetThisVURNPlayer() == seat;
}

void ChooseOpponentDialog::SetAcceptingEvents() {
    Dialog::SetAcceptingEvents();
    const bool mine = drivesAttacker();
    // The argument of AcceptTap means "stop accepting", hence the negation. While the button is
    // disabled the inner test is false, so true is passed and taps are refused.
    okButton->AcceptTap(!(mine && okButton->GetState() == Button::Normal));
    cancelButton->AcceptTap(false);
    for (const auto& [player, slot] : slots)
        slot->AcceptTap(!(mine && IsValidTarget(player)));
}

void ChooseOpponentDialog::Hide(bool) { Dialog::Hide(true); }

bool ChooseOpponentDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (!ChooseOpponentDialogIsTap(event) || !target)
        return Dialog::ProcessGesture(target, event);
    Sounds* sounds = Sounds::GetInstance();
    if (target == cancelButton.get()) {
        if (sounds)
            sounds->Click();
        Hide(true);
        return true;
    }
    if (target == okButton.get()) {
        // A tap on the disabled button is consumed here and does not go on to the base class.
        if (okButton->GetState() != Button::Normal)
            return true;
        if (sounds)
            sounds->Click();
        // The dialog closes first, as confirm may open the castle dialog in its place.
        Hide(true);
        confirm();
        return true;
    }
    for (const auto& [player, slot] : slots)
        if (target == slot.get()) {
            // Asked again at the tap, since the game state may have changed after the taps were
            // last enabled. An unusable slot still consumes the tap.
            if (!IsValidTarget(player) || !drivesAttacker())
                return true;
            if (sounds)
                sounds->Click();
            SelectPlayer(player);
            return true;
        }
    return Dialog::ProcessGesture(target, event);
}

// The play of the card against the selected target, once, for the seat
// stored at construction and only while this device drives it.
void ChooseOpponentDialog::confirm() {
    GameSession* session = GetVURNGameSession();
    MilitaryCard* played = card.get();
    Player* from = attacker.get();
    Player* to = selected.get();
    if (done || !session || !played || !from || !to || !drivesAttacker() || !IsValidTarget(to))
        return;
    HandManager* hand = from->GetHandManager();
    // The event identifies the card by its place in the hand as well, so a card that has left the
    // hand, index -1, ends the attempt.
    const int index = hand ? hand->GetCardIndex(played) : -1;
    if (index < 0)
        return;
    // Set after the checks have passed, so an attempt that stops earlier does not use up the
    // single play.
    done = true;
    Military* military = played->GetMilitary();
    // Just an aggression with a castle bonus of at least 1 on the attacking side takes the detour;
    // a war is sent directly below.
    if (military->GetType() == Military::MCT_AGGRESSION &&
        from->GetPlayerImage()->GetMaxStrengthBonusForHimejiCastle(true) >= 1) {
        openCastleDialog(military, index);
        return;
    }
    session->CustomSendEvent(new EventPlayAggressionOrWar(from, to, military, index), from,
                             IsPlayDefinitive(military, from, to));
}

// The attacker may add a unit with the castle: the castle dialog sends the play.
void ChooseOpponentDialog::openCastleDialog(Military* military, int index) {
    GameScene* scene = GetVURNScene();
    Player* target = selected.get();
    if (!scene || !target)
        return;
    Brask::Ptr<HimejiCastleSacrificeDialog> castle(
        new HimejiCastleSacrificeDialog(scene, attacker.get(), target, true, military, index));
    if (QOR::Area* root = scene->GetRootArea())
        root->Add(castle);
    castle->CenterDialog();
    castle->Show();
    // A tie counts as needing the sacrifice: 8 against 8 asks for more strength, 9 against 8 does
    // not. The result selects the wording of the hint and does not limit what the player may do.
    const bool need = defenceOf(target) >= attackOn(target);
    Civil* wonder = BaseGameEvent::GetCivilByID("HIMEJI_CASTLE");
    const Brask::String name = wonder ? wonder->GetMsgName() : Brask::String();
    if (QOR::BMLabel* hint = scene->GetHintLabel())
        hint->SetText(GameText(need ? "hint-himeji-sacrifice-aggr-need" : "hint-himeji-sacrifice-aggr", name),
                      Brask::TEXT_MODE_RICH);
}

} // namespace VURN
