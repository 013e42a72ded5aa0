/*
 * Builds a 1400 by 880 text dialog whose caption and body follow one flag, digital or board game
 * rules, and keeps by value the point that GetClosedPosition later hands back.
 */
#include "VURNColonisationHelpDialog.h"

#include "VURNRulesText.h"

namespace VURN {

const char* const ColonisationHelpDialog::CLASS_NAME = "ColonisationHelpDialog";

ColonisationHelpDialog::ColonisationHelpDialog(bool digitalRules, CIwFVec2 closed)
    : BasicInfoDialog(GameText(digitalRules ? "rules-colonization-digital-caption"
                                            : "rules-colonization-boardgame-caption"),
                      1400, 880),
      closedPosition(closed) {
    fixedScale = true;
    SetClosedWithEsc(true);
    SetDrawLayer(7);
    SetAnimLayer(7);
    // One below the dialog's own layer 7, so the two numbers have to move together.
    darkeningLayer = 6;
    Brask::String text;
    if (digitalRules) {
        text = GameText("rules-colonization-digital-text0");
        // The break goes in front of each further part, so the three texts are parted by blank
        // lines and none trails at the end.
        for (const char* key : {"rules-colonization-digital-text1", "rules-colonization-digital-text2"}) {
            text.Append("\n\n");
            text.Append(GameText(key));
        }
    } else {
        text = GameText("rules-colonization-boardgame-text0");
    }
    PutTextLabel(text);
}

ColonisationHelpDialog::~ColonisationHelpDialog() = default;

bool ColonisationHelpDialog::Is(const char* className) const {
    return className == CLASS_NAME || BasicInfoDialog::Is(className);
}

} // namespace VURN
