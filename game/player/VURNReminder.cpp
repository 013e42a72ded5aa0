/*
 * Turns a pending decision into a button picture and shows the button's state through its alpha.
 * The constructor sets a square image button, then dress overrides size, texture or background
 * according to the action's kind. Kinds with a fixed look come from a table; the others read the
 * action's card or players, and wars and pacts go on to helpers that add child pictures. The
 * action pointer is kept without ownership, so it must outlive any use made of it through the
 * reminder.
 */
#include "VURNReminder.h"

#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNUnresolvedAction.h"

namespace VURN {

const char* const Reminder::CLASS_NAME = "Reminder";

namespace {

// The height in every look, and the width until a look sets another.
constexpr float kSide = 128;

// A null player gives an empty string, so the file name built from it simply has no colour part.
Brask::String colourName(const Player* player) {
    return player ? player->GetPlayerColorAsString() : Brask::String();
}

Brask::String joined(const char* prefix, const Brask::String& middle, const char* suffix) {
    Brask::String text(prefix);
    text.Append(middle);
    text.Append(suffix);
    return text;
}

// A kind's picture and width when the kind has a fixed one.
struct Look {
    UnresolvedAction::Type kind;
    const char* picture;
    float width;
};

const Look kFixedLooks[] = {
    {UnresolvedAction::PopulationLoss, "Remainders/pop_loss.png", 108},
    {UnresolvedAction::Shortage, "Remainders/blue_shortage.png", 89},
    {UnresolvedAction::WonderBlueShortage, "Remainders/blue_shortage.png", 89},
    {UnresolvedAction::EndOfGame, "Remainders/game_over.png", 92},
    {UnresolvedAction::TairwenEffect, "avatars/common/TAIRWEN.png", 128},
    {UnresolvedAction::SuezDecision, "Remainders/colonization.png", 146},
    {UnresolvedAction::AutonomousTerritory, "Remainders/colonization.png", 146},
    {UnresolvedAction::AutonomousTerritorySuez, "Remainders/colonization.png", 146},
    {UnresolvedAction::UnitedNationsDecision, "Remainders/event.png", 95},
    {UnresolvedAction::ZorrickOption, "avatars/common/ULVEN_ZORRICK.png", 128},
    {UnresolvedAction::OlympicGames, "GameScene/olympic_games_token.png", 128},
};

// The corner icon of a war by its card: picture, width and height as
// shares of the reminder's width, and how far up its top edge sits, as a
// share of its own height.
struct WarIcon {
    // Compared with the action's military identifier, so it must match the card's spelling
    // exactly.
    const char* card;
    const char* picture;
    float widthShare;
    float aspect; // height / width
    float rise;
};

const WarIcon kWarIcons[] = {
    {"WAR_OVER_TERRITORY", "GameScene/token_yellow_detail.png", 0.45f, 1.0f, 1.0f},
    {"WAR_OVER_TECHNOLOGY", "Cards/img/science_small.png", 0.5f, 126.0f / 86.0f, 0.944f},
    {"WAR_OVER_CULTURE", "Cards/img/culture.png", 0.5f, 110.0f / 95.0f, 1.0f},
    {"WAR_HYBRID", "GameScene/smile_bad.png", 0.45f, 1.0f, 1.0f},
};

} // namespace

Reminder::Reminder(UnresolvedAction* unresolved, Player* owner) : action(unresolved) {
    // Size and background are set before dress, because dress replaces them for some kinds; the
    // other way round would undo its choices.
    SetSize(kSide, kSide);
    SetBgType(QOR::Area::BgImage);
    dress(owner);
}

Reminder::~Reminder() = default;

bool Reminder::Is(const char* className) const { return className == CLASS_NAME || Button::Is(className); }

void Reminder::dress(Player* owner) {
    if (!action)
        return;
    const UnresolvedAction::Type kind = action->GetType();
    // The table is searched first and a hit returns, so a kind listed there never reaches the
    // switch below.
    for (const Look& look : kFixedLooks) {
        if (look.kind == kind) {
            SetTexture(look.picture);
            SetSize(look.width, kSide);
            return;
        }
    }
    switch (kind) {
    case UnresolvedAction::MilitaryCardDecision:
    case UnresolvedAction::PopulationGain: {
        const Military* card = action->GetMilitary();
        // With no card, or a card of another type, no texture is set and the square size stays.
        if (card && card->GetType() == Military::MCT_EVENT) {
            SetTexture("Remainders/event.png");
            SetSize(95, kSide);
        } else if (card && card->GetType() == Military::MCT_COLONY) {
            SetTexture("Remainders/colonization.png");
            SetSize(146, kSide);
        }
        break;
    }
    case UnresolvedAction::Aggression:
    case UnresolvedAction::AggressionLoot: {
        // The defender is the reminder's own background and the attacker a child of the same size
        // laid over it, so the two files together form one picture.
        SetTexture(joined("Remainders/aggression/defender_", colourName(action->GetTargetPlayer()), ".png").c_str());
        const Brask::String attacker = joined("Remainders/aggression/attacker_", colourName(action->GetInitiatior()), ".png");
        Brask::Ptr<QOR::Area> picture(new QOR::Area(attacker.c_str(), QOR::Area::BgImage));
        picture->SetSize(kSide, kSide);
        Add(Brask::Ptr<QOR::Component>(picture.get()), 0, 0);
        break;
    }
    case UnresolvedAction::PactProposal:
        // The pact's picture is added as a child, so the button draws no background image of its
        // own.
        SetBgType(QOR::Area::BgNone);
        addPactPicture();
        break;
    case UnresolvedAction::War: {
        // The colour of the other side of the war.
        const Player* opponent = action->GetInitiatior();
        // The initiator is the opponent unless the bar belongs to the initiator; then it is the
        // target.
        if (opponent == owner)
            opponent = action->GetTargetPlayer();
        SetTexture(joined("Remainders/war/war_", colourName(opponent), ".png").c_str());
        SetSize(112, kSide);
        // Must follow SetSize, since the icon is measured from the reminder's current width and
        // height.
        addWarIcon();
        break;
    }
    default:
        break;
    }
}

void Reminder::addWarIcon() {
    const Brask::String identifier = action->GetMilitaryIdentifier();
    const float w = GetWidth();
    const float h = GetHeight();
    for (const WarIcon& icon : kWarIcons) {
        if (identifier != icon.card)
            continue;
        const float g = icon.widthShare * w;
        const float k = g * icon.aspect;
        Brask::Ptr<QOR::Area> picture(new QOR::Area(icon.picture, QOR::Area::BgImage));
        picture->SetSize(g, k);
        // Aligned to the right edge. For WAR_OVER_TECHNOLOGY on a 112 by 128 reminder, g is 56 and
        // k about 82, which puts the icon at x 56 and y about 50.6.
        Add(Brask::Ptr<QOR::Component>(picture.get()), w - g, h - icon.rise * k);
        return;
    }
}

void Reminder::addPactPicture() {
    // A card of the pact dressed in the parties' colours gives the picture; the card itself is not kept.
    Brask::Ptr<MilitaryCard> card(new MilitaryCard(action->GetMilitary()));
    Player* sideB = action->GetTargetPlayer();
    // Side B is whichever party is not side A: the target, or the initiator when the target itself
    // is side A.
    if (sideB == action->GetPactSideA())
        sideB = action->GetInitiatior();
    card->SetPactProperties(action->GetInitiatior(), action->GetPactSideA(), sideB);
    Brask::Ptr<QOR::Area> picture = card->CreatePactRemainder();
    if (!picture)
        return;
    Brask::Ptr<QOR::Area> question(new QOR::Area("Remainders/pact/question_mark.png", QOR::Area::BgImage));
    question->SetSize(picture->GetWidth(), picture->GetHeight());
    // The question mark takes the picture's unscaled size and becomes its child, so it covers the
    // picture exactly before the scale to 128 is set.
    picture->Add(Brask::Ptr<QOR::Component>(question.get()), 0, 0);
    picture->SetScaleByMaxSize(kSide, kSide);
    Add(Brask::Ptr<QOR::Component>(picture.get()));
}

void Reminder::SetNormal() {
    Button::SetNormal();
    SetAlpha(255);
}

void Reminder::SetPushed() {
    Button::SetPushed();
    // 153 of 255 is 60 percent opacity.
    SetAlpha(153);
}

void Reminder::SetDisabled() {
    Button::SetDisabled();
    SetAlpha(76);
}

// The second argument of SetVisualState clears the state when true, hence the negation.
void Reminder::SetPulsing(bool on) { SetVisualState(QOR::Component::Pulsing, !on); }

} // namespace VURN
