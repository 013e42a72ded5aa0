#pragma once
// The start mode choice, "auto" or "manual". The face goes by the entry's
// place in the list (the first is automatic start), the cards by its name.
#include "VURNSettingsAdapter.h"

namespace VURN {

class StartSettingsAdapter : public SettingsAdapter {
public:
    using SettingsAdapter::SettingsAdapter;

    void SetSetting(SettingsArea& face, const QOR::UIBIgPreviewData& entry, int index) override;
    void SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int index) override;
};

} // namespace VURN
