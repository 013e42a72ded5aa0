/*
 * Lays out one finished colonisation from left to right: the territory card first, then a column
 * with the result line, the strip of what was sent and the optional extra line. The constructor
 * does all the work, and each step measures the one before it, so the card must be placed before
 * the column and the result line before the strip. The event is only read while building and is
 * not kept.
 */
#include "VURNColonisationResultDialog.h"

#include "VURNGameEventsMilitary.h"
#include "VURNGameShortcuts.h"
#include "VURNLabel.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"

namespace VURN {

const char* const ColonisationResultDialog::CLASS_NAME = "ColonisationResultDialog";

namespace {

// The card stands inside the frame: placed 100 past the dialog's left
// edge it covered the frame there. The dialog is as much wider, so that
// the line and the strip of units keep their width.
constexpr float kColonyCardX = 60, kColonyCardY = 80, kColonyCardHeight = 720;
constexpr float kColonisationResultDialogWidth = 1400 + 160;
constexpr float kColonisationResultDialogHeight = 880;

Brask::Ptr<Label> ResultLine(const Brask::String& text, float x, float y, float width) {
    return Brask::Ptr<Label>(new Label(text.c_str(), x, y, Label::STYLE_BASIC_SMALLER, width, 50));
}

} // namespace

ColonisationResultDialog::ColonisationResultDialog(EventSacrificeUnits* event, Player* winner, Military* colony,
                                                   int bid, const Brask::String& extraText)
    : BasicInfoDialog(GameText("dt_colonists_sent"), kColonisationResultDialogWidth, kColonisationResultDialogHeight) {
    PlaceMilitaryCard(colony, kColonyCardX, kColonyCardY, kColonyCardHeight);
    // Without a card image the column starts from the dialog's left edge.
    const float cardRight = GetCardImage() ? GetCardImage()->GetRight() : 0;
    const float x = cardRight + 80;
    // The column ends 80 before the dialog's right edge wherever the card ends: with cardRight
    // 560, x is 640 and the width 840, which ends at 1480 of 1560.
    const float width = kColonisationResultDialogWidth - 160 - cardRight;
    Brask::String info = GameText("dt_colonization_result_info", Named(winner), bid);
    // Changes the string in place, so it has to run before the label is made from it.
    Player::DarkenPlayerColors(info);
    infoLabel = ResultLine(info, x, 80, width);
    infoLabel->SetLinesOffset(17);
    Add(infoLabel);
    if (event) {
        // Read after SetLinesOffset and Add, so that the strip starts under the line as it is
        // finally laid out. With top at 200 the strip may be (880 - 80 - 200) * 0.75 = 450 high.
        // Without an event, strip stays null.
        const float top = infoLabel->GetBottom();
        strip = PlaceUnitsAndCards(event->sacrificedCardIDs, event->bonusCardIDs, infoLabel->GetX(), top,
                                   infoLabel->GetWidth(), (kColonisationResultDialogHeight - 80 - top) * 0.75f);
    }
    if (!extraText.isEmpty()) {
        extraLabel = ResultLine(extraText, x, kColonisationResultDialogHeight - 250, width);
        Add(extraLabel);
    }
}

ColonisationResultDialog::~ColonisationResultDialog() = default;

bool ColonisationResultDialog::Is(const char* className) const {
    return className == CLASS_NAME || BasicInfoDialog::Is(className);
}

} // namespace VURN
