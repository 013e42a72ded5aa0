#pragma once
// Small decorations built from pictures: numbers drawn with digit images,
// rows of action balls, tokens or faces, the tokens of a wonder's stages and
// of the painting-collection wonder. Static operations only; no state.
#include "QORArea.h"

#include <string>

namespace VURN {

class AreaDecorator {
public:
    // Token kinds of an action row.
    enum TokenType : int32_t {
        TT_MILITARY_ACTIONS = 0,
        TT_CIVIL_ACTIONS = 1,
        TT_BLUE_TOKENS = 2,
        TT_YELLOW_TOKENS = 3,
        TT_HAPPY_FACES = 4, // a negative count shows unhappy faces, without a minus
        TT_FACES = 5,
        TT_VERY_HAPPY_FACES = 6,
        TT_DISCONTENT_FACES = 7,
        TT_BAD_FACES = 8,
        TT_YELLOW_BANK_TOKENS = 9,
        TT_YELLOW_TINTED = 10,
        TT_YELLOW_DETAIL_TINTED = 11,
    };

    // Adds the number's digit pictures ("%s%d%s.png": prefix, digit, and
    // "_minus" for a negative number) to the target, the first digit
    // centred on (x, y) for one digit and the whole number centred
    // otherwise; a minus (negative) or, with `plus`, a plus (positive) sign
    // left of the first digit. With `detail`, a non-negative number under
    // "Cards/img/big_" is drawn with the "Cards/img/cost_" digits. Every
    // digit of the magnitude is drawn, however many.
    static void SetNumber(int number, QOR::Area* target, float x, float y, const char* prefix, float scale,
                          bool detail, bool plus);
    // The height every digit of the prefix is drawn at before scaling.
    static float GetHeightByFileType(const char* prefix);

    // A row of |count| tokens of the kind, `scale` times 105 units each,
    // `step` times 105 apart; optionally rotated, and with the count as a
    // number at its left.
    static Brask::Ptr<QOR::Area> MakeActionsArea(int count, TokenType kind, bool detail, bool number, float scale,
                                                 float rotation, float step);
    // `slots` places of `size`, the first `tokens` holding a painting token.
    static Brask::Ptr<QOR::Area> MakeLouvreTokensArea(int slots, int tokens, float size);
    // One square stage token per stage, full for the first `built`.
    static Brask::Ptr<QOR::Area> MakeWonderPhasesArea(int stages, int built, float size);

    // The name cut at its first dot; the whole name when it has none.
    static std::string CropFileName(std::string name);
    // The newest event log ("<name>.events", by modification time above 0)
    // among the plain file names listed in the folder (a path ending in a
    // separator); empty when there is none or the folder cannot be listed.
    static std::string GetLastSaveFile(const char* folder);
    // The same without the multiplayer and tutorial autosaves.
    static std::string GetLastSaveFileNotMultipalyer(const char* folder);
};

} // namespace VURN
