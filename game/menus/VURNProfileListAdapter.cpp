/*
 * Supplies the rows of a profile list from a vector handed over by the scene, and keeps one remove
 * button that moves between rows. GetComponent builds or refills a row, then attaches or detaches
 * the button according to the selection. SetProfiles and RemoveItem touch this vector alone, so
 * the caller has to notify the list and update the profile store itself.
 */
#include "VURNProfileListAdapter.h"

#include "BraskLoginServer.h"
#include "BraskOnlineAccount.h"
#include "QORUITextArea.h"
#include "VURNFontKeys.h"

namespace VURN {

const char* const ProfileListAdapter::REMOVE_PICTURE = "common/cross.png";
const char* const ProfileListAdapter::ROW_PICTURE = "lobby/running_session.png";
const char* const ProfileListAdapter::SELECTED_ROW_PICTURE = "lobby/running_session_selected.png";

namespace {

constexpr float kRowWidth = 800;
constexpr float kRowHeight = 105;
constexpr float kRemoveSize = 90;
// Padding in the order top, right, bottom, left; the selected row keeps
// room for the remove button on the right.
constexpr float kPadTop = 9, kPadRight = 65, kPadRightWithRemove = 145, kPadBottom = 20, kPadLeft = 65;

} // namespace

ProfileListAdapter::ProfileListAdapter(QOR::Scene* scene) : owner(scene) {
    removeButton = new Button(REMOVE_PICTURE);
    removeButton->SetSize(kRemoveSize, kRemoveSize);
    removeButton->SetPivot(0.5f, 0.5f);
    removeButton->SetVisible(false);
    removeButton->AcceptTap(false);
    SetReady(true);
}

ProfileListAdapter::~ProfileListAdapter() {
    // The button may still hang in a row that outlives the adapter, so it is detached first.
    if (removeButton)
        removeButton->RemoveFromParent();
}

Brask::String ProfileListAdapter::RowText(const QOR::Profile* profile) {
    if (!profile)
        return "<null>";
    Brask::String text = profile->name;
    const Brask::OnlineAccount* account = profile->onlineAccount.get();
    if (account && account->loginServerIndex != 0)
        text = text + " | " + Brask::LoginServer::GetLoginServerLegacyName(account->loginServerIndex);
    return text;
}

Brask::Ptr<QOR::Component> ProfileListAdapter::GetComponent(int index, QOR::Component* reusable, QOR::Component*,
                                                            bool selected) {
    if (index < 0 || index >= GetCount())
        return nullptr;
    Brask::Ptr<QOR::UITextArea> row;
    // A reused row keeps the size, background and text colour given at its creation; what depends
    // on the profile or the selection is set again below.
    if (reusable && reusable->Is(QOR::UITextArea::CLASS_NAME)) {
        row = static_cast<QOR::UITextArea*>(reusable);
    } else {
        row = new QOR::UITextArea("", ROW_PICTURE, QOR::UITextArea::FIT_SHRINK_TEXT, FontKeys::kTitle);
        row->SetBgType(QOR::Area::Bg3Patch);
        row->Set3PatchU(0.4f, 0.6f);
        row->SetSize(kRowWidth, kRowHeight);
        row->SetTextColor(66, 45, 27, 255); // dark on the row's light plate
    }
    row->SetText(RowText(profiles[size_t(index)].get()).c_str());
    const bool withRemove = selected && profiles.size() > 1;
    row->SetTexture(selected ? SELECTED_ROW_PICTURE : ROW_PICTURE);
    row->SetPadding(kPadTop, withRemove ? kPadRightWithRemove : kPadRight, kPadBottom, kPadLeft);
    if (withRemove) {
        // The one button may still sit in the row selected before, so it leaves that parent first.
        // With its centre pivot, its middle goes to x = 800 - 105 = 695 and y = 52.5.
        removeButton->RemoveFromParent();
        removeButton->SetVisible(true);
        row->Add(removeButton, row->GetWidth() - row->GetHeight(), row->GetHeight() * 0.5f);
    } else if (selected || removeButton->GetParent() == row.get()) {
        // Reached for a selected row that is the sole profile, or for an unselected row still
        // holding the button after reuse. Other unselected rows must leave the button alone, as it
        // may be on the selected one.
        removeButton->RemoveFromParent();
        removeButton->SetVisible(false);
    }
    return row;
}

Brask::Ptr<QOR::Profile> ProfileListAdapter::GetProfileByIndex(int index) const {
    if (index < 0 || index >= int(profiles.size()))
        return nullptr;
    return profiles[size_t(index)];
}

void ProfileListAdapter::RemoveItem(int index) {
    if (index >= 0 && index < int(profiles.size()))
        profiles.erase(profiles.begin() + index);
}

} // namespace VURN
