#pragma once
// One tab header of the settings window: the title on a three-patch tab
// with a decoration on its top edge, two shadow pieces under the active
// tab and a shadow strip under an inactive one, whose title is faded.
#include "QORComponent.h"

namespace QOR {
class Area;
class UITextArea;
} // namespace QOR

namespace VURN {

class SettingsTab : public QOR::Component {
public:
    SettingsTab(const Brask::String& title, float scale);
    ~SettingsTab() override;

    // Lays the header, decoration and shadows out for the size.
    void SetSize(float width, float height) override;
    void SetActive(bool active);
    bool IsActive() const;

    QOR::UITextArea* GetHeader() const { return header.get(); }
    QOR::Area* GetActiveShadow() const { return activeShadow.get(); }
    QOR::Area* GetInactiveShadow() const { return inactiveShadow.get(); }

private:
    Brask::Ptr<QOR::UITextArea> header;
    Brask::Ptr<QOR::Area> decoration;
    Brask::Ptr<QOR::Area> activeShadow;
    Brask::Ptr<QOR::Area> inactiveShadow;
    Brask::Ptr<QOR::Area> leftShadowPiece;
    float scale;
};

} // namespace VURN
