/*
 * Builds a tab from a header text area, a decoration attached to it and two alternative shadows
 * below it. The constructor creates and attaches the parts, while SetSize gives them their final
 * places, so it has to run before the layout is right. SetActive swaps the two shadows.
 */
#include "VURNSettingsTab.h"

#include "QORArea.h"
#include "QORUITextArea.h"

namespace VURN {

namespace {

constexpr float kShadowHeight = 10;

Brask::Ptr<QOR::Area> Picture(const char* picture, float width, float height) {
    Brask::Ptr<QOR::Area> area(new QOR::Area(picture, QOR::Area::BgImage));
    area->SetSize(width, height);
    return area;
}

} // namespace

SettingsTab::SettingsTab(const Brask::String& title, float scale) : scale(scale) {
    header = new QOR::UITextArea(title.c_str(), "achievements/tab_bg.png", QOR::UITextArea::FIT_SHRINK_TEXT, "");
    header->SetBgType(QOR::Area::Bg3Patch);
    Add(header);
    decoration = Picture("achievements/tab_decor.png", 64, 23);
    header->Add(decoration);
    header->SetTextColor(48, 31, 23, 255);
    const float padding = 30 * scale;
    header->SetPadding(padding, padding, padding, padding);

    activeShadow = new QOR::Area(QOR::Area::BgNone);
    // The "right" piece sits at the left end, the "left" piece at the right.
    activeShadow->Add(Picture("common/tab_shadow_right.png", 10, 10));
    leftShadowPiece = Picture("common/tab_shadow_left.png", 10, 10);
    activeShadow->Add(leftShadowPiece);
    Add(activeShadow);
    activeShadow->SetPosition(0, header->GetHeight());
    // Zero wide until SetSize stretches it to the header's width.
    inactiveShadow = Picture("common/tab_shadow_center.png", 0, kShadowHeight);
    Add(inactiveShadow);
}

SettingsTab::~SettingsTab() = default;

void SettingsTab::SetSize(float width, float height) {
    header->SetSize(width, height);
    decoration->SetScaleXY(scale, scale);
    decoration->SetSize(64, 23);
    // The area keeps its unscaled width of 64, so centring has to use 64 * scale. A header 400
    // wide at scale 0.5 gives x = 200 - 16 = 184 and y = -5.5, above the header's top edge.
    decoration->SetPosition(header->GetWidth() * 0.5f - 64 * scale * 0.5f, -11 * scale);
    activeShadow->SetSize(header->GetWidth(), kShadowHeight);
    activeShadow->SetPosition(0, header->GetHeight());
    // Needs the width set on activeShadow just above: 400 wide puts this piece at 390.
    leftShadowPiece->SetPosition(activeShadow->GetWidth() - leftShadowPiece->GetWidth(), 0);
    inactiveShadow->SetSize(header->GetWidth(), kShadowHeight);
    inactiveShadow->SetPosition(0, header->GetHeight());
    QOR::Component::SetSize(width, height);
}

void SettingsTab::SetActive(bool active) {
    activeShadow->SetVisible(active);
    inactiveShadow->SetVisible(!active);
    header->SetVisualState(QOR::Component::Faded, active);
}

// No separate flag exists, so showing or hiding the active shadow directly also changes this
// answer.
bool SettingsTab::IsActive() const { return activeShadow->IsVisible(); }

} // namespace VURN
