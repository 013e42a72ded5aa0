/*
 * Draws a stretchable label background from two end pieces and a middle, with an ornament
 * overhanging each end. Init creates the pieces and finishes by calling SetSize, which does the
 * real layout, so a later resize only moves and scales the existing pieces.
 */
#include "VURNFancyArea.h"

#include <algorithm>
#include <numbers>

namespace VURN {

namespace {

constexpr float kOrnamentWidth = 90, kOrnamentHeight = 70, kOrnamentOut = 20;

Brask::Ptr<QOR::Area> Piece(const char* image, float width, float height) {
    Brask::Ptr<QOR::Area> piece(QOR::Area::CreateImage(image));
    piece->SetBgType(QOR::Area::BgImage);
    piece->SetSize(width, height);
    return piece;
}

} // namespace

FancyArea::FancyArea() : FancyArea(400, kDesignHeight) {}

FancyArea::FancyArea(float width, float height) : QOR::Area(QOR::Area::BgNone) { FancyArea::Init(width, height); }

FancyArea::~FancyArea() = default;

void FancyArea::Init(float width, float height) {
    // Makes Init repeatable: the old pieces leave the parent first, and the ornaments go with the
    // ends they are attached to.
    for (QOR::Area* old : {leftEnd.get(), middle.get(), rightEnd.get()})
        if (old)
            old->RemoveFromParent();
    leftEnd = Piece("common/fancy_label_left.png", kEndWidth, kDesignHeight);
    Add(leftEnd, 0, 0);
    leftOrnament = Piece("common/labelLeft.png", kOrnamentWidth, kOrnamentHeight);
    leftOrnament->SetPivot(0.5f, 0.5f);
    leftEnd->Add(leftOrnament, -kOrnamentOut, kDesignHeight / 2);
    middle = Piece("common/fancy_label_middle.png", std::max(0.0f, width - 2 * kEndWidth), kDesignHeight);
    Add(middle, kEndWidth, 0);
    rightEnd = Piece("common/fancy_label_right.png", kEndWidth, kDesignHeight);
    Add(rightEnd, 0, 0);
    rightOrnament = Piece("common/labelLeft.png", kOrnamentWidth, kOrnamentHeight);
    rightOrnament->SetPivot(0.5f, 0.5f);
    // Half a turn lets the left ornament's image serve the right end too.
    rightOrnament->SetAngle(std::numbers::pi_v<float>);
    rightEnd->Add(rightOrnament, kEndWidth + kOrnamentOut, kDesignHeight / 2);
    SetSize(width, height);
}

void FancyArea::SetSize(float width, float height) {
    // Init sets leftEnd before it calls SetSize, so this detour can't recurse further.
    if (!leftEnd) {
        Init(width, height);
        return;
    }
    // The ends scale with the height: at half the design height k is 0.5 and each end is half as
    // wide.
    const float k = height / kDesignHeight;
    const float end = kEndWidth * k, pieceHeight = kDesignHeight * k;
    // At least both ends must fit, which keeps the middle's width from going negative.
    width = std::max(width, 2 * end);
    QOR::Area::SetSize(width, height);
    leftEnd->SetSize(end, pieceHeight);
    leftEnd->SetPosition(0, 0);
    leftOrnament->SetPosition(-kOrnamentOut, pieceHeight / 2);
    leftOrnament->SetScaleXY(k, k);
    middle->SetSize(width - 2 * end, pieceHeight);
    middle->SetPosition(end, middle->GetY());
    rightEnd->SetSize(end, pieceHeight);
    rightEnd->SetPosition(end + middle->GetWidth(), 0);
    rightOrnament->SetPosition(end + kOrnamentOut, pieceHeight / 2);
    rightOrnament->SetScaleXY(k, k);
}

} // namespace VURN
