/*
 * Draws the button through a three-patch child and leaves the button's own area without a
 * background. The base constructor has already made the label; Init adds the frame, and SetSize
 * then hangs the label into it. The state setters put their pictures on the frame instead of the
 * button, so they show something only once the frame exists and the image names are set.
 */
#include "VURNButtonRound.h"

#include "VURNFontKeys.h"

namespace VURN {

namespace {

struct StyleRow {
    const char* normal;
    const char* pushed;
    const char* disabled;
    CIwColour text;
};

// Indexed by the Style value, so the order must follow the enum. A new style needs a row here and
// a higher bound in FindStyle, which gives null for anything outside.
const StyleRow kStyles[] = {
    {"common/frames/normal_but.png", "common/frames/normal_but_pressed.png", "common/frames/normal_but_dis.png",
     CIwColour(236, 221, 192, 255)},
    {"common/frames/button_sub_normal.png", "common/frames/button_sub_normal.png",
     "common/frames/button_sub_normal.png", CIwColour(51, 29, 11, 255)},
    {"common/frames/button_sub_normal.png", "common/frames/button_sub_normal.png",
     "common/frames/button_sub_normal.png", CIwColour(51, 29, 11, 255)},
};

const StyleRow* FindStyle(int style) { return style >= 0 && style <= 2 ? &kStyles[style] : nullptr; }

// 200 x 123 becomes 256 wide, while 300 x 123 stays. Applying it twice changes nothing more, since
// 256 is above 246, so Init and SetSize may both use it.
float RoundWidth(float width, float height) { return 2 * height > width ? 2 * height + 10 : width; }

} // namespace

ButtonRound::ButtonRound(Style s) : ButtonRound("", 300, 123, s) {}
ButtonRound::ButtonRound(float width, Style s) : ButtonRound("", width, 123, s) {}
ButtonRound::ButtonRound(const Brask::String& text, Style s) : ButtonRound(text, 300, 123, s) {}
ButtonRound::ButtonRound(const Brask::String& text, float width, Style s) : ButtonRound(text, width, 123, s) {}

ButtonRound::ButtonRound(const Brask::String& text, float width, float height, Style s) : style(s) {
    Init(text.c_str(), width, height);
}

ButtonRound::~ButtonRound() = default;

void ButtonRound::Init(const char* text, float width, float height) {
    if (const StyleRow* row = FindStyle(style))
        SetImages(row->normal, row->pushed, row->disabled);
    width = RoundWidth(width, height);
    SetBgType(QOR::Area::BgNone);
    QOR::Area::SetSize(width, height);
    if (frame)
        frame->RemoveFromParent();
    frame = new QOR::Area(QOR::Area::Bg3Patch);
    frame->QOR::Area::SetSize(width, height);
    Add(frame);
    SetSize(width, height);
    SetText(text);
    label->SetFont(FontKeys::kTitle);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    label->SetFontSize2Scale(50);
    if (const StyleRow* row = FindStyle(style))
        label->SetColor(row->text);
    label->SetTextAutoresizing(true);
    label->SetPosition(0.07f * GetWidth(), 0.065f * GetHeight());
    label->QOR::BMLabel::SetSize(0.86f * GetWidth(), 0.75f * GetHeight());
    // Comes last because the new frame has no picture until a state is shown.
    SetNormal();
}

void ButtonRound::SetSize(float width, float height) {
    width = RoundWidth(width, height);
    // Skips Button::SetSize, which would stretch the label over the whole button. At 300 x 123 the
    // label gets 258 x 92.25, starting at 21 from the left.
    QOR::Area::SetSize(width, height);
    if (frame) {
        frame->SetSize(width, height);
        frame->SetPosition(0, 0);
    }
    if (!label)
        return;
    label->SetPosition(0.07f * width, 0.065f * height);
    label->QOR::BMLabel::SetSize(0.86f * width, 0.75f * height);
    if (frame)
        frame->Add(label);
}

// Replaces the base's EnterState for the three overridden states; like it, it cancels a pending
// return.
void ButtonRound::ShowState(State value, const Brask::String& image) {
    UndoPushedAuto(); // as the plain button: no state keeps the shift and grey
    state = value;
    if (frame)
        frame->SetTexture(image.c_str());
    timerActive = false;
}

void ButtonRound::SetNormal() { ShowState(Normal, normalImage); }
void ButtonRound::SetPushed() { ShowState(Pushed, pushedImage); }
void ButtonRound::SetDisabled() { ShowState(Disabled, disabledImage); }

Brask::Ptr<QOR::Area> ButtonRound::CreateBut(const Brask::String&, float width, float height) {
    Brask::Ptr<QOR::Area> area(new QOR::Area(QOR::Area::Bg3Patch));
    area->SetSize(width, height);
    return area;
}

// Lasts until the next state change, which puts the stored state picture back.
void ButtonRound::SetImage(const char* image) {
    if (frame)
        frame->SetTexture(image);
}

} // namespace VURN
