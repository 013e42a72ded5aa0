#pragma once
// The game speed choice: entries named by the speed's text key, shown with
// the speed's picture and the key's text on the face.
#include "VURNSettingsAdapter.h"

namespace VURN {

class SpeedSettingsAdapter : public SettingsAdapter {
public:
    using SettingsAdapter::SettingsAdapter;

    void SetSetting(SettingsArea& face, const QOR::UIBIgPreviewData& entry, int index) override;
    void SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int index) override;
};

} // namespace VURN
