#pragma once
// One entry of an opened set-up choice list: a large card with a frame, an
// icon, a title, a separator line, a description and a hidden warning stamp.
#include "QORArea.h"
#include "QORUITextArea.h"

namespace VURN {

class SettingsDetailArea : public QOR::Area {
public:
    SettingsDetailArea();
    ~SettingsDetailArea() override;

    // The card's layout for a list `width` wide; the bright picture when
    // `selected`. `fit` shrinks it whole where the full rows would not fit.
    void SetCommonVisual(float width, bool selected, bool withIcon, float fit = 1);
    // The fixed layout of the seat-type cards: texts only, 1080 wide;
    // `fit` shrinks it whole as in SetCommonVisual.
    void SetSlotTypeVisual(bool selected, float fit = 1);

    QOR::Area* GetBackground() const { return background.get(); }
    QOR::Area* GetFrame() const { return frame.get(); }
    QOR::Area* GetIcon() const { return icon.get(); }
    QOR::Area* GetSeparator() const { return separator.get(); }
    QOR::UITextArea* GetTitle() const { return title.get(); }
    QOR::UITextArea* GetDescription() const { return description.get(); }
    QOR::UITextArea* GetWarning() const { return warning.get(); }

private:
    // The bright picture when selected, else the plain card and frame.
    void SetTextures(bool selected);

    Brask::Ptr<QOR::Area> background;
    Brask::Ptr<QOR::Area> frame;
    Brask::Ptr<QOR::Area> icon;
    Brask::Ptr<QOR::Area> separator;
    Brask::Ptr<QOR::UITextArea> title;
    Brask::Ptr<QOR::UITextArea> description;
    Brask::Ptr<QOR::UITextArea> warning;
};

} // namespace VURN
