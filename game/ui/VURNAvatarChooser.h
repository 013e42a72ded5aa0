#pragma once
// The panel in which a player picks a gender and a colour for a portrait: a
// big avatar with a gender button and a colour button under it. Each tap on
// the colour button moves to the next colour no other seat has taken, each
// tap on the gender button switches between male and female, and the
// avatar shows the result at once. The chooser never writes a profile or a
// seat: its owner reads the chosen values and clears `changed`.
#include "BraskUtils.h"
#include "QORArea.h"
#include "QORUIListener.h"

#include <vector>

namespace QOR {
class Profile;
class StringManager;
} // namespace QOR

namespace VURN {

class Avatar;
class SettingsButton;

class AvatarChooser : public QOR::Area, public QOR::UIListener {
public:
    static const char* const CLASS_NAME; // "AvatarChooser"

    // Around `avatar`, or a new avatar when null; `taken` colours may not be
    // chosen.
    AvatarChooser(Brask::Ptr<Avatar> avatar, const std::vector<Brask::Color>& taken);
    ~AvatarChooser() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The pictures of "avatars/common"; none when the folder cannot be listed.
    void LoadAvatars();
    // `asGiven`: exactly `colours`; otherwise green, yellow, red and blue
    // without `colours`.
    void SetEnabledColors(const std::vector<Brask::Color>& colours, bool asGiven);
    bool IsColorEnabled(Brask::Color colour) const;
    // 0 takes the first enabled colour; with no colour enabled nothing changes.
    void ChangeColor(Brask::Color colour);
    void SetGender(Brask::Gender gender);
    void ChangeGender();
    void SetAvatarFile(const Brask::String& path);
    // Takes over another avatar's picture and colour (an enabled one).
    void SetAvatar(Brask::Ptr<Avatar> other);
    // Null changes nothing.
    void SetByProfile(Brask::Ptr<QOR::Profile> profile);
    // A read-only chooser shows its values without reacting to taps.
    void SetEditable(bool on);
    // One picture down or up, wrapping; nothing without pictures.
    void OnLeft();
    void OnRight();
    int GetAvatarFileIndex(const Brask::String& path) const;

    // Taps on its two buttons; true when handled.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    Brask::RefCount* ReinterpretUIListenerAsRefCount() override { return this; }
    Brask::RemoveSoftLinks* ReinterpretUIListenerAsRemoveSoftLinks() override { return this; }

    Brask::Color GetColor() const { return color; }
    Brask::Gender GetGender() const { return gender; }
    Avatar* GetAvatar() const { return avatar.get(); }
    SettingsButton* GetColorButton() const { return colorButton.get(); }
    SettingsButton* GetGenderButton() const { return genderButton.get(); }
    const std::vector<Brask::Color>& GetEnabledColors() const { return enabledColors; }
    const std::vector<Brask::String>& GetPictures() const { return pictures; }
    int GetPictureIndex() const { return pictureIndex; }

    // Set by every colour change and gender tap; the owner clears it.
    bool changed = false;
    // -1 for a person (the picture follows rank and gender), else the
    // computer opponent's number; written by the owner.
    int32_t aiNumber = -1;

private:
    // The colour's name in the form of that gender (of the three).
    void FormatColorCaption(Brask::Gender withGender);
    void ShowPicture(int index);

    Brask::Ptr<QOR::StringManager> texts;
    Brask::Ptr<SettingsButton> colorButton;
    std::vector<Brask::Color> enabledColors;
    Brask::Ptr<SettingsButton> genderButton;
    Brask::Gender gender = Brask::GENDER_MALE;
    Brask::Color color = Brask::COLOR_NONE;
    Brask::Ptr<Avatar> avatar;
    std::vector<Brask::String> pictures;
    int32_t pictureIndex = 0;
};

} // namespace VURN
