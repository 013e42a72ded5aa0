#pragma once
// The seat-type tooltips of the session detail: cards of title and
// description only, spread over the whole card.
#include "VURNSettingsAdapter.h"

namespace VURN {

class SlotSettingsAdapter : public SettingsAdapter {
public:
    using SettingsAdapter::SettingsAdapter;

    // The face stays as it is.
    void SetSetting(SettingsArea&, const QOR::UIBIgPreviewData&, int) override {}
    void SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int index) override;
};

} // namespace VURN
