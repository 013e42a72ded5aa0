/*
 * Creates the banks' marker label and icon hidden, and later shows, fills and places the pair from
 * a value and the bank's measures; a second helper moves a bank's last token between two given
 * rows.
 */
#include "VURNTokenBankMarks.h"

#include "VURNPaperInk.h"

namespace VURN::TokenBankMarks {

Brask::Ptr<QOR::BMLabel> MakeLabel() {
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel("fonts/myriadNums.fnt", "", true));
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetHAlign(Brask::TextStyle::H_LEFT);
    // The marks stand on the banks' pale bands, where light figures read at
    // 1.4 : 1 (consumption) and 2.9 : 1 (corruption).
    label->SetColor(FiguresOnPaper());
    label->SetVisible(false);
    return label;
}

Brask::Ptr<QOR::Area> MakeIcon(const char* picture) {
    Brask::Ptr<QOR::Area> icon(new QOR::Area(picture, QOR::Area::BgImage));
    icon->SetVisible(false);
    return icon;
}

void PlaceMarker(QOR::BMLabel& label, QOR::Area& icon, int value, float left, float sectionWidth, float width,
                 float height) {
    label.SetVisible(value != 0);
    icon.SetVisible(value != 0);
    if (value == 0)
        return;
    // A value of 4 reads "-4".
    label.SetText(Brask::String::Format("%d", -value).c_str());
    label.SetPosition(left + 0.02f * width, 0);
    label.SetSize(width / 5 - 0.04f * width, height);
    label.SetFontSize2Scale(int(0.9f * height));
    // A picture that failed to load has no size; keep it square.
    const float ratio = icon.GetWidth() > 0 ? icon.GetHeight() / icon.GetWidth() : 1.0f;
    icon.SetPosition(left + 0.44f * sectionWidth, 0.1f * height);
    // The ratio comes from the icon's present size, so repeated calls keep it: in a bank 80 high,
    // a 50 x 25 picture becomes 64 x 32 each time.
    icon.SetSize(0.8f * height, 0.8f * height * ratio);
}

void DropLastToBottom(const std::vector<Brask::Ptr<QOR::Token>>& tokens, float top, float bottom) {
    if (tokens.empty())
        return;
    QOR::Token& last = *tokens.back();
    // Exact comparison of floats: `top` has to be the very value the token was placed with.
    if (last.GetY() == top)
        last.SetPosition(last.GetX(), bottom);
}

} // namespace VURN::TokenBankMarks
