/*
 * Shows a game speed by using the entry's short name twice, as the picture's file name and as the
 * key of the face's text. A new speed therefore needs both a picture and a common text under that
 * name.
 */
#include "VURNSpeedSettingsAdapter.h"

#include "VURNSettingsArea.h"
#include "VURNSettingsDetailArea.h"

namespace VURN {

void SpeedSettingsAdapter::SetSetting(SettingsArea& face, const QOR::UIBIgPreviewData& entry, int) {
    face.GetIcon()->SetVisible(true);
    face.GetIcon()->SetTexture(("settings/" + entry.shortName + ".png").c_str());
    face.GetLabel()->SetText(Common(entry.shortName).c_str());
}

// Unlike the face, the card takes its texts from the entry as they are, without a lookup.
void SpeedSettingsAdapter::SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int) {
    card.GetIcon()->SetVisible(true);
    card.GetIcon()->SetTexture(("settings/" + entry.shortName + ".png").c_str());
    card.GetTitle()->SetText(entry.title.c_str());
    card.GetDescription()->SetText(entry.description.c_str());
}

} // namespace VURN
