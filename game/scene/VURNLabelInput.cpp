/*
 * Builds a framework input box on top of a frame of three pictures and keeps the two in step. The
 * constructor makes the frame before it calls SetSize, which lays out the pieces, so the final
 * size has to be set after the pieces were added.
 */
#include "VURNLabelInput.h"

#include "BraskGestureEvent.h"
#include "VURNFontKeys.h"

namespace VURN {

const char* const LabelInput::CLASS_NAME = "LabelInput";

namespace {

const char* const kPieces[] = {"left", "center", "right"};

} // namespace

LabelInput::LabelInput(const Brask::String& hint, float x, float y, float width, float height)
    : QOR::UIInputBox(hint.c_str(), FIT_SHRINK_IF_OVERFLOW, FontKeys::kTitle) {
    SetPadding(5, 30, 5, 30);
    SetPosition(x, y);
    frame = new QOR::MultiArea();
    for (const char* piece : kPieces) {
        // Gives "common/inputLabel_left.png" for the first piece; the same short name is the key
        // by which SetSize finds the piece again.
        const Brask::String image = Brask::String(kFrameStem) + "_" + piece + ".png";
        Brask::Ptr<QOR::Area> area(QOR::Area::CreateImage(image.c_str()));
        area->SetBgType(QOR::Area::BgImage);
        area->SetName(piece);
        frame->AddArea(area.get(), Brask::String(piece));
    }
    Add(frame, 0, 0);
    // Index 0 puts the frame before the box's other children, so that it is drawn behind the text.
    MoveChildToIndex(frame.get(), 0);
    SetTextColor(CIwColour(51, 29, 11, 255));
    if (QOR::BMLabel* hintLabel = GetHintLabel()) {
        // Lighter than typed text, yet readable on the frame's cream
        // (237, 222, 191) at 5.3 : 1.
        hintLabel->SetColor(100, 86, 72, 255);
        hintLabel->SetFontSize2Scale(40);
    }
    if (QOR::BMLabel* textLabel = GetTextLabel()) {
        textLabel->SetFontSize2Scale(45);
        textLabel->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    }
    SetSize(width, height);
    SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
}

LabelInput::~LabelInput() = default;

bool LabelInput::Is(const char* className) const {
    return className == CLASS_NAME || QOR::UIInputBox::Is(className);
}

void LabelInput::SetSize(float width, float height) {
    // At height 60 a width of 100 becomes 130, which leaves the centre piece 10 wide between two
    // ends of 60.
    if (2 * height > width)
        width = 2 * height + 10;
    QOR::UIInputBox::SetSize(width, height);
    // Without a frame only the input box itself is resized.
    if (!frame)
        return;
    frame->SetSize(width, height);
    // Each row is x and width; the third number is not read. For 300 x 60 the left end covers 0 to
    // 60, the centre 60 to 240 and the right end 240 to 300.
    const float places[3][3] = {{0, height, 0}, {height, width - 2 * height, 0}, {width - height, height, 0}};
    for (int i = 0; i < 3; ++i)
        if (Brask::Ptr<QOR::Area> piece = frame->GetArea(kPieces[i])) {
            piece->SetPosition(places[i][0], 0);
            piece->SetSize(places[i][1], height);
        }
}

} // namespace VURN
