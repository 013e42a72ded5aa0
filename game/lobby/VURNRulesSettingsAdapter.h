#pragma once
// The rules variant choice: the entries "digital" and "boardgame" with the
// rules pictures and the variant's name on the face.
#include "VURNSettingsAdapter.h"

namespace VURN {

class RulesSettingsAdapter : public SettingsAdapter {
public:
    using SettingsAdapter::SettingsAdapter;

    void SetSetting(SettingsArea& face, const QOR::UIBIgPreviewData& entry, int index) override;
    void SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int index) override;
};

} // namespace VURN
