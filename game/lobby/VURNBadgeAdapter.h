#pragma once
// One badge of a profile as a dropdown: closed, the badge's picture; open,
// a large card with the picture, the badge's name and its description.
#include "QORUIBigPreviewDropdown.h"

namespace QOR {
struct BadgeInfo;
}

namespace VURN {

class BadgeAdapter : public QOR::UIBigPreviewDropdown {
public:
    explicit BadgeAdapter(const QOR::BadgeInfo& badge);

    // A new card for every call.
    Brask::Ptr<QOR::Component> GetComponent(int position, QOR::Component* view, QOR::Component* parent,
                                            bool selected) override;
    void GetComponentSize(int position, float& width, float& height, QOR::Component* parent, bool selected) override;
    // The picture, a square of the dropdown's height; reuses a recycled area.
    Brask::Ptr<QOR::Component> GetPreviewComponent(int position, QOR::Component* view, QOR::UIComponent* parent,
                                                   bool selected) override;
};

} // namespace VURN
