#pragma once
// The view of one row of the friend list panel, reused by the scroll list
// for any index: the user's name, a status line, the avatar or the icon of
// the game the user plays, the count of unread messages, YES and NO on a
// friend request, a highlight that follows the selection, blinking while
// the row is not yet seen, and dragging a friend out of the list. Also the
// panel's scroll list and the drag event the rows raise.
#include "QORFriendItemData.h"
#include "QORNotifCircle.h"
#include "QORUIComponent.h"
#include "QORUIScrollList.h"
#include "QORUITextArea.h"

namespace QOR {

class Avatar;
class FriendList;
class FriendListSettings;
class FriendItemUI;

// A row dragged across the screen (`ended` false) or dropped (true).
class UIFriendDragEvent : public UIEvent {
    QOR_UI_EVENT_IDENTITY
    UIFriendDragEvent(bool ended, FriendItemUI* row) : ended(ended), row(row) {}
    bool ended;
    FriendItemUI* row; // not owned
};

class FriendItemUI : public UIComponent {
public:
    static const char* const COMPONENT_ID; // "FRIENDLIST_FRIEND_ITEM_UI"
    static constexpr float DRAG_THRESHOLD = 70;

    FriendItemUI(FriendList* panel, float width);
    ~FriendItemUI() override;

    // Fills the row from the record (none: the separator).
    void Refresh(FriendItemData* item, bool selected, bool force, int unread);
    void SetHighlight(bool on);
    void Blink() const;
    Brask::Ptr<Relation> GetRelation() const;
    Brask::Ptr<Avatar> AvatarSteal();
    void AvatarReturn(Avatar* avatar);
    void SetDraggedOut();
    void SetDragReturned();
    void SetDraggedOutIcon();
    void RemoveDraggedOutIcon();

    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    void UpdateUIState() override {}

    FriendItemData* GetItem() const { return item; }
    Area* GetBackground() const { return background.get(); }
    Area* GetHighlight() const { return highlight.get(); }
    UITextArea* GetNameText() const { return name.get(); }
    UITextArea* GetStatusText() const { return status.get(); }
    NotifCircle* GetUnreadCircle() const { return unreadCircle.get(); }
    Avatar* GetAvatar() const { return avatar.get(); }
    Area* GetAppIcon() const { return appIcon.get(); }
    UITextButton* GetAcceptButton() const { return acceptButton.get(); }
    UITextButton* GetDeclineButton() const { return declineButton.get(); }
    Area* GetDraggedOutIcon() const { return draggedOutIcon.get(); }
    bool IsDragCandidate() const { return dragCandidate; }
    bool IsDragging() const { return !notDragging; }
    bool IsDraggedOut() const { return draggedOut; }

private:
    void PlacePicture(float& right);
    void PlaceRequestButtons();
    void StartDrag(const Brask::GestureEvent* event);
    void EndDrag();
    bool PassToList(const Brask::GestureEvent* event);

    FriendList* panel; // not counted: the owner of the list
    Brask::Ptr<FriendListSettings> settings;
    Brask::Ptr<Area> background;
    Brask::Ptr<Area> highlight;
    Brask::Ptr<UITextArea> name;
    Brask::Ptr<UITextArea> status;
    Brask::Ptr<NotifCircle> unreadCircle;
    Brask::Ptr<Avatar> avatar;
    Brask::Ptr<Area> appIcon;
    Brask::Ptr<UITextButton> acceptButton;
    Brask::Ptr<UITextButton> declineButton;
    Brask::Ptr<Area> draggedOutIcon;
    Brask::Ptr<Component> dragVisual;
    FriendItemData* item = nullptr; // lives in the adapter
    float width;
    bool dragCandidate = false;
    bool notDragging = true;
    bool draggedOut = false;
    CIwFVec2 dragStart{0, 0};
    CIwFVec2 lastDrag{0, 0};
    uint8_t savedAlpha = 255;
};

// The panel's list: the selection highlight of the rows, and the drag-out
// marks reset at once.
class FriendScrollList : public UIScrollList {
public:
    FriendScrollList();
    void ProcessSelection(int selected) override;
    // The adapter keeps the selection across its reorderings.
    void NotifyDataSetChanged() override;
    using UIScrollList::ProcessGesture;
    // A tap beside the rows or on the separator clears the selection and
    // reports that nothing was chosen: the panel then only slides its chat
    // window out, as it must for such a tap; the plain list would keep the
    // old row selected and its chat open.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    void ResetDraggedOutItems();
};

} // namespace QOR
