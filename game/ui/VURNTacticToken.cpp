/*
 * Shows a token picture chosen by a player's colour and keeps a soft link to that player.
 * SetPlayer sets both, going through SetColor for the picture.
 */
#include "VURNTacticToken.h"

#include "VURNPlayer.h"

namespace VURN {

static const char* const kTacticTokenClassName = "TacticToken";

TacticToken::TacticToken() : QOR::Area(QOR::Area::BgImage) {
    SetSize(160, 336);
    SetTouchExtension(20, 20, 20, 20);
}

TacticToken::~TacticToken() = default;

const char* TacticToken::ClassName() { return kTacticTokenClassName; }
const char* TacticToken::GetQORClassName() const { return kTacticTokenClassName; }

bool TacticToken::Is(const char* className) const {
    // Compares addresses first, so pass the pointer that ClassName() returns.
    return className == kTacticTokenClassName || QOR::Area::Is(className);
}

void TacticToken::SetColor(Brask::Color colour) {
    const Brask::String path = "GameScene/tactic_token_" + Brask::Utils::GetColorAsString(colour) + ".png";
    SetTexture(path.c_str());
}

void TacticToken::SetPlayer(Player* value) {
    if (!value)
        return;
    // The colour is read once here; a later change needs another SetPlayer or SetColor call.
    SetColor(value->GetPlayerColor());
    player = value;
}

} // namespace VURN
