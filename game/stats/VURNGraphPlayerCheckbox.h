#pragma once
// The check box of one player in the statistics graph window: the leader's
// portrait in a frame of the player's colour, a name plate with the name
// and a check mark while the player's series are drawn. A press and
// release on the box only tells the listeners "UICheckBoxEvent"; the owner
// decides and calls SetChecked or SetUnchecked. It answers as a text area.
#include "QORUICheckBox.h"
#include "QORUITextArea.h"

namespace VURN {

class Label;

class GraphPlayerCheckbox : public QOR::UITextArea {
public:
    // Unchecked and enabled.
    GraphPlayerCheckbox();
    ~GraphPlayerCheckbox() override;

    void SetChecked();
    void SetUnchecked();
    bool IsChecked() const { return checked; }
    // The name as given: callers escape outside text.
    void SetLabelName(const Brask::String& name);
    // Lays the parts out in the box's size, then sets their images.
    void UpdateCheckBox();
    // The box shrinks or grows to end at the bottom of its name plate.
    void UpdatePosAndSize();
    // Portrait: the seat's own picture when it may be shown, else the one
    // of `avatarName` (the empty picture when it is empty or no leader of
    // the catalogue), as the seat's avatar on the board; frame, rim and
    // plate from `colourIndex`
    // (1 red, 2 blue, 3 green, 4 yellow; any other keeps the images).
    void UpdateTextures();
    void UpdateUIState() override;
    using QOR::UITextArea::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;

    QOR::Area* GetRootArea() const { return rootArea.get(); }
    QOR::Area* GetFrameArea() const { return frameArea.get(); }
    QOR::Area* GetAvatarArea() const { return avatarArea.get(); }
    QOR::Area* GetFrameBottomArea() const { return frameBottomArea.get(); }
    QOR::Area* GetNamePlateArea() const { return namePlateArea.get(); }
    QOR::Area* GetCheckMarkArea() const { return checkMarkArea.get(); }
    Label* GetNameLabel() const { return nameLabel.get(); }

    float checkedAlpha = 1.0f;
    float uncheckedAlpha = 0.7f;
    // Written by the owner before UpdateCheckBox.
    int colourIndex = 3;
    Brask::String avatarName;
    Brask::String ownPicture; // the profile's or the computer's

private:
    void ShowState(bool on);
    static Brask::Ptr<QOR::Area> MakePart(QOR::Area& parent, QOR::Area::BgType type);

    Brask::Ptr<QOR::Area> rootArea;
    Brask::Ptr<QOR::Area> frameArea;
    Brask::Ptr<QOR::Area> avatarArea;
    Brask::Ptr<QOR::Area> frameBottomArea;
    Brask::Ptr<QOR::Area> namePlateArea;
    Brask::Ptr<Label> nameLabel;
    Brask::Ptr<QOR::Area> checkMarkArea;
    bool checked = false;
    QOR::UICheckBoxEvent checkBoxEvent;
};

} // namespace VURN
