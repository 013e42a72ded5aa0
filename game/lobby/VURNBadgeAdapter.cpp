/*
 * Shows a single badge through a dropdown that expects a list, by wrapping the badge in a list of
 * one entry. The constructor fills that entry once; after that the open card and the closed
 * picture both read it through GetItem and never go back to the badge. The size reported for a
 * card and the size the card is given are set in separate methods and have to agree.
 */
#include "VURNBadgeAdapter.h"

#include "QOROnlineProfileDetail.h"
#include "QORUIOnlineProfileWindow.h"
#include "VURNFontKeys.h"
#include "VURNSettingsDetailArea.h"

namespace VURN {

namespace {

std::vector<QOR::UIBIgPreviewData> BadgeItems(const QOR::BadgeInfo& badge) {
    QOR::UIBIgPreviewData item;
    item.shortName = badge.name;
    item.title = badge.name;
    item.description = badge.description;
    // The picture's full path travels in extraB, which both the card and the preview load as their
    // texture.
    item.extraB = QOR::UIOnlineProfileWindow::GetBadgesPath(badge.image);
    return {item};
}

} // namespace

BadgeAdapter::BadgeAdapter(const QOR::BadgeInfo& badge) : QOR::UIBigPreviewDropdown(BadgeItems(badge), FontKeys::kTitle) {}

Brask::Ptr<QOR::Component> BadgeAdapter::GetComponent(int position, QOR::Component*, QOR::Component* parent,
                                                      bool selected) {
    const float width = parent ? parent->GetWidth() : 0;
    const QOR::UIBIgPreviewData& item = GetItem(position);
    Brask::Ptr<SettingsDetailArea> card(new SettingsDetailArea());
    card->SetSize(width - 100, 300);
    card->SetCommonVisual(width + 200, selected, true);
    card->GetTitle()->SetText(item.title.c_str());
    card->GetDescription()->SetText(item.description.c_str());
    card->GetIcon()->SetTexture(item.extraB.c_str());
    card->GetIcon()->SetSize(220, 220);
    card->GetIcon()->SetPosition(36, 35);
    return Brask::Ptr<QOR::Component>(card.get());
}

// Repeats the size GetComponent gives its card, so change both together: a parent 1000 wide gives
// 900 by 300.
void BadgeAdapter::GetComponentSize(int, float& width, float& height, QOR::Component* parent, bool) {
    width = (parent ? parent->GetWidth() : 0) - 100;
    height = 300;
}

Brask::Ptr<QOR::Component> BadgeAdapter::GetPreviewComponent(int position, QOR::Component* view,
                                                             QOR::UIComponent* parent, bool) {
    // The type check is what makes the cast valid: a view that is null or not an area is replaced
    // by a new image area.
    Brask::Ptr<QOR::Area> picture(view && view->Is(QOR::Area::CLASS_NAME) ? static_cast<QOR::Area*>(view)
                                                                            : new QOR::Area(QOR::Area::BgImage));
    const float side = parent ? parent->GetHeight() : 0;
    picture->SetSize(side, side);
    picture->SetTexture(GetItem(position).extraB.c_str());
    return Brask::Ptr<QOR::Component>(picture.get());
}

} // namespace VURN
