#pragma once
// The pass-and-play hand-over choice: "plain", "car" and "tabletop". Only
// the first two can be picked in the list; the later ones show greyed with
// a "soon" stamp.
#include "VURNSettingsAdapter.h"

namespace VURN {

class PapTypeSettingsAdapter : public SettingsAdapter {
public:
    static constexpr int kSelectable = 2;

    using SettingsAdapter::SettingsAdapter;

    bool Select(int index) override { return index >= 0 && index < kSelectable; }
    Brask::Ptr<QOR::Component> GetComponent(int position, QOR::Component* view, QOR::Component* parent,
                                            bool selected) override;
    void SetSetting(SettingsArea& face, const QOR::UIBIgPreviewData& entry, int index) override;
    void SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int index) override;
};

} // namespace VURN
