#include "VURNSettingsAdapter.h"

#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNSettingsArea.h"
#include "VURNSettingsDetailArea.h"

namespace VURN {

namespace {

void ShowIcon(QOR::Area& icon, const Brask::String& path) {
    icon.SetVisible(!path.isEmpty());
    if (!path.isEmpty())
        icon.SetTexture(path.c_str());
}

} // namespace

SettingsAdapter::SettingsAdapter(const std::vector<QOR::UIBIgPreviewData>& entries)
    : QOR::UIBigPreviewDropdown(entries, FontKeys::kTitle) {}

Brask::String SettingsAdapter::Common(const Brask::String& key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    return common ? common->GetText(key) : key;
}

float SettingsAdapter::UiScale() {
    Game* game = GetVURNGame();
    return game ? game->GetUIScaling() : 1.0f;
}

Brask::Ptr<QOR::Component> SettingsAdapter::GetPreviewComponent(int position, QOR::Component* view,
                                                                QOR::UIComponent* parent, bool pressed) {
    Brask::Ptr<SettingsArea> face;
    if (view && view->Is(SettingsArea::CLASS_NAME))
        face = static_cast<SettingsArea*>(view);
    else
        face = new SettingsArea();
    const float width = parent ? parent->GetWidth() : 700;
    const float height = parent ? parent->GetHeight() : 140;
    face->Layout(width, height, pressed, fullButton);
    SetSetting(*face, GetItem(position), position);
    return Brask::Ptr<QOR::Component>(face.get());
}

Brask::Ptr<QOR::Component> SettingsAdapter::GetComponent(int position, QOR::Component*, QOR::Component* parent,
                                                         bool selected) {
    const float listWidth = parent ? parent->GetWidth() : 0;
    const float s = UiScale(), fit = RowFit(parent);
    Brask::Ptr<SettingsDetailArea> card(new SettingsDetailArea());
    card->SetSize((listWidth - 300) * s, 300 * s * fit);
    card->SetCommonVisual(listWidth, selected, !fullButton, fit);
    SetDetailSetting(*card, GetItem(position), position);
    if (fullButton) {
        card->GetIcon()->SetVisible(false); // an icon path would show it unplaced
    } else if (card->GetFrame()->IsVisible() && !card->GetIcon()->IsVisible()) {
        // An entry that brings no icon (the settings screen's pickers) leaves
        // no empty frame either: players read an empty icon square as a
        // picture that failed to load. The text takes the row.
        card->SetCommonVisual(listWidth, selected, false, fit);
    }
    return Brask::Ptr<QOR::Component>(card.get());
}

void SettingsAdapter::GetComponentSize(int, float& width, float& height, QOR::Component* parent, bool) {
    const float s = UiScale();
    width = (parent ? parent->GetWidth() : 0) - 300 * s;
    height = 300 * s * RowFit(parent);
}

// A window too low for every row at full height (a wide one, 1280 x 800)
// gets rows shrunk to share it, instead of rows running past its bottom.
float SettingsAdapter::RowFit(const QOR::Component* list) {
    const float full = 300 * UiScale() * float(GetCount());
    const float room = list ? list->GetHeight() : 0;
    return room > 0 && full > room ? room / full : 1.0f;
}

void SettingsAdapter::SetSetting(SettingsArea& face, const QOR::UIBIgPreviewData& entry, int) {
    ShowIcon(*face.GetIcon(), entry.extraB);
    face.GetLabel()->SetText(entry.shortName.c_str());
}

void SettingsAdapter::SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int) {
    ShowIcon(*card.GetIcon(), entry.extraB);
    card.GetTitle()->SetText(entry.title.c_str());
    card.GetDescription()->SetText(entry.description.c_str());
}

} // namespace VURN
