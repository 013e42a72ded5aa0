#pragma once
// The window in which one seat of the new-game set-up is edited: who sits
// there (a person, the training computer, one of three computer levels, or
// nobody), colour, gender and picture through the avatar chooser, and the
// name. OK hands the values to the set-up scene; any other way of closing
// discards them. While a computer level is selected a panel explains it.
// A name the player did not type follows the colour and gender.
#include "BraskUtils.h"
#include "VURNBaseScene.h"
#include "VURNMenuGameSetting.h"

#include <array>
#include <vector>

namespace VURN {

class AvatarChooser;
class Button;
class ButtonRound;
class Label;
class LabelInput;
class MenuPlayerSlot;

class MenuPlayerSettingView : public BaseScene {
public:
    static const char* const CLASS_NAME; // "MenuPlayerSettingView"

    explicit MenuPlayerSettingView(QOR::Scene* parent);
    ~MenuPlayerSettingView() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void loadResources() override;
    // A colour or gender change puts in the new default name.
    bool update(float ms) override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // Closes without applying anything; false while closed.
    bool OnBackButtonTapped() override;
    // Shows or hides the view and lays it out for the kind and seat.
    void SetSceneActive(bool active) override;
    // The window scaled to fit the window's shape, in its middle.
    void LayOut() override;

    // Loads a seat into the view.
    void SetAvatarNumber(Brask::Ptr<MenuPlayerSlot> seat, int number);
    // Selects the type button of the first flag set (training, I, II, III,
    // nobody), or the human button.
    void SetTypePlayer(bool isAIA, bool isAI0, bool isAI1, bool isAI2, bool isEmpty);
    void SetSelected(Button* button);
    // The colours the other seats took.
    void SetDisabledColors(const std::vector<Brask::Color>& colours);
    void SetEditable(bool editable);
    // Puts the colour's default name in the name field unless the player's
    // own name is to be kept.
    void SetDefaultName(Brask::Color colour, Brask::Gender gender);
    // True for a colour's name or default name, in either gender.
    static bool IsColor(const Brask::String& text);
    // Fills and shows the computer level panel; -1 hides it.
    void AiLabelUpdate(int level);
    // The parent when it is a set-up scene, else null.
    MenuGameSetting* GetMainMenuScene() const;

    // The level that OK applies: 3 training, 0 to 2 a computer, -1 a person.
    int SelectedLevel() const;
    Button* GetSelectedButton() const;

    AvatarChooser* GetAvatarChooser() const { return avatarChooser.get(); }
    LabelInput* GetNameInput() const { return nameInput.get(); }
    ButtonRound* GetOkButton() const { return okButton.get(); }
    QOR::Area* GetNoPlayerArea() const { return noPlayerArea.get(); }
    QOR::Area* GetAiInfoPanel() const { return aiInfoPanel.get(); }
    Label* GetAiTitleLabel() const { return aiTitleLabel.get(); }
    Label* GetAiTextLabel() const { return aiTextLabel.get(); }
    Label* GetAiNoteLabel() const { return aiNoteLabel.get(); }
    QOR::Area* GetBackground() const { return background.get(); }
    Button* GetNoneButton() const { return noneButton.get(); }
    Button* GetTrainingAIButton() const { return trainingAIButton.get(); }
    Button* GetAiLevel0Button() const { return aiLevel0Button.get(); }
    Button* GetAiLevel1Button() const { return aiLevel1Button.get(); }
    Button* GetAiLevel2Button() const { return aiLevel2Button.get(); }
    Button* GetHumanButton() const { return humanButton.get(); }

    bool useDefaultName = false;
    SettingVisualizationStyle vizStyle = SVSHidden;
    int slotNumber = 2;
    bool nameTyped = false;

private:
    std::array<Button*, 6> TypeButtons() const;
    Brask::Ptr<Button> MakeTypeButton(const char* image, const char* label, const char* glow);
    void FitLevelMarks();
    void ApplyToSetup();
    void LayoutWide(float width);
    void LayoutNarrow();
    void FitWindow();

    Brask::Ptr<QOR::Area> background;
    Brask::Ptr<LabelInput> nameInput;
    Brask::Ptr<AvatarChooser> avatarChooser;
    Brask::Ptr<ButtonRound> okButton;
    Brask::Ptr<Button> noneButton;
    Brask::Ptr<Button> trainingAIButton;
    Brask::Ptr<Button> aiLevel0Button;
    Brask::Ptr<Button> aiLevel1Button;
    Brask::Ptr<Button> aiLevel2Button;
    Brask::Ptr<Button> humanButton;
    Brask::Ptr<QOR::Area> noPlayerArea;
    Brask::Ptr<QOR::Area> aiInfoPanel;
    Brask::Ptr<Label> aiTitleLabel;
    Brask::Ptr<Label> aiTextLabel;
    Brask::Ptr<Label> aiNoteLabel;
    Brask::SoftLinkPtr<MenuPlayerSlot> editedSeat;
};

} // namespace VURN
