/*
 * Lays out a report on one conflict: the constructor places the card first and derives everything
 * else from its right and top edges. The two avatars then fix where the conflict icon goes, and
 * the content bounds tell derived dialogs where free room begins. The helpers add their pieces as
 * children of the dialog and may be called in any order afterwards. Texts pass through a colour
 * filter, because player colours meant for dark ground read badly on this light one.
 */
#include "VURNBaseAggressionOrWarDialog.h"

#include "BraskTexture.h"
#include "QORToken.h"
#include "VURNAvatar.h"
#include "VURNBuildingImageArea.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNFontKeys.h"
#include "VURNMilitaryCard.h"
#include "VURNPactSwitch.h"
#include "VURNPlayer.h"
#include "s3eDebug.h"

#include <cstring>

namespace VURN {

const char* const BaseAggressionOrWarDialog::CLASS_NAME = "BaseAggressionOrWarDialog";

namespace {

// The card stands inside the frame: placed 100 past the dialog's left
// edge it covered the frame there. The dialog is as much wider, so that
// the avatars and what is taken keep their room.
constexpr float kCardX = 60;
constexpr float kBaseAggressionOrWarDialogWidth = 1400 + 160;
constexpr float kBaseAggressionOrWarDialogHeight = 880;
constexpr float kCardY = 80;
constexpr float kCardHeight = 720;
constexpr float kMargin = 80;
constexpr float kIconHeight = 200;
constexpr float kInfoHeight = 100;

} // namespace

const char* SeatColourName(const Player* player) {
    if (!player)
        return nullptr;
    switch (player->GetPlayerColor()) {
    case Brask::COLOR_RED: return "red";
    case Brask::COLOR_BLUE: return "blue";
    case Brask::COLOR_GREEN: return "green";
    case Brask::COLOR_YELLOW: return "yellow";
    default: return nullptr;
    }
}

// Copies the text piece by piece: up to and including an opening quote unchanged, then the value
// after Player::DarkenPlayerColors. In "<font color='X'>" only X is handed over, so a colour word
// in a sentence or a player's name is not touched.
void DarkenColourAttributes(Brask::String& text) {
    std::string in(text.c_str());
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        size_t at = std::string::npos;
        size_t nameLength = 0;
        for (const char* name : {"color='", "c='"}) {
            const size_t found = in.find(name, i);
            // The attribute name must start a word ("c=" not inside "src=").
            if (found != std::string::npos && (found == 0 || in[found - 1] == ' ') && found < at) {
                // Of the two spellings the one that starts earlier wins, so attributes are handled
                // in text order.
                at = found;
                nameLength = std::strlen(name);
            }
        }
        if (at == std::string::npos) {
            out.append(in, i, std::string::npos);
            break;
        }
        const size_t valueStart = at + nameLength;
        const size_t valueEnd = in.find('\'', valueStart);
        out.append(in, i, valueStart - i);
        // Without a closing quote the value has no end; the rest is copied unchanged.
        if (valueEnd == std::string::npos) {
            out.append(in, valueStart, std::string::npos);
            break;
        }
        Brask::String value(in.substr(valueStart, valueEnd - valueStart).c_str());
        Player::DarkenPlayerColors(value);
        out.append(value.c_str());
        // Resumes on the closing quote, not after it, so that the next piece copies it.
        i = valueEnd;
    }
    text = Brask::String(out.c_str());
}

BaseAggressionOrWarDialog::BaseAggressionOrWarDialog(Military* card, Player* attacker, Player* defender,
                                                     const Brask::String& title)
    : BasicInfoDialog(title, kBaseAggressionOrWarDialogWidth, kBaseAggressionOrWarDialogHeight) {
    // Must come first: the card image read below exists only after this call, and without one the
    // content starts at the margin.
    PlaceMilitaryCard(card, kCardX, kCardY, kCardHeight);
    const float cardRight = GetCardImage() ? GetCardImage()->GetRight() : 0;
    const float cardTop = GetCardImage() ? GetCardImage()->GetTop() : kCardY;
    contentLeft = cardRight + kMargin;
    contentRight = GetWidth() - kMargin;
    const float span = contentRight - contentLeft;
    const float row = cardTop + 100 + 20;
    // The avatars stand at one sixth and five sixths of the span: from 80 to 1480 that is about
    // 313 and 1247, which leaves the middle, 780, for the conflict icon.
    attackerAvatar = MakePactAvatar(attacker, false);
    Add(attackerAvatar, contentLeft + span / 6, row);
    defenderAvatar = MakePactAvatar(defender, false);
    Add(defenderAvatar, contentLeft + 5 * span / 6, row);
    contentTop = defenderAvatar->GetBottom() + 20;
}

BaseAggressionOrWarDialog::~BaseAggressionOrWarDialog() = default;

// Compares addresses, not letters: pass the CLASS_NAME constant itself, since an equal text stored
// elsewhere does not match here.
bool BaseAggressionOrWarDialog::Is(const char* className) const {
    return className == CLASS_NAME || BasicInfoDialog::Is(className);
}

QOR::Area* BaseAggressionOrWarDialog::PlaceConflictIcon(const char* prefix, Player* player) {
    if (!prefix)
        return nullptr;
    const char* colour = SeatColourName(player);
    // Only a given player without a usable colour is refused; a null player is valid and means the
    // picture without a colour word.
    if (player && !colour) {
        IwTrace(GAME, ("Conflict icon '%s': seat of no known colour, nothing shown", prefix));
        return nullptr;
    }
    Brask::String name(prefix);
    if (colour)
        name.Append(colour);
    name.Append(".png");
    Brask::Ptr<QOR::Area> icon(new QOR::Area(name.c_str(), QOR::Area::BgImage));
    icon->SetPivot(0.5f, 0.5f);
    const Brask::Texture* texture = icon->GetTexture();
    const float h = texture ? float(texture->getVirtualHeight()) : 0;
    // Keeps the picture's proportions at height 200: 300 x 400 becomes 150 x 200. Without a
    // texture or a height it falls back to a 200 x 200 square and avoids dividing by zero.
    const float w = h > 0 ? float(texture->getVirtualWidth()) * kIconHeight / h : kIconHeight;
    icon->SetSize(w, kIconHeight);
    Add(icon, (attackerAvatar->GetX() + defenderAvatar->GetX()) / 2, attackerAvatar->GetY());
    return icon.get();
}

void BaseAggressionOrWarDialog::PlaceBuildingImage(Civil* civil, Player* owner, float x, float y, bool small,
                                                   bool crossed) {
    if (!civil)
        return;
    Brask::Ptr<CivilCard> card(new CivilCard(Brask::Ptr<Civil>(civil)));
    card->SetOwner(owner);
    card->PutYellowToken(Brask::Ptr<QOR::Token>(new QOR::Token()));
    // The dialog keeps the card made here; otherwise the local pointer would be its last holder
    // and it would end with this call.
    stripCards.push_back(Brask::Ptr<MyCard>(card.get()));
    PlaceBuildingImage(card.get(), x, y, small, crossed);
}

void BaseAggressionOrWarDialog::PlaceBuildingImage(CivilCard* card, float x, float y, bool small, bool crossed) {
    if (!card)
        return;
    Brask::Ptr<BuildingImageArea> picture(new BuildingImageArea());
    picture->UpdateImagesByCard(card);
    picture->SetPivot(0.5f, 0.5f);
    if (small)
        picture->SetScaleXY(0.7f, 0.7f);
    Add(picture, x, y);
    if (!crossed)
        return;
    Brask::Ptr<QOR::Area> cross(new QOR::Area("common/cross.png", QOR::Area::BgImage));
    cross->SetPivot(0.5f, 0.5f);
    // The cross is a child of the picture, so its place is given in the picture's own measures:
    // the middle, at three quarters of its size.
    cross->SetSize(0.75f * picture->GetWidth(), 0.75f * picture->GetHeight());
    picture->Add(cross, picture->GetWidth() / 2, picture->GetHeight() / 2);
}

QOR::BMLabel* BaseAggressionOrWarDialog::AddInfoText(float y, const Brask::String& text, bool toBottom) {
    const float left = GetCardImage() ? GetCardImage()->GetRight() + kMargin : kMargin;
    // With y = 500 in a dialog 880 high, toBottom gives 880 - 500 - 80 = 300.
    const float height = toBottom ? GetHeight() - y - kMargin : kInfoHeight;
    const float width = GetWidth() - kMargin - left;
    Brask::String shown(text);
    // Works on a copy, so the caller's text keeps its colours.
    DarkenColourAttributes(shown);
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel(FontKeys::kTitle, left, y, width, height, "", true));
    label->SetText(shown, Brask::TEXT_MODE_RICH);
    label->SetFontSize2Scale(40);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetTextAutoresizing(true);
    label->SetColor(86, 70, 58, 255);
    Add(label);
    return label.get();
}

} // namespace VURN
