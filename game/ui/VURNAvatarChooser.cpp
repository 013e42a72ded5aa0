/*
 * Builds a panel for choosing a seat's portrait, colour and gender: a large avatar with a gender
 * button and a colour button, both of which report their taps to ProcessGesture. A tap moves to
 * the next enabled colour or flips the gender, and ChangeColor and SetGender then bring the
 * avatar, captions and icons into line with the stored values. Pictures come from a directory
 * listing read once in the constructor, and OnLeft and OnRight step through it by index. An
 * existing avatar or profile can also be loaded, which takes over its picture and colour.
 */
#include "VURNAvatarChooser.h"

#include "QORProfiles.h"
#include "QORUIEvents.h"
#include "VURNAvatar.h"
#include "VURNGame.h"
#include "VURNSettingsButton.h"
#include "VURNSounds.h"
#include "s3eFile.h"

#include <algorithm>

namespace VURN {

const char* const AvatarChooser::CLASS_NAME = "AvatarChooser";

namespace {

// The order in which taps go through the seat colours.
const Brask::Color kColourOrder[] = {Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_RED, Brask::COLOR_BLUE};

constexpr float kButtonWidth = 390;
constexpr float kButtonHeight = 100;

} // namespace

AvatarChooser::AvatarChooser(Brask::Ptr<Avatar> given, const std::vector<Brask::Color>& taken)
    : QOR::Area(QOR::Area::BgNone) {
    // Without a running game texts keeps its initial value, so each later use tests it first.
    if (Game* game = GetVURNGame())
        texts = game->GetStringManager("common");
    SetSize(500, 400);
    LoadAvatars();

    avatar = given ? given : Brask::Ptr<Avatar>(new Avatar());
    avatar->SetPosition(GetWidth() * 0.5f, avatar->GetHeight() * 0.5f + 50);
    avatar->SetPivot(0.5f, 0.5f);
    avatar->SetVisibleName(false);
    // A path not in the list gives index 0, which agrees with the first picture shown below for an
    // empty path.
    pictureIndex = GetAvatarFileIndex(avatar->GetAvatarFile());
    if (avatar->GetAvatarFile().isEmpty() && !pictures.empty())
        avatar->SetAvatarFile(pictures.front());
    avatar->SetBig(0.55f);
    Add(avatar, avatar->GetX(), avatar->GetY());
    // The buttons reach beyond the chooser's sides.
    SetTouchExtension(400 - GetWidth() * 0.5f, 0, 400 - GetWidth() * 0.5f, 0);

    genderButton = new SettingsButton(texts ? texts->GetText("prof_male").c_str() : "", "settings/male_but.png");
    genderButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    genderButton->SetSize(kButtonWidth, kButtonHeight);
    // At a width of 500 this x is 250 - 400 = -150, exactly as far out as the touch extension of
    // 400 - 250 = 150 reaches.
    Add(genderButton, GetWidth() * 0.5f - 400, avatar->GetBottom() - 50);

    // Must come before ChangeColor below, which starts from the first free colour.
    SetEnabledColors(taken, false);
    // Caption and icon are provisional: ChangeColor sets the real icon, and the caption too if the
    // common texts are there.
    colorButton = new SettingsButton("x", "settings/red_but.png");
    colorButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    colorButton->SetSize(kButtonWidth, kButtonHeight);
    Add(colorButton, genderButton->GetRight() + 10, avatar->GetBottom() - 50);

    // With all four colours taken the chooser still shows green, and taps on the colour button
    // leave it there.
    ChangeColor(enabledColors.empty() ? Brask::COLOR_GREEN : enabledColors.front());
    avatar->SetAvatarColor(color);
    SetGender(Brask::GENDER_MALE);
}

AvatarChooser::~AvatarChooser() = default;

// The first test compares addresses, not characters, so callers should pass CLASS_NAME itself.
bool AvatarChooser::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

// Stores full paths, since GetAvatarFileIndex compares them whole with the avatar's file. If the
// directory can't be listed, the list stays empty and ShowPicture does nothing.
void AvatarChooser::LoadAvatars() {
    pictures.clear();
    s3eFileList* list = s3eFileListDirectory("avatars/common");
    if (!list)
        return;
    char name[50];
    while (s3eFileListNext(list, name, sizeof name) == S3E_RESULT_SUCCESS)
        if (Brask::Utils::GetFileSuffix(name) == "png")
            pictures.push_back(Brask::String("avatars/common/") + Brask::String(name));
    s3eFileListClose(list);
}

// With asGiven the colours are the choices themselves, in the caller's order. Otherwise they are
// the taken ones: yellow and blue taken leaves green, red. The current colour is not touched, so
// it may be missing from the new list.
void AvatarChooser::SetEnabledColors(const std::vector<Brask::Color>& colours, bool asGiven) {
    if (asGiven) {
        enabledColors = colours;
        return;
    }
    enabledColors.clear();
    for (Brask::Color c : kColourOrder)
        if (std::find(colours.begin(), colours.end(), c) == colours.end())
            enabledColors.push_back(c);
}

bool AvatarChooser::IsColorEnabled(Brask::Color colour) const {
    return std::find(enabledColors.begin(), enabledColors.end(), colour) != enabledColors.end();
}

// The colour's name is the text key and the gender picks its form. Reads the stored colour, so
// ChangeColor assigns that first.
void AvatarChooser::FormatColorCaption(Brask::Gender withGender) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    if (common)
        colorButton->SetText(common->Msg(Brask::Utils::GetColorAsString(color), withGender).c_str());
}

// COLOR_NONE asks for the first enabled colour and changes nothing if there is none. Any other
// colour is accepted without a look at the enabled list.
void AvatarChooser::ChangeColor(Brask::Color colour) {
    if (colour == Brask::COLOR_NONE) {
        if (enabledColors.empty())
            return;
        colour = enabledColors.front();
    }
    color = colour;
    avatar->SetAvatarColor(color);
    FormatColorCaption(gender);
    // The colour's name in a light tint of it: the full colour (green, red,
    // blue) is too dark to read on the button's wood.
    const uint32_t rgba = Brask::Utils::GetColorAsIwColour(color);
    // Keeps a fifth of each channel's distance from white: 0 becomes 255 - 51 = 204, 128 becomes
    // 230, 255 stays. The mask drops the higher bytes left by the shifts; alpha passes unchanged.
    auto tint = [](uint32_t channel) { return uint8_t(255 - (255 - (channel & 0xFF)) * 20 / 100); };
    colorButton->SetTextColor(CIwColour(tint(rgba), tint(rgba >> 8), tint(rgba >> 16), uint8_t(rgba >> 24)));
    colorButton->SetIconTexture(("settings/" + Brask::Utils::GetColorAsString(color) + "_but.png").c_str());
    changed = true;
}

void AvatarChooser::SetGender(Brask::Gender value) {
    // The caption takes the gender as given (a profile without one gives
    // the third form); the stored gender is male or female.
    if (value != gender)
        FormatColorCaption(value);
    gender = value == Brask::GENDER_FEMALE ? Brask::GENDER_FEMALE : Brask::GENDER_MALE;
    const bool female = gender == Brask::GENDER_FEMALE;
    genderButton->SetIconTexture(female ? "settings/female_but.png" : "settings/male_but.png");
    if (texts)
        genderButton->SetText(texts->GetText(female ? "prof_female" : "prof_male").c_str());
    // A negative aiNumber means no computer opponent. Only this branch gets the gender as given,
    // so the third form reaches the avatar, which shows the empty picture for it.
    if (aiNumber < 0)
        avatar->SetByRankAndGender(value);
    else
        avatar->SetAIAvatar(aiNumber, gender);
}

void AvatarChooser::ChangeGender() {
    SetGender(gender == Brask::GENDER_MALE ? Brask::GENDER_FEMALE : Brask::GENDER_MALE);
    changed = true;
}

void AvatarChooser::SetAvatarFile(const Brask::String& path) {
    avatar->SetAvatarFile(path);
    avatar->SetAvatarColor(color);
}

void AvatarChooser::SetAvatar(Brask::Ptr<Avatar> other) {
    if (!other)
        return;
    SetAvatarFile(other->GetAvatarFile());
    Brask::Color colour = other->GetAvatarColor();
    if (!IsColorEnabled(colour))
        colour = Brask::COLOR_NONE; // the first enabled one
    ChangeColor(colour);
    avatar->SetAvatarColor(color);
}

// Loading comes first because gender aside, the rest is read back from the avatar. The index is
// looked up after SetGender, which may replace the picture.
void AvatarChooser::SetByProfile(Brask::Ptr<QOR::Profile> profile) {
    if (!profile)
        return;
    avatar->LoadFromProfile(profile);
    SetGender(Brask::Gender(profile->gender));
    pictureIndex = GetAvatarFileIndex(avatar->GetAvatarFile());
    ChangeColor(avatar->GetAvatarColor());
}

// Affects the two buttons only; OnLeft and OnRight still change the picture.
void AvatarChooser::SetEditable(bool on) {
    for (SettingsButton* button : {colorButton.get(), genderButton.get()}) {
        if (on)
            button->Enable();
        else
            button->Disable();
    }
}

// The index must lie within the list. The empty test comes first because OnLeft passes -1 when
// there are no pictures.
void AvatarChooser::ShowPicture(int index) {
    if (pictures.empty())
        return;
    pictureIndex = index;
    avatar->SetAvatarFile(pictures[size_t(pictureIndex)]);
}

// Wraps around, as OnRight does the other way: with five pictures, 0 goes to 4 here and 4 goes to
// 0 there.
void AvatarChooser::OnLeft() {
    const int count = int(pictures.size());
    ShowPicture(pictureIndex <= 0 ? count - 1 : pictureIndex - 1);
}

void AvatarChooser::OnRight() {
    const int count = int(pictures.size());
    ShowPicture(pictureIndex + 1 >= count ? 0 : pictureIndex + 1);
}

int AvatarChooser::GetAvatarFileIndex(const Brask::String& path) const {
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i] == path)
            return int(i);
    return 0;
}

// Returns true only for a tap on one of the two buttons; other events and senders are left
// unhandled.
bool AvatarChooser::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event || !event->Is(QOR::UIButtonEvent::CLASS_NAME))
        return false;
    if (sender == static_cast<Brask::GestureAccepter*>(colorButton.get())) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
        auto at = std::find(enabledColors.begin(), enabledColors.end(), color);
        // The increment runs before either branch, so *at is already the next colour. With green
        // and red enabled, green gives red and red wraps to green.
        if (at != enabledColors.end())
            ChangeColor(++at == enabledColors.end() ? enabledColors.front() : *at);
        else
            ChangeColor(color); // a colour not in the list stays
        return true;
    }
    if (sender == static_cast<Brask::GestureAccepter*>(genderButton.get())) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
        ChangeGender();
        return true;
    }
    return false;
}

} // namespace VURN
