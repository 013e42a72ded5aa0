/*
 * Draws a player's box from nested areas and turns a press and release on it into one event for
 * the listeners. The constructor builds the parts with placeholder sizes, so the owner has to give
 * the box its size, colour and names and then call UpdateCheckBox before it looks right. Gestures
 * never change the checked state here: they end in InvokeListeners, and the owner answers through
 * SetChecked or SetUnchecked, which both go through ShowState.
 */
#include "VURNGraphPlayerCheckbox.h"

#include "BraskGestureEvent.h"
#include "BraskResourceManager.h"
#include "BraskUtils.h"
#include "QORPressDrag.h"
#include "VURNAvatar.h"
#include "VURNGame.h"
#include "VURNLabel.h"

#include <algorithm>

namespace VURN {

namespace {

struct ColourImages {
    const char* frame;
    const char* rim;
    const char* plate;
};

// By colour index 1 to 4.
constexpr ColourImages kColourImages[] = {
    {"avatars/frame_red.png", "avatars/frame_red_bottom.png", "avatars/name_red.png"},
    {"avatars/frame_blue.png", "avatars/frame_blue_bottom.png", "avatars/name_blue.png"},
    {"avatars/frame_green.png", "avatars/frame_green_bottom.png", "avatars/name_green.png"},
    {"avatars/frame_yellow.png", "avatars/frame_yellow_bottom.png", "avatars/name_yellow.png"},
};

constexpr const char* kVoidAvatar = "avatars/void_avatar.png";

// Clamped before the cast, because converting a float outside 0 to 255 to uint8_t is undefined.
// The fraction is cut off: 0.7 gives 178.
uint8_t Opacity(float share) { return uint8_t(std::clamp(share * 255.0f, 0.0f, 255.0f)); }

bool IsPhone() { return Brask::Utils::IsAndroid() || Brask::Utils::IsIPhone(); }

} // namespace

GraphPlayerCheckbox::GraphPlayerCheckbox() : QOR::UITextArea("", FIT_NONE, nullptr) {
    rootArea = new QOR::Area(QOR::Area::BgNone);
    rootArea->SetPosition(0, 0);
    rootArea->SetSize(100, 100);
    Add(Brask::RefCountedPtr<QOR::Component>(rootArea.get()));
    frameArea = MakePart(*rootArea, QOR::Area::BgImage);
    avatarArea = MakePart(*rootArea, QOR::Area::BgImage);
    frameBottomArea = MakePart(*rootArea, QOR::Area::BgImage);
    namePlateArea = MakePart(*rootArea, QOR::Area::BgImage);
    nameLabel = new Label("", 20, 12.5f, Label::STYLE_AVATAR_NAME, 60, 80);
    nameLabel->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    namePlateArea->Add(Brask::RefCountedPtr<QOR::Component>(nameLabel.get()));
    checkMarkArea = MakePart(*rootArea, QOR::Area::BgImage);
    checkMarkArea->SetPosition(0, 12.5f);
    // Has to follow the creation of the root area and the check mark, since ShowState uses both.
    ShowState(false);
    Enable();
}

// Defined here, where Label is a complete type; the header only forward-declares it.
GraphPlayerCheckbox::~GraphPlayerCheckbox() = default;

Brask::Ptr<QOR::Area> GraphPlayerCheckbox::MakePart(QOR::Area& parent, QOR::Area::BgType type) {
    Brask::Ptr<QOR::Area> part(new QOR::Area(type));
    part->SetPosition(0, 0);
    part->SetSize(100, 100);
    parent.Add(Brask::RefCountedPtr<QOR::Component>(part.get()));
    return part;
}

// The one place that writes `checked`, so the flag, the mark and the opacity stay in step. The
// alpha fields are read at this moment: changing one shows at the next call.
void GraphPlayerCheckbox::ShowState(bool on) {
    checked = on;
    checkMarkArea->SetVisible(on);
    rootArea->SetAlpha(Opacity(on ? checkedAlpha : uncheckedAlpha));
}

void GraphPlayerCheckbox::SetChecked() { ShowState(true); }
void GraphPlayerCheckbox::SetUnchecked() { ShowState(false); }

void GraphPlayerCheckbox::SetLabelName(const Brask::String& name) { nameLabel->SetText(name.c_str()); }

void GraphPlayerCheckbox::UpdateCheckBox() {
    UpdatePosAndSize();
    UpdateTextures();
}

// The height is both input and result: it is read here and replaced at the end by the bottom of
// the name plate. Give the box its full size again before another layout, or the proportions are
// taken from the already fitted height.
void GraphPlayerCheckbox::UpdatePosAndSize() {
    const float W = GetWidth(), H = GetHeight();
    rootArea->SetPosition(0, 0);
    rootArea->SetSize(W, H);
    // Phones show the name plate alone. With W = 200 and H = 100 the plate is 30 high and the box
    // ends up 200 by 30.
    if (IsPhone()) {
        for (QOR::Area* part : {frameArea.get(), frameBottomArea.get(), avatarArea.get()})
            part->SetVisible(false);
        namePlateArea->SetPosition(0, 0);
        namePlateArea->SetSize(W, 0.3f * H);
    } else {
        // With the pivot in the middle, positions name centres: for W = 100 the frame is 60 wide
        // around (50, 30), so its top touches the top of the box.
        frameArea->SetPivot(0.5f, 0.5f);
        frameArea->SetPosition(0.5f * W, 0.3f * W);
        frameArea->SetSize(0.6f * W, 0.6f * W);
        avatarArea->SetPivot(0.5f, 0.5f);
        avatarArea->SetPosition(0.5f * W, 0.325f * W + 0.05f * H);
        avatarArea->SetSize(0.65f * W, 0.65f * W);
        frameBottomArea->SetPivot(0.5f, 0.5f);
        // Copied from the frame so that the two images coincide; the frame must be placed first.
        frameBottomArea->SetPosition(frameArea->GetX(), frameArea->GetY());
        frameBottomArea->SetSize(frameArea->GetWidth(), frameArea->GetHeight());
        namePlateArea->SetPosition(0, frameArea->GetBottom() - 10);
        namePlateArea->SetSize(W, 0.25f * H);
    }
    const float plateWidth = namePlateArea->GetWidth(), plateHeight = namePlateArea->GetHeight();
    nameLabel->SetPosition(20, 0.125f * plateHeight);
    nameLabel->SetSize(plateWidth - 40, plateHeight - 20);
    // For a plate 40 high the mark is 30 square. It starts 15 left of the right edge, so half of
    // it hangs over the side, and its bottom lines up with the plate's.
    const float side = 0.75f * plateHeight;
    const float plateBottom = namePlateArea->GetY() + plateHeight;
    checkMarkArea->SetPosition(W - 0.5f * side, plateBottom - side);
    checkMarkArea->SetSize(side, side);
    rootArea->SetSize(W, plateBottom);
    SetSize(rootArea->GetWidth(), rootArea->GetHeight());
}

void GraphPlayerCheckbox::UpdateTextures() {
    // The pictures stay loaded when the scene's resources go.
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    // The current group is state shared by whoever loads through the manager, so it is remembered
    // here and put back at the end; otherwise later loads would become permanent too.
    const unsigned char previous = resources ? resources->GetCurrentGroup() : 0;
    if (resources)
        resources->SetCurrentGroup(Brask::RG_PERMANENT);
    // The seat's own picture first, as everywhere else it is drawn; only a
    // leader of the catalogue names a portrait file.
    const Brask::String portrait = Avatar::IsOwnPicture(ownPicture) ? ownPicture
                                   : avatarName.isEmpty()           ? Brask::String(kVoidAvatar)
                                                                    : Avatar::GetAvatarFileForLeader(avatarName);
    avatarArea->SetTexture(portrait.c_str());
    if (colourIndex >= 1 && colourIndex <= 4) {
        // Colours count from 1 and the table from 0: the default 3 reads entry 2, green. The range
        // check above keeps other values from indexing outside the table.
        const ColourImages& images = kColourImages[colourIndex - 1];
        frameArea->SetTexture(images.frame);
        frameBottomArea->SetTexture(images.rim);
        namePlateArea->SetTexture(images.plate);
    }
    if (resources)
        resources->SetCurrentGroup(previous);
}

void GraphPlayerCheckbox::UpdateUIState() {
    UpdateLabel(padding);
    if (enabled) {
        SetBlockingEvent(Brask::TapGestureEvent_ClassName, false);
        SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);
    } else {
        // A disabled box gives up both registrations made above.
        ClearBlockingEvent();
        ClearAcceptingEvent();
    }
}

bool GraphPlayerCheckbox::ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    // Consumed without effect, before TrackPress sees them: the click is recognised from press and
    // release alone, so a tap must not count a second time.
    if (event->Is(Brask::TapGestureEvent_ClassName) || event->Is(Brask::DragMoveGestureEvent_ClassName))
        return true;
    CIwFVec2 at;
    switch (QOR::TrackPress(*this, *event, at)) {
    case QOR::PressStep::None: return false;
    case QOR::PressStep::Pressed: UpdateUIState(); return true;
    case QOR::PressStep::Released: break;
    }
    // Refreshed before the position test, so that a release outside the box also updates its look;
    // that release is consumed but tells the listeners nothing.
    UpdateUIState();
    // Only a release on the box counts; the owner changes the state.
    if (!IsOn(at.x, at.y))
        return true;
    // A listener may drop the last outside reference to this box; the local one keeps it and
    // checkBoxEvent alive until the call returns.
    Brask::Ptr<GraphPlayerCheckbox> hold(this);
    return InvokeListeners(QOR::UICheckBoxEvent::CLASS_NAME, &checkBoxEvent);
}

} // namespace VURN
