/*
 * Shows a rules entry on the chooser's face and on its detail card; both methods pick by the
 * entry's short name and ignore the index.
 */
#include "VURNRulesSettingsAdapter.h"

#include "VURNSettingsArea.h"
#include "VURNSettingsDetailArea.h"

namespace VURN {

void RulesSettingsAdapter::SetSetting(SettingsArea& face, const QOR::UIBIgPreviewData& entry, int) {
    face.GetIcon()->SetVisible(true);
    // The file name is built from the short name, so an entry needs a picture of that name, such
    // as settings/rules_digital.png.
    face.GetIcon()->SetTexture(("settings/rules_" + entry.shortName + ".png").c_str());
    face.GetLabel()->SetText(Common(entry.shortName == "boardgame" ? "rules_tabletop" : "rules_digital").c_str());
}

void RulesSettingsAdapter::SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int) {
    card.GetIcon()->SetVisible(true);
    card.GetIcon()->SetTexture(entry.shortName == "digital" ? "settings/rules_digital.png"
                                                            : "settings/rules_boardgame.png");
    card.GetTitle()->SetText(entry.title.c_str());
    card.GetDescription()->SetText(entry.description.c_str());
}

} // namespace VURN
