/*
 * Holds the pieces that the pact windows have in common: scaled avatars, the pact text, the row
 * for a pact in force, and the A/B switch. The switch fixes the places of its marks and its letter
 * picture in the constructor. After that SetPlayers and UpdateColors only exchange the marks'
 * textures.
 */
#include "VURNPactSwitch.h"

#include "VURNAvatar.h"
#include "VURNConcludedPact.h"
#include "VURNLabel.h"
#include "VURNMilitaryCard.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"

namespace VURN {

namespace {

constexpr float kMarkSize = 62;
constexpr float kMarkY = 11;
constexpr float kLeftX = 9;
constexpr float kRightX = 218;

// A new mark is blue until Show gives it a player's colour.
Brask::Ptr<QOR::Area> Mark(float x) {
    Brask::Ptr<QOR::Area> mark(new QOR::Area("cards/img/military/pact_blue_switch.png", QOR::Area::BgImage));
    mark->SetSize(kMarkSize, kMarkSize);
    mark->SetPosition(x, kMarkY);
    return mark;
}

// The colour's name becomes part of the file name, so a player with "red" gets
// pact_red_switch.png.
void Show(QOR::Area* mark, Player* player) {
    if (player)
        mark->SetTexture(("cards/img/military/pact_" + player->GetPlayerColorAsString() + "_switch.png").c_str());
}

} // namespace

Brask::Ptr<Avatar> MakePactAvatar(Player* player, bool colonisationBonus) {
    Brask::Ptr<Avatar> avatar(new Avatar());
    avatar->SetFromPlayer(player, false);
    avatar->SetVisibleStrength(true);
    avatar->SetVisibleColonizationBonus(colonisationBonus);
    avatar->SetPivot(0.5f, 0.5f);
    const float height = avatar->GetHeight();
    // Scales the avatar to 200 units: a height of 400 gives 0.5. A height of zero is left
    // unscaled, which avoids a division by zero.
    if (height > 0)
        avatar->SetScaleXY(200 / height, 200 / height);
    return avatar;
}

Brask::String PactText(const Military* pact, Player* first, Player* second) {
    if (!pact)
        return Brask::String();
    const Brask::String key = "desc-play-pact-" + pact->GetIdentifier();
    // Passed as pointers to the base type, so that is the argument type GameText sees.
    const Brask::BraskPlayerI* a = first;
    const Brask::BraskPlayerI* b = second;
    return GameText(key.c_str(), a, b);
}

float AddPactInForce(QOR::Component& parent, const ConcludedPact& pact, Brask::String text, float x, float y,
                     float total, float trim) {
    Brask::Ptr<MilitaryCard> card = pact.ShowPactAsCard();
    if (!card)
        return 0;
    card->SetFacing(QOR::Card::FACE_UP);
    card->SetScaleXY(0.5f, 0.5f);
    // The sizes are halved by hand to match the scale set above. The text starts 20 right of the
    // card and ends at x + total + 20 - trim.
    const float w = card->GetWidth() * 0.5f, h = card->GetHeight() * 0.5f;
    Player::DarkenPlayerColors(text);
    Brask::Ptr<Label> line(new Label(text.c_str(), x + w + 20, y, Label::STYLE_NOTE, total - w - trim, h));
    line->SetVAlign(Brask::TextStyle::V_MIDDLE);
    parent.Add(card, x, y);
    parent.Add(line, line->GetX(), line->GetY());
    return h;
}

PactSwitch::PactSwitch(Player* a, Player* b, bool isSwapped)
    : QOR::Area(QOR::Area::BgNone), sideAPlayer(a), sideBPlayer(b), swapped(isSwapped) {
    SetSize(kWidth, kHeight);
    markA = Mark(swapped ? kRightX : kLeftX);
    markB = Mark(swapped ? kLeftX : kRightX);
    Add(markA);
    Add(markB);
    // Added after the marks so that the letters lie over them.
    Brask::Ptr<QOR::Area> letters(new QOR::Area(
        swapped ? "cards/img/military/switchBA.png" : "cards/img/military/switchAB.png", QOR::Area::BgImage));
    letters->SetSize(kWidth, kHeight);
    Add(letters, 0, 0);
    // With one player missing both marks stay blue at first; SetPlayers later colours the mark of
    // each player it is given.
    if (a && b)
        UpdateColors();
}

PactSwitch::~PactSwitch() = default;

void PactSwitch::SetPlayers(Player* a, Player* b) {
    sideAPlayer = a;
    sideBPlayer = b;
    UpdateColors();
}

void PactSwitch::UpdateColors() {
    Show(markA.get(), sideAPlayer.get());
    Show(markB.get(), sideBPlayer.get());
}

} // namespace VURN
