// The pact marks of a military card: which player holds a pact card and
// which players are its sides A and B, in the players' colours.
#include "VURNMilitaryCard.h"

#include "VURNPlayer.h"

#include <initializer_list>

namespace VURN {

namespace {

// The name becomes part of picture paths, for example "Cards/img/military/pactA_" + name + ".png",
// so it must match the names of the picture files.
Brask::String ColourName(Brask::Color colour) { return Brask::Utils::GetColorAsString(colour); }

Brask::Ptr<QOR::Area> Picture(const Brask::String& path, float w, float h) {
    Brask::Ptr<QOR::Area> area(new QOR::Area(path.c_str(), QOR::Area::BgImage));
    area->SetSize(w, h);
    return area;
}

// A square picture with further pictures of its size laid over it, in order.
Brask::Ptr<QOR::Area> Stack(const Brask::String& base, std::initializer_list<Brask::String> layers, float size) {
    // The base is the parent and each layer is added at 0, 0 in its own size, so a later layer
    // covers an earlier one wherever both are opaque.
    Brask::Ptr<QOR::Area> stack = Picture(base, size, size);
    for (const Brask::String& layer : layers)
        stack->Add(Picture(layer, size, size), 0, 0);
    return stack;
}

// A null player becomes COLOR_NONE, which the colour overload of SetPactProperties takes as "not
// known".
Brask::Color ColourOf(const Player* player) { return player ? player->GetPlayerColor() : Brask::COLOR_NONE; }

} // namespace

void MilitaryCard::SetPactProperties(Player* holder, Player* sideA, Player* sideB) {
    SetPactProperties(ColourOf(holder), ColourOf(sideA), ColourOf(sideB));
}

// The three colours are stored even when one is COLOR_NONE, because the note, the seal and the
// remainder read them too. The marks on the card are built only once all three are known.
void MilitaryCard::SetPactProperties(Brask::Color holder, Brask::Color sideA, Brask::Color sideB) {
    holderColor = holder;
    sideAColor = sideA;
    sideBColor = sideB;
    if (holder != Brask::COLOR_NONE && sideA != Brask::COLOR_NONE && sideB != Brask::COLOR_NONE)
        SetPactColors();
}

// Puts the colours back to COLOR_NONE first, so that this happens even when no overlay was ever
// built.
void MilitaryCard::RemovePactProperties() {
    holderColor = sideAColor = sideBColor = Brask::COLOR_NONE;
    if (!pactOverlay)
        return;
    pactOverlay->RemoveFromParent();
    pactOverlay = nullptr;
}

// False as long as the card has no military data, so callers need no null check of their own.
bool MilitaryCard::hasSides() const { return military && military->IsAsymmetricPact(); }

void MilitaryCard::SetPactColors() {
    const float k = layoutScale, W = GetWidth(), H = GetHeight();
    if (pactOverlay)
        pactOverlay->RemoveFromParent();
    // The marks are built anew on each call, because their colours are baked into the picture
    // paths. An empty area as large as the card carries them, so both can be taken off together.
    pactOverlay = new QOR::Area(QOR::Area::BgNone);
    pactOverlay->SetSize(W, H);

    // Sizes are layout units times layoutScale: at a scale of 0.5 a mark is 52 by 77 and sits at y
    // 192.5. Mark A starts at the left edge, and mark B ends at the right one.
    Brask::Ptr<QOR::Area> markA = Picture("Cards/img/military/pactA_" + ColourName(sideAColor) + ".png", 104 * k,
                                          154 * k);
    markA->SetPosition(0, 385 * k);
    Brask::Ptr<QOR::Area> markB = Picture("Cards/img/military/pactB_" + ColourName(sideBColor) + ".png", 104 * k,
                                          154 * k);
    markB->SetPosition(W - markB->GetWidth(), 385 * k);
    // The letters are needed only for an asymmetric pact, where it matters which player is A and
    // which is B.
    if (hasSides()) {
        // The letters lean towards the card's middle.
        struct Letter {
            QOR::Area* mark;
            const char* picture;
            float shift;
        } letters[] = {{markA.get(), "Cards/img/military/pact_A.png", -15 * k},
                       {markB.get(), "Cards/img/military/pact_B.png", 15 * k}};
        for (const Letter& l : letters) {
            Brask::Ptr<QOR::Area> letter = Picture(l.picture, 100 * k, 100 * k);
            // With the pivot in the middle, the position given to Add is the letter's centre
            // rather than its corner.
            letter->SetPivot(0.5f, 0.5f);
            l.mark->Add(letter, l.mark->GetWidth() / 2 + l.shift, l.mark->GetHeight() / 2);
        }
    }
    pactOverlay->Add(markA, markA->GetX(), markA->GetY());
    pactOverlay->Add(markB, markB->GetX(), markB->GetY());
}

// Returns null for a card without data or one that is not a pact. Side A is the last layer and so
// lies on top.
Brask::Ptr<QOR::Area> MilitaryCard::CreatePactRemainder() const {
    if (!military || !military->IsPact())
        return nullptr;
    return Stack("Remainders/pact/outline.png",
                 {"Remainders/pact/stripes_" + ColourName(holderColor) + ".png",
                  "Remainders/pact/B_" + ColourName(sideBColor) + ".png",
                  "Remainders/pact/A_" + ColourName(sideAColor) + ".png"},
                 450);
}

// Null for anything but a pact, which ShowOnePositionInGame relies on to skip the icon. The size
// of 140 equals kIconSize in the position column.
Brask::Ptr<QOR::Area> MilitaryCard::CreatePactSeal() const {
    if (!military || !military->IsPact())
        return nullptr;
    return Stack("Cards/icons/pact_bg_" + ColourName(holderColor) + ".png",
                 {"Cards/icons/pactB_" + ColourName(sideBColor) + ".png",
                  "Cards/icons/pactA_" + ColourName(sideAColor) + ".png"},
                 140);
}

namespace {

struct Rgb {
    int r, g, b;
};

// Any colour outside the four player colours, COLOR_NONE included, gives black.
Rgb PlayerRgb(Brask::Color colour) {
    switch (colour) {
    case Brask::COLOR_RED:
        return {255, 0, 0};
    case Brask::COLOR_BLUE:
        return {0, 0, 255};
    case Brask::COLOR_GREEN:
        return {0, 255, 0};
    case Brask::COLOR_YELLOW:
        return {255, 255, 0};
    default:
        return {0, 0, 0};
    }
}

} // namespace

int MilitaryCard::GetColorR(Brask::Color colour) { return PlayerRgb(colour).r; }
int MilitaryCard::GetColorG(Brask::Color colour) { return PlayerRgb(colour).g; }
int MilitaryCard::GetColorB(Brask::Color colour) { return PlayerRgb(colour).b; }

} // namespace VURN
