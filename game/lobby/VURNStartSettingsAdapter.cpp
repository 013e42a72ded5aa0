/*
 * Shows the start mode with a picture and text named after it. The face derives the mode from the
 * list position and the cards from the entry's short name, so the order and the names of the
 * entries have to agree.
 */
#include "VURNStartSettingsAdapter.h"

#include "VURNSettingsArea.h"
#include "VURNSettingsDetailArea.h"

namespace VURN {

void StartSettingsAdapter::SetSetting(SettingsArea& face, const QOR::UIBIgPreviewData&, int index) {
    // Index 0 leads to "settings/start_auto.png" and the text key "start_auto"; every other index
    // counts as manual.
    const Brask::String mode = index == 0 ? "auto" : "manual";
    face.GetIcon()->SetVisible(true);
    face.GetIcon()->SetTexture(("settings/start_" + mode + ".png").c_str());
    face.GetLabel()->SetText(Common("start_" + mode).c_str());
}

void StartSettingsAdapter::SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int) {
    card.GetIcon()->SetVisible(true);
    card.GetIcon()->SetTexture(("settings/start_" + entry.shortName + ".png").c_str());
    card.GetTitle()->SetText(entry.title.c_str());
    card.GetDescription()->SetText(entry.description.c_str());
}

} // namespace VURN
