// The computer-opponent window of the game's create dialog.
#include "VURNAvatar.h"
#include "VURNCreateVURNSessionDialog.h"
#include "VURNLabel.h"
#include "VURNLobbyLook.h"
#include "VURNLobbyTableTexts.h"

namespace VURN {

namespace {

constexpr float kAIWindowWidth = 1500, kAIWindowHeight = 1000;
// The chosen avatar is 1.2 times the size of the others (1.2 * 1.2 = 1.44), so the enlargement
// alone marks the selection.
constexpr float kAvatarScale = 1.2f, kChosenScale = 1.44f;
constexpr uint8_t kDisabledAvatarAlpha = 84;

} // namespace

// Builds the whole window once: a title and two avatars for each level, all listening to this
// window. The order in which avatars are pushed fixes the index that the other methods take, so
// changing the loops changes what an index means.
CreateVURNSessionDialog::AISelectionWindow::AISelectionWindow() {
    const float w = kAIWindowWidth, h = kAIWindowHeight;
    QOR::UIDialog::SetSize(w, h);
    StyleLobbyFancyPanel(*panel);
    panel->SetTouchExtension(0, 500, 0, 0);
    closeButton->SetVisible(false);

    submitButton->SetText(CommonStringsText("ok").c_str());
    StyleLobbyFrameButton(*submitButton, CIwColour{246, 241, 255, 255});
    submitButton->SetPivot(0.5f, 0.5f);
    submitButton->SetSize(300, 100);
    submitButton->SetPosition(w / 2, h - 120);

    // Each level is a column 0.3 of the width apart, starting at 0.2: on the 1500 wide window
    // level 0 is centred at x = 300 and level 1 at x = 750.
    for (int level = 0; level < kAvatars / 2; ++level) {
        const float x = (0.2f + 0.3f * float(level)) * w;
        Brask::Ptr<Label> title(new Label(CommonStringsText(Brask::String::Format("ai%d_title", level)).c_str(), x,
                                          100, Label::STYLE_BASIC, w / 4, 50));
        title->SetPivot(0.5f, 0.5f);
        title->SetSize(title->GetWidth(), 50);
        Add(Brask::RefCountedPtr<QOR::Component>(title.get()));
        // The female avatar goes in first, so an index is 2 * level for her and 2 * level + 1 for
        // the male one; index 3 is the male avatar of level 1. She stands at 0.3 of the height, he
        // at 0.6.
        for (bool female : {true, false}) {
            Brask::Ptr<Avatar> avatar(new Avatar());
            avatar->SetSmall();
            avatar->SetAvatarColor(Brask::Color(0));
            avatar->SetAvatarFile(Brask::String::Format("avatars/ai/ai%s%d.png", female ? "f" : "", level));
            avatar->SetLoginName(
                CommonStringsText(Brask::String::Format("online_ai%d%s", level, female ? "f" : "m")));
            avatar->SetPivot(0.5f, 0.5f);
            avatar->SetScaleXY(kAvatarScale, kAvatarScale);
            avatar->SetPosition(x - avatar->GetWidth() * kAvatarScale / 20, (female ? 0.3f : 0.6f) * h);
            Add(Brask::RefCountedPtr<QOR::Component>(avatar.get()));
            avatar->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
            avatars.push_back(avatar);
        }
    }
    // Nothing is chosen at first, and the submit button stays disabled until SelectAvatar gets an
    // index that has an avatar.
    selectedIndex = -1;
    submitButton->Disable();
}

CreateVURNSessionDialog::AISelectionWindow::~AISelectionWindow() = default;

// Null for an index outside the list, which SelectAvatar uses to tell a real choice from a cleared
// one.
Avatar* CreateVURNSessionDialog::AISelectionWindow::GetAvatar(int index) const {
    return index >= 0 && index < int(avatars.size()) ? avatars[size_t(index)].get() : nullptr;
}

// Only one avatar can be disabled at a time: every call enables all the others again, so an index
// outside the list, such as -1, enables them all.
void CreateVURNSessionDialog::AISelectionWindow::SetDisabledIndex(int index) {
    for (size_t i = 0; i < avatars.size(); ++i) {
        Avatar& avatar = *avatars[i];
        if (int(i) == index) {
            avatar.Disable();
            avatar.SetAlpha(kDisabledAvatarAlpha);
        } else {
            avatar.Enable();
            avatar.SetAlpha(255);
        }
    }
}

void CreateVURNSessionDialog::AISelectionWindow::SelectAvatar(int index) {
    // The previous avatar shrinks before the new one grows; in the reverse order, choosing the
    // same avatar twice would leave it at the normal size.
    if (Avatar* previous = GetAvatar(selectedIndex))
        previous->SetScaleXY(kAvatarScale, kAvatarScale);
    selectedIndex = index;
    if (Avatar* chosen = GetAvatar(index)) {
        chosen->SetScaleXY(kChosenScale, kChosenScale);
        submitButton->Enable();
    } else {
        // Without an avatar the stored index ends up negative: a negative one is kept as given,
        // while one past the end, such as 99, becomes -1.
        selectedIndex = index < 0 ? index : -1;
        submitButton->Disable();
    }
}

bool CreateVURNSessionDialog::AISelectionWindow::ProcessGesture(Brask::GestureAccepter* sender,
                                                                const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME))
        for (size_t i = 0; i < avatars.size(); ++i)
            if (sender == static_cast<Brask::GestureAccepter*>(avatars[i].get())) {
                // The sender's position in the list is the index to select. The event still goes
                // on to the base dialog below, whether or not an avatar matched.
                SelectAvatar(int(i));
                break;
            }
    return QOR::UIDialog::ProcessGesture(sender, event);
}

} // namespace VURN
