/*
 * Lays the yellow tokens out in sections of four and places a label and a sack icon that mark the
 * consumption. Switching the zoomed mode recounts the positions, because token size, rows and
 * margin depend on it.
 */
#include "VURNTokenBankMarks.h"
#include "VURNTokenBanks.h"

namespace VURN {

TokenBanks::YellowTokenBank::YellowTokenBank() : QOR::TokenBank(GetYellowTokenTexture(false)) {
    label = TokenBankMarks::MakeLabel();
    sack = TokenBankMarks::MakeIcon("gameScene/sack_yellow_bank.png");
    Add(Brask::Ptr<QOR::Component>(label.get()));
    Add(Brask::Ptr<QOR::Component>(sack.get()));
}

TokenBanks::YellowTokenBank::~YellowTokenBank() {
    sack = nullptr;
    label = nullptr;
}

void TokenBanks::YellowTokenBank::SetZoomedMode(bool value) {
    zoomed = value;
    RecountPositions();
}

void TokenBanks::YellowTokenBank::RecountPositions() {
    const float w = GetWidth(), h = GetHeight();
    const float size = h * (zoomed ? 0.66f : 1.133f);
    const float top = h * (zoomed ? -0.21f : -0.627f);
    const float bottom = h * (zoomed ? 0.29f : -0.04f);
    const float margin = zoomed ? 0.02f : -0.01f;
    const float section = 0.192f * w;
    // Five sections and four equal gaps fill the width: at w = 1000 a section is 192 and the step
    // 202, so the fifth ends at 4 * 202 + 192 = 1000.
    const float step = section + (w - 5 * section) / 4;
    // Four to a section: left top, left bottom, right top, right bottom.
    for (size_t i = 0; i < tokens.size(); ++i) {
        QOR::Token& token = *tokens[i];
        token.SetPivot(0, 0);
        token.SetSize(size, size);
        // Token 6 falls in section 1 (counted from 0), right column, top row.
        const float x = step * float(i / 4) + ((i & 2) == 0 ? margin * w : section - margin * w - size);
        token.SetPosition(x, (i & 1) == 0 ? top : bottom);
    }
    TokenBankMarks::DropLastToBottom(tokens, top, bottom);
    if (!consumptionVisible)
        return;
    const int count = GetTokenCount();
    // Rounded up: 5 tokens use 2 sections.
    const int sectionsInUse = (count + 3) / 4;
    TokenBankMarks::PlaceMarker(*label, *sack, GetConsumption(count), w / 5 * float(sectionsInUse), section, w, h);
}

} // namespace VURN
