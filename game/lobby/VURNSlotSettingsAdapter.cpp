/*
 * Fills a card with title and description only and spreads them over the full width. It overrides
 * icon visibility and positions that the card's layout methods set, so it has to run after them.
 */
#include "VURNSlotSettingsAdapter.h"

#include "VURNSettingsDetailArea.h"

namespace VURN {

void SlotSettingsAdapter::SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int) {
    card.GetIcon()->SetVisible(false);
    card.GetFrame()->SetVisible(false);
    card.GetTitle()->SetText(entry.title.c_str());
    card.GetDescription()->SetText(entry.description.c_str());
    // The background must already have its size here. A width of 1080 puts the line at 270, 540
    // wide.
    const float width = card.GetBackground()->GetWidth();
    card.GetTitle()->SetPosition(0, 20);
    card.GetTitle()->SetSize(width, 80);
    card.GetSeparator()->SetPosition(width / 4, 85);
    card.GetSeparator()->SetSize(width / 2, 25);
    card.GetDescription()->SetPosition(0, 110);
    card.GetDescription()->SetSize(width, 160);
}

} // namespace VURN
