#pragma once
// The dropdown adapter of a set-up choice (rules variant, hand-over type,
// card set, ...): entries of name, title, description and icon path shown
// as a settings face when closed and as large cards when opened. Members
// of the family turn an entry into their own icon paths and texts.
#include "QORUIBigPreviewDropdown.h"

#include <vector>

namespace VURN {

class SettingsArea;
class SettingsDetailArea;

class SettingsAdapter : public QOR::UIBigPreviewDropdown {
public:
    explicit SettingsAdapter(const std::vector<QOR::UIBIgPreviewData>& entries);

    // The face of the selected entry; reuses a recycled settings face.
    Brask::Ptr<QOR::Component> GetPreviewComponent(int position, QOR::Component* view, QOR::UIComponent* parent,
                                                   bool pressed) override;
    // A new card for every call, sized to the list.
    Brask::Ptr<QOR::Component> GetComponent(int position, QOR::Component* view, QOR::Component* parent,
                                            bool selected) override;
    void GetComponentSize(int position, float& width, float& height, QOR::Component* parent, bool selected) override;

    // The face: the icon path when there is one, the entry's name as label.
    virtual void SetSetting(SettingsArea& face, const QOR::UIBIgPreviewData& entry, int index);
    // The card: the same icon rule, the entry's title and description.
    virtual void SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int index);

    // The face leaves no room for an icon and takes the full-button
    // pictures; the cards are drawn without icon. No list of the lobby sets it.
    bool fullButton = false;

protected:
    // The "common" table's text of `key`.
    static Brask::String Common(const Brask::String& key);
    static float UiScale();
    // 1, or less where the rows at full height are taller than `list`.
    float RowFit(const QOR::Component* list);
};

} // namespace VURN
