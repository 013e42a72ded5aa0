/*
 * Lays out the tokens of a bank in three sections and places the corruption marker at one of them.
 * The constructor makes the marker's label and icon once as children; RecountPositions then works
 * out every place afresh from the current tokens and size. All measures are fractions of the
 * bank's width or height, so it has to run again after either the tokens or the size change.
 */
#include "BraskResourceManager.h"
#include "VURNTokenBankMarks.h"
#include "VURNTokenBanks.h"

namespace VURN {

namespace {

Brask::Texture* BlueTokenPicture() {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    return resources ? resources->GetTexture("GameScene/TokenBlue.png", true) : nullptr;
}

} // namespace

TokenBanks::BlueTokenBank::BlueTokenBank() : QOR::TokenBank(BlueTokenPicture()) {
    label = TokenBankMarks::MakeLabel();
    icon = TokenBankMarks::MakeIcon("GameScene/corruption.png");
    Add(Brask::Ptr<QOR::Component>(label.get()));
    Add(Brask::Ptr<QOR::Component>(icon.get()));
}

TokenBanks::BlueTokenBank::~BlueTokenBank() {
    icon = nullptr;
    label = nullptr;
}

void TokenBanks::BlueTokenBank::RecountPositions() {
    const float w = GetWidth(), h = GetHeight();
    const float top = -0.21f * h, bottom = 0.19f * h, middle = (top + bottom) / 2;
    const float section = 0.244f * w;
    const float step = section + 0.014f * w;
    const float size = 0.7f * h;
    // Three columns leave four equal gaps: for w = 1000 and h = 100 a section is 244, a token 70
    // and a gap 8.5.
    const float gap = (section - 3 * size) / 4;
    const float column = size + gap;
    // Places of a section of five: one in the middle, then two columns of two.
    static const int kColumn[5] = {0, 1, 1, 2, 2};
    const float rowOf[5] = {middle, top, bottom, top, bottom};
    for (size_t i = 0; i < tokens.size(); ++i) {
        QOR::Token& token = *tokens[i];
        token.SetPivot(0, 0);
        token.SetSize(size, size);
        if (i < 10) {
            // Token 7 is place 2 of section 1: second column, bottom row.
            const size_t q = i / 5, j = i - 5 * q;
            token.SetPosition(float(q) * step + gap + float(kColumn[j]) * column, rowOf[j]);
        } else {
            // From the eleventh token on, columns fill top then bottom. The division is done in
            // whole numbers, so tokens 10 and 11 share column 0 and 12 starts column 1.
            token.SetPosition(2 * step + gap + column * float((i - 10) / 2), i % 2 == 0 ? top : bottom);
        }
    }
    TokenBankMarks::DropLastToBottom(tokens, top, bottom);
    if (!corruptionVisible)
        return;
    const int value = GetCorruption(GetTokenCount());
    // The first section without tokens: 6 in the first, 4 the second, 2 the third.
    const int sectionIndex = value == 6 ? 0 : value == 4 ? 1 : 2;
    TokenBankMarks::PlaceMarker(*label, *icon, value, step * float(sectionIndex), section, w, h);
}

} // namespace VURN
