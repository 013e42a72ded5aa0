/*
 * Shows what the player gives up for a colony and lets him confirm once it reaches the required
 * strength. The constructor places the card, builds the button and the two strength pictures, then
 * lets the base class lay out the choosing controls. OnSacrificedStateChanged recounts from the
 * player's image and updates both numbers and the button. FillEventSacrificeUnits later turns the
 * sacrificed display, the leader's button and the chosen hand indices into card identifiers. The
 * two free functions count strength without any dialog.
 */
#include "VURNColonisationSacrificeUnitsDialog.h"

#include "BraskBaseGame.h"
#include "BraskVirtualScreen.h"
#include "VURNAreaDecorator.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNFontKeys.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNRulesText.h"
#include "VURNTechSlot.h"
#include "VURNUnitSlot.h"

namespace VURN {

const char* const ColonisationSacrificeUnitsDialog::CLASS_NAME = "ColonisationSacrificeUnitsDialog";

namespace {

constexpr float kColonisationSacrificeUnitsDialogHeight = 1376;
constexpr const char* kStrengthIcon = "Cards/img/strength.png";
constexpr const char* kBonusIcon = "avatars/colonization_bonus.png";
constexpr const char* kColonisationSacrificeUnitsDialogLeaderWithBoughtStrength = "KORDANNE";
constexpr const char* kColonisationSacrificeUnitsDialogLeaderWithAnyCard = "TRAVO_VOSKER";

float DialogWidth() {
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // The virtual width is cut to a whole number first; without a screen the dialog is 2048 - 220
    // = 1828 wide.
    return float(int(screen ? float(screen->virtualWidth) : 2048.0f)) - 220;
}

// The strength picture with a white number on it.
Brask::Ptr<QOR::BMLabel> StrengthLabel(QOR::Area& icon, float y, float height, const char* text, int sizeStep) {
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel(FontKeys::kTitle, 12, y, 102, height, text, false));
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    label->SetTextAutoresizing(true);
    label->SetFontSize2Scale(sizeStep);
    label->SetColor(255, 255, 255, 255);
    icon.Add(label);
    return label;
}

Brask::Ptr<QOR::Area> StrengthIcon() {
    Brask::Ptr<QOR::Area> icon(new QOR::Area(kStrengthIcon, QOR::Area::BgImage));
    icon->SetPivot(0.5f, 0.5f);
    icon->SetSize(137, 144);
    return icon;
}

// Every unit slot, ages A to III within each unit type.
template <typename F>
void ForEachUnitSlot(PlayerImage& image, F&& visit) {
    // Both ends are included, so this relies on the unit types having consecutive values from
    // TT_INFANTRY to TT_AIR_FORCE.
    for (int type = CivilConsts::TT_INFANTRY; type <= CivilConsts::TT_AIR_FORCE; ++type)
        for (int age = 0; age < PlayerImage::kAges; ++age)
            visit(image.GetSlot(type, age));
}

} // namespace

// Reads only the marks already set on the image; cardSum must come in already summed, for instance
// with SacrificedCardStrength per card. Two marked workers on a unit of strength 3 add 6 to units.
// The bonus is copied even when nothing is marked, so a Total above 0 does not prove that a unit
// was chosen.
SacrificeStrength CountSacrificeStrength(PlayerImage& image, int cardSum, int leaderUses) {
    SacrificeStrength strength;
    ForEachUnitSlot(image, [&](const TechSlot& slot) {
        if (slot.developed && slot.civil)
            strength.units += slot.markedWorkers * slot.civil->GetStrength();
    });
    // The number of armies is reported for information and is not part of Total; only the tactic
    // strength they bring is added, and that stays 0 when no army is formed.
    strength.armies = (int)image.GetListOfArmiesFromTactic(UCM_MARKED).size();
    if (strength.armies > 0)
        strength.tactic = image.CountStrengthFromCurrentTactics(UCM_MARKED, false);
    strength.cards = cardSum;
    strength.leaderUses = leaderUses;
    strength.bonus = image.explorationBonus;
    return strength;
}

int SacrificedCardStrength(const Military* card) {
    if (!card)
        return 0;
    // A bonus card of age 3 gives 3 and one of age 0 gives nothing, while a card that is no bonus
    // card gives 1 at any age.
    return card->IsBonus() ? card->GetAge() : 1;
}

// A null seat, or one without an image, is allowed: the numbers then start from 0 and neither
// leader's option is offered.
ColonisationSacrificeUnitsDialog::ColonisationSacrificeUnitsDialog(GameScene* gameScene, Player* seat, int required,
                                                                   Military* card)
    : BaseUnitSacrificingDialog(gameScene), requiredStrength(required), colony(card) {
    // Set before anything else, because CanCardBeChosen and OnSacrificedStateChanged find the
    // image through this member.
    player = seat;
    PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    const float width = DialogWidth();
    SetSize(width, kColonisationSacrificeUnitsDialogHeight);
    PlaceMilitaryCard(card, -100, 80, 720);
    SetClosedWithEsc(true);
    const float cardRight = GetCardImage() ? GetCardImage()->GetRight() : 0;
    const float x = cardRight + 80;
    // Leaves room at the right for the minimize button and a gap of 50. With a width of 1828, a
    // card ending at 420 and a button 100 wide, x is 500 and the content 1828 - 500 - 50 - 100 =
    // 1178 wide.
    const float contentWidth = width - x - 50 - GetMinimizeButton()->GetWidth();

    // The button and both labels are needed by OnSacrificedStateChanged, which uses them without a
    // null check, so they must exist before it first runs.
    confirmButton = new ButtonRound(GameText("colonize"), 400, ButtonRound::Standard);
    confirmButton->SetPivot(0.5f, 0.5f);

    sacrificedStrengthIcon = StrengthIcon();
    sacrificedStrengthIcon->SetPosition(x, 112);
    sacrificedStrengthLabel = StrengthLabel(*sacrificedStrengthIcon, 31, 50,
                                            Brask::String::Format("0/%d", requiredStrength).c_str(), 50);
    Brask::Ptr<QOR::Area> remainingIcon = StrengthIcon();
    remainingIcon->SetPosition(x, kColonisationSacrificeUnitsDialogHeight - 400);
    remainingStrengthLabel = StrengthLabel(
        *remainingIcon, 8, 90, Brask::String::Format("%d", image ? image->strengthRating : 0).c_str(), 80);

    const bool anyCard = image && image->HasALeader(kColonisationSacrificeUnitsDialogLeaderWithAnyCard);
    const bool boughtStrength = image && image->HasALeader(kColonisationSacrificeUnitsDialogLeaderWithBoughtStrength);
    PrepareUnitSacrificingUI(this, x, 40, contentWidth, kColonisationSacrificeUnitsDialogHeight - 40 - 60, true, !anyCard, boughtStrength);
    // With its pivot in the middle, the button is centred on the dialog's bottom edge, half of it
    // hanging below.
    Add(confirmButton, width * 0.5f, kColonisationSacrificeUnitsDialogHeight);
    Add(sacrificedStrengthIcon);
    Add(remainingIcon);

    if (image && image->explorationBonus >= 1) {
        Brask::Ptr<QOR::Area> bonus(new QOR::Area(kBonusIcon, QOR::Area::BgImage));
        bonus->SetPivot(0.5f, 0.5f);
        bonus->SetSize(100, 100);
        // Finds the icon's centre whatever its pivot: with the present 0.5 this is just GetX, with
        // a pivot of 0 it would be GetX plus half of 137.
        const float centreX = sacrificedStrengthIcon->GetX() +
                              (0.5f - sacrificedStrengthIcon->GetPivot().x) * sacrificedStrengthIcon->GetWidth();
        Add(bonus, centreX, sacrificedStrengthIcon->GetBottom() + 40);
        AreaDecorator::SetNumber(image->explorationBonus, bonus.get(), 50, 50, "Cards/img/big_", 0.5f, false, false);
    }
    // Replaces the starting texts with counted values and sets the button's first state. Called
    // from a constructor, it runs this class's version even when a derived class overrides it.
    OnSacrificedStateChanged();
}

ColonisationSacrificeUnitsDialog::~ColonisationSacrificeUnitsDialog() = default;

bool ColonisationSacrificeUnitsDialog::Is(const char* className) const {
    return className == CLASS_NAME || BaseUnitSacrificingDialog::Is(className);
}

// The rules image alone decides; without a player or image no card can be chosen.
bool ColonisationSacrificeUnitsDialog::CanCardBeChosen(Military* card) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    return image && image->CanSacrificeCardForColonisation(card);
}

void ColonisationSacrificeUnitsDialog::OnSacrificedStateChanged() {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    // Counted anew each time instead of adjusted by the last change, so calling this repeatedly
    // does no harm.
    sacrificedStrength = image ? image->GetStrengthForColonisation(false, false) : 0;
    // Bought strength counts only on top of a sacrifice worth at least 1: with 5 from the image
    // and 2 bought the result is 7, with 0 from the image it stays 0.
    if (image && image->HasALeader(kColonisationSacrificeUnitsDialogLeaderWithBoughtStrength) && sacrificedStrength >= 1)
        sacrificedStrength += GetSelectedKordaneButton();
    sacrificedStrengthLabel->SetText(Brask::String::Format("%d/%d", sacrificedStrength, requiredStrength),
                                     Brask::TEXT_MODE_PLAIN);
    // With a unit chosen the kept strength already counts the colony's.
    const int kept = remainingStrength + (sacrificedStrength > 0 && colony ? colony->GetStrength() : 0);
    // With remainingStrength 20 and a colony of strength 3 this shows 23 once something is
    // sacrificed, and 20 before that.
    remainingStrengthLabel->SetText(Brask::String::Format("%d", kept), Brask::TEXT_MODE_PLAIN);
    // Reaching the required strength exactly is enough: 7/7 enables the button, 6/7 disables it.
    if (sacrificedStrength < requiredStrength)
        confirmButton->SetDisabled();
    else
        confirmButton->SetNormal();
    // Comes last, so the session refreshes its interface with the new strength and button state
    // already in place.
    if (GameSession* session = GetVURNGameSession())
        session->SetUI();
}

void ColonisationSacrificeUnitsDialog::SetAcceptingEvents() {
    // The state checks the button's state itself.
    confirmButton->AcceptTap(false);
    BaseUnitSacrificingDialog::SetAcceptingEvents();
}

bool ColonisationSacrificeUnitsDialog::IsConfirmButton(const QOR::Component* component) const {
    // The null test keeps a missing component from ever counting as the button.
    return component && component == confirmButton.get();
}

// Appends to the event's two lists without clearing them, so pass a fresh event; a second call on
// the same one would enter everything twice. Without an event or a player area nothing is written.
void ColonisationSacrificeUnitsDialog::FillEventSacrificeUnits(EventSacrificeUnits* event) const {
    Player* seat = player.get();
    PlayerArea* area = seat ? seat->GetPlayerArea() : nullptr;
    if (!event || !area)
        return;
    if (sacrificedDisplay)
        for (const auto& [row, slots] : sacrificedDisplay->GetUnitSlots())
            for (const auto& [column, slot] : slots) {
                if (!slot)
                    continue;
                // The identifier is taken from the card in the player's own area; a slot whose
                // civil has no card there adds nothing.
                Brask::Ptr<CivilCard> card = area->GetCardByCivil(slot->GetCivil());
                Civil* unit = card ? card->GetCivil() : nullptr;
                // One entry per unit: a slot showing 2 units enters the same identifier twice, so
                // the receiver must count repeats and not drop them.
                for (int i = 0; unit && i < slot->GetUnitsCount(); ++i)
                    event->sacrificedCardIDs.push_back(unit->GetIdentifier());
            }
    // The number of bought points is carried only by how often the leader's identifier appears: 3
    // points mean 3 entries among the units.
    if (Brask::Ptr<CivilCard> leader = area->GetLeader(); leader && leader->GetCivil())
        for (int i = 0; i < GetSelectedKordaneButton(); ++i)
            event->sacrificedCardIDs.push_back(leader->GetCivil()->GetIdentifier());
    HandManager* hands = seat->GetHandManager();
    // The choice is stored as positions in the hand, so this must run before the hand changes, or
    // the positions would name other cards. Positions without a military card are skipped.
    for (int index : GetChosenCardsHandIndices())
        if (MilitaryCard* card = hands ? hands->GetMilitaryCardOnIndex(index) : nullptr; card && card->GetMilitary())
            event->bonusCardIDs.push_back(card->GetMilitary()->GetIdentifier());
}

} // namespace VURN
