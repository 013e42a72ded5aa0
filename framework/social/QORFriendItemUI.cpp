/*
 * Shows one row of the friend list, lets a friend be dragged out of it, and runs the scrolling
 * list that holds the rows. Refresh fills a view from an item, with PlacePicture choosing its
 * picture and PlaceRequestButtons adding the buttons of an incoming request. Gestures come to the
 * row's ProcessGesture, which keeps them for a drag (StartDrag, then EndDrag) or hands them on
 * through PassToList. Two flags, dragCandidate and notDragging, steer that path, and the first
 * also holds back Refresh. The dragged-out mark is kept in the item too, so it outlives the view.
 */
#include "QORFriendItemUI.h"

#include "BraskBaseGame.h"
#include "BraskGameIds.h"
#include "BraskGestureEvent.h"
#include "QORAvatar.h"
#include "QORBMLabel.h"
#include "QOREventSession.h"
#include "QORFriendAdapter.h"
#include "QORFriendList.h"
#include "QORGame.h"
#include "QORSocialResourceGroup.h"

#include <cmath>

namespace QOR {

const char* const UIFriendDragEvent::CLASS_NAME = "UIFriendDragEvent";
const char* const FriendItemUI::COMPONENT_ID = "FRIENDLIST_FRIEND_ITEM_UI";

namespace {

constexpr const char* kDraggedOutImage = "lobby/friendly_lobby/check_ingame.png";
constexpr float kHighlightSeconds = 0.15f;

// Fades a row's highlight to shown or hidden.
void FadeHighlight(Area& highlight, bool on) {
    // Made visible for fading out as well: off means alpha 0 here, not an invisible component, so
    // the fade itself can be seen.
    highlight.SetVisible(true);
    highlight.clearAnimations();
    highlight.BeginAnimation();
    highlight.SetAlpha(on ? 255 : 0);
    highlight.AddAnimationKeyframe(kHighlightSeconds, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
}

bool Offline(const Brask::OnlineAccount& account) { return account.onlineState == Brask::BraskOnlineState::OFFLINE; }

// A text area's label in the row's look: font, height, left aligned.
void StyleRowText(UITextArea& area, const Brask::String& font, float height) {
    if (!font.isEmpty())
        area.SetFont(font.c_str());
    area.SetTextfitType(UITextArea::FIT_SHRINK_IF_OVERFLOW);
    if (BMLabel* label = area.GetTextLabel()) {
        label->SetFontScaleToHeight(height);
        label->SetHAlign(Brask::TextStyle::H_LEFT);
        label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    }
    area.UpdateLabel(area.GetPadding());
}

} // namespace

// A row can be built without a panel, and then has no settings either. Filling it with an account
// needs both, as Refresh and its helpers use them unchecked from there on.
FriendItemUI::FriendItemUI(FriendList* panel, float width)
    : panel(panel), settings(panel ? panel->GetSettings() : nullptr), width(width) {
    const SocialPermanentGroup permanent;
    SetComponentId(COMPONENT_ID);
    background = new Area(Area::BgColor);
    highlight = new Area(Area::BgColor);
    if (settings && !settings->rowSelectedImage.isEmpty()) {
        highlight->SetTexture(settings->rowSelectedImage.c_str());
        highlight->SetBgType(Area::Bg9Patch);
    }
    highlight->SetVisible(false);
    background->Add(Brask::Ptr<Component>(highlight.get()));
    // Logins are outside text: plain text, never markup.
    name = new UITextArea("", UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    status = new UITextArea("", UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    name->SetHtml(false);
    status->SetHtml(false);
    unreadCircle = new NotifCircle(settings ? settings->circleImage : Brask::String());
    unreadCircle->SetDrawLayer(4);
    unreadCircle->SetAnimLayer(4);
    background->Add(Brask::Ptr<Component>(name.get()));
    background->Add(Brask::Ptr<Component>(status.get()));
    background->Add(Brask::Ptr<Component>(unreadCircle.get()));
    Add(Brask::Ptr<Component>(background.get()));
    // The gesture engine hands a drag or touch to the topmost component
    // that takes it: the row takes both and passes on what is the list's.
    Component::AcceptDrag(false);
    Component::AcceptTouch(false);
    Enable();
}

FriendItemUI::~FriendItemUI() = default;

Brask::Ptr<Relation> FriendItemUI::GetRelation() const { return item ? item->relation : nullptr; }

void FriendItemUI::SetHighlight(bool on) {
    // A fade clears the highlight's running animations, which would end the blinking of an unseen
    // relation. Such a row therefore ignores the selection.
    if (item && item->relation && item->relation->seen)
        FadeHighlight(*highlight, on);
}

void FriendItemUI::Blink() const {
    if (!item || !item->relation)
        return;
    highlight->SetVisible(true);
    highlight->clearAnimations();
    // Hidden while it waits.
    highlight->SetAlpha(0);
    highlight->animValues.color.a = 0;
    highlight->BeginAnimation();
    highlight->AddAnimationDelay(0.4f);
    // Three flashes: after the wait of 0.4 s, six steps of 0.6 s bring the whole to 4 s, ending
    // transparent.
    for (uint8_t alpha : {255, 0, 255, 0, 255, 0}) {
        highlight->SetAlpha(alpha);
        highlight->AddAnimationKeyframe(0.6f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    }
}

// Works in stages: the background's layout, the flat separator for a null item, the parts renewed
// on each call (unread circle, blinking), and last the full fill, which is skipped unless the item
// is another one or `force` is set.
void FriendItemUI::Refresh(FriendItemData* shown, bool selected, bool force, int unread) {
    // During a drag the background may hang in the list window, and a new layout would pull it
    // from under the pointer. EndDrag clears the flag before it calls here.
    if (dragCandidate)
        return;
    const SocialPermanentGroup permanent;
    // Compares the pointer, not the contents: new data in the same item shows in the texts,
    // colours and picture only with `force`.
    const bool changed = force || shown != item;
    item = shown;
    const Relation* relation = item ? item->relation.get() : nullptr;
    const bool hasStatus = relation && relation->type != Relation::NONE;
    // Heights are given for a row 140 high and scaled by u: in a row of 70, u is 0.5 and the
    // name's 52 become 26.
    const float w = GetWidth(), h = GetHeight(), u = h / 140.0f;

    background->SetPivot(0.5f, 0.5f);
    background->SetAlpha(255);
    // The background stays at the top of the row and leaves 8 free below: with h = 140 it is 132
    // high around 66, so it spans 0 to 132.
    background->SetPosition(w / 2, h / 2 - 4);
    background->SetSize(w, h - 8);
    // No item means the separator: 20 high and transparent, with the parts of an ordinary row
    // hidden since the view may have shown one before.
    if (!item) {
        SetSize(w, 20);
        background->SetPosition(w / 2, 10);
        background->SetSize(w, 20);
        background->SetBgType(Area::BgColor);
        background->SetBgColor(settings ? settings->headerColour : CIwColour(255, 255, 255, 255));
        background->SetAlpha(0);
        for (Component* part : {(Component*)name.get(), (Component*)status.get(), (Component*)unreadCircle.get(),
                                (Component*)highlight.get()})
            part->SetVisible(false);
        return;
    }
    // Undoes the hiding above when a separator's view is reused for a person.
    name->SetVisible(true);
    if (!relation || !relation->account)
        return;
    const Brask::OnlineAccount& account = *relation->account;
    background->SetBgColor(settings->selectedTabColour);
    highlight->SetPivot(0.5f, 0.5f);
    highlight->SetPosition(background->GetWidth() / 2, background->GetHeight() / 2);
    highlight->SetSize(background->GetWidth(), background->GetHeight());

    unreadCircle->SetNumber(unread, false);
    unreadCircle->SetSize(50 * u, 50 * u);
    unreadCircle->SetPivot(0.5f, 0.5f);
    unreadCircle->SetPosition(background->GetWidth() - 30, 80 * u);

    // Stands before the early return, so an unseen relation starts blinking again on each refresh,
    // even when the item is the same.
    if (!relation->seen)
        Blink();
    if (!changed)
        return;
    highlight->SetBgColor(settings->rowHighlightColour);
    highlight->SetAlpha(0);
    if (relation->seen)
        FadeHighlight(*highlight, selected);

    // The x where the picture ends. PlacePicture sets it, leaving 40 when there is no picture, and
    // both texts start 16 beyond it plus the settings' offset.
    float right = 40;
    PlacePicture(right);

    CIwColour nameColour, statusColour = settings->rowSubtextColour;
    if (Offline(account)) {
        nameColour = panel->GetFriendNameOfflineColor(relation->userId);
        statusColour = settings->rowSubtextOfflineColour;
        background->SetTexture(settings->rowOfflineImage.isEmpty() ? nullptr : settings->rowOfflineImage.c_str());
    } else {
        nameColour = panel->GetFriendNameColor(relation->userId);
        background->SetTexture(settings->rowOnlineImage.isEmpty() ? nullptr : settings->rowOnlineImage.c_str());
    }
    // A row image is drawn as nine-patch; without one the row keeps its colour.
    background->SetBgType(background->GetTexture() ? Area::Bg9Patch : Area::BgColor);
    // The later choice wins. In the game chat the member's own colour replaces the presence colour
    // even in a selected row; elsewhere the selection recolours both name and status.
    if (panel->IsShowingGameChat()) {
        nameColour = panel->GetIngameChatNameColor(relation->userId);
    } else if (selected) {
        nameColour = statusColour = panel->GetFriendNameSelectedColor(relation->userId, !Offline(account));
    }

    const float bw = background->GetWidth();
    name->SetText(FriendList::GetLoginMaxLength(account.login, 14, "...").c_str());
    // The component is named by the full login, while the label gets the shortened one.
    SetName(account.login);
    // An incoming request gives up 160 of the name's width to its buttons: with bw = 500 and right
    // = 40 the name gets 280 instead of 440.
    const float requestCut = relation->type == Relation::REQUEST_FOR_ME ? 160.0f : 0.0f;
    name->SetSize(bw - right - 20 - requestCut, 52 * u);
    StyleRowText(*name, settings->nameFont, float(settings->rowNameFontHeight));
    name->SetTextColor(nameColour);
    // With a status line below, the name moves up to half its usual top: at u = 1 a factor of 40
    // gives 20.
    const float topFactor = hasStatus ? settings->rowNameTopFactor / 2 : settings->rowNameTopFactor;
    name->SetPosition(right + 16 + settings->rowNameOffset, u * topFactor);

    status->SetVisible(hasStatus);
    if (hasStatus) {
        status->SetText(panel->AssembleFriendSubtext(item->relation.get()).c_str());
        status->SetSize(bw - right - 32, 35 * u);
        StyleRowText(*status, settings->rowSubtextFont, float(settings->rowSubtextFontHeight));
        status->SetTextColor(statusColour);
        // Measured from the name's bottom edge, so the name must have its size and position first.
        status->SetPosition(right + 16 + settings->rowNameOffset, name->GetBottom() + 6 * u + settings->rowSubtextGap);
    }
    // Comes after the status is filled, because it replaces that text for an incoming request.
    PlaceRequestButtons();
}

// Takes the first case that fits: nothing for an offline relation outside the game chat, the
// dragged-out mark, an avatar for the game chat or for someone in this game, and an app icon for
// the rest. The caller has made sure of the item, its relation and the account. The old picture is
// removed first, whatever follows.
void FriendItemUI::PlacePicture(float& right) {
    const Relation& relation = *item->relation;
    const Brask::OnlineAccount& account = *relation.account;
    const float u = GetHeight() / 140.0f;
    if (avatar)
        avatar->RemoveFromParent();
    if (appIcon)
        appIcon->RemoveFromParent();
    // Keeps the old avatar alive after the member is cleared, since GenerateUserAvatar is given it
    // below.
    Brask::Ptr<Avatar> previous = avatar;
    avatar = nullptr;
    appIcon = nullptr;
    const bool gameChat = panel->IsShowingGameChat();
    const Brask::BaseGame* game = Brask::GetGame();
    if (!gameChat && relation.type != Relation::NONE && Offline(account)) {
        right = 40;
        return;
    }
    if (item->draggedOut) {
        // Where the right edge of a square avatar would be, so the texts don't jump when it
        // leaves: offset 60 and size 100 at u = 1 give 110.
        right = settings->rowAvatarOffset + u * settings->rowAvatarSize / 2;
        background->SetAlpha(192);
        SetDraggedOut();
        return;
    }
    if (gameChat || (game && account.gameId == int32_t(game->GetGameID()))) {
        // The item's flag is already false here. The call matters for the view, which may still
        // carry the icon of the item it showed before.
        SetDragReturned();
        avatar = gameChat ? panel->GeneratePlayerAvatar(relation.userId, false, nullptr)
                          : panel->GenerateUserAvatar(relation.account.get(), previous.get(), false,
                                                      FriendList::AVATAR_ROW);
        if (!avatar) {
            right = 40;
            return;
        }
        const EventSession* session = panel->GetGameChatSession();
        avatar->Disable();
        // This device's player: the lobby's record may still say where it
        // was before the game, which showed its own row as elsewhere; the
        // panel knows it plays here while it is online.
        const Game* running = GetQORGame();
        const Brask::Ptr<Brask::OnlineAccount> own = running ? running->GetActiveProfileOnlineAccount() : nullptr;
        if (gameChat && own && own->userId > 0 && own->userId == relation.userId)
            avatar->SetOnlineState(panel->IsOnline() ? Avatar::IN_THIS_SESSION : Avatar::OFFLINE);
        else
            avatar->SetOnlineState(Brask::BraskOnlineState::OnlineState(account.onlineState),
                                   session && account.sessionId == session->GetSessionId().id);
        avatar->SetPivot(0.5f, 0.5f);
        // Brings any avatar to the same height in the row: one 200 high, with size 100 and u =
        // 0.5, is scaled by 0.25. A height of 0 keeps scale 1 and avoids the division.
        const float scale = avatar->GetHeight() > 0 ? u * settings->rowAvatarSize / avatar->GetHeight() : 1.0f;
        avatar->SetScaleXY(scale, scale);
        avatar->SetPosition(settings->rowAvatarOffset, background->GetHeight() / 2 + settings->avatarOffsetY);
        background->Add(Brask::Ptr<Component>(avatar.get()));
        right = avatar->GetRight();
        return;
    }
    SetDragReturned();
    appIcon = panel->CreateAppIcon(Brask::GetAppId(Brask::GameId(account.gameId)));
    if (!appIcon) {
        right = 40;
        return;
    }
    appIcon->SetPivot(0.5f, 0.5f);
    // In a row 140 high the background is 132, which leaves the icon 77.
    const float iconHeight = background->GetHeight() - 55 * u;
    const float scale = appIcon->GetHeight() > 0 ? iconHeight / appIcon->GetHeight() : 1.0f;
    appIcon->SetScaleXY(scale, scale);
    appIcon->SetPosition(settings->rowAvatarOffset, settings->rowAppIconTop + settings->avatarOffsetY + iconHeight / 2 + 10);
    background->Add(Brask::Ptr<Component>(appIcon.get()));
    right = appIcon->GetRight();
}

void FriendItemUI::PlaceRequestButtons() {
    const Relation& relation = *item->relation;
    // A view that showed a request before must shed its buttons when it is reused for another kind
    // of relation.
    if (relation.type != Relation::REQUEST_FOR_ME) {
        for (Brask::Ptr<UITextButton>* button : {&acceptButton, &declineButton})
            if (*button) {
                (*button)->RemoveFromParent();
                *button = nullptr;
            }
        return;
    }
    const float u = GetHeight() / 140.0f;
    // The present button, if any, is handed in and the answer takes its place. Either answer may
    // be null, which the steps below allow for.
    acceptButton = panel->GenerateFRapproveButton(acceptButton.get());
    declineButton = panel->GenerateFRrejectButton(declineButton.get());
    const float bw = background->GetWidth();
    for (UITextButton* button : {acceptButton.get(), declineButton.get()}) {
        if (!button)
            continue;
        // The row listens to both buttons, and its ProcessGesture tells them apart by the sender.
        button->RegisterListener(UIButtonEvent::CLASS_NAME, this);
        button->Enable();
        button->SetVisible(true);
        button->SetPivot(0.5f, 0.5f);
        // A button kept from an earlier fill is already a child and must not be added twice.
        if (!background->HasChild(Brask::Ptr<Component>(button)))
            background->Add(Brask::Ptr<Component>(button));
    }
    const float declineWidth = declineButton ? declineButton->GetWidth() : 0.0f;
    // Accept stands to the left of decline, which touches the right edge: with bw = 500 and both
    // 80 wide, their centres are at 380 and 460. Without a decline button, accept moves to 460.
    if (acceptButton)
        acceptButton->SetPosition(bw - acceptButton->GetWidth() / 2 - declineWidth, 35 * u);
    if (declineButton)
        declineButton->SetPosition(bw - declineWidth / 2, 35 * u);
    status->SetText(settings->Text("wants_to_be_friend").c_str());
}

// Gives the avatar to the caller. The local reference keeps it alive while it leaves its parent
// and the row lets go of it.
Brask::Ptr<Avatar> FriendItemUI::AvatarSteal() {
    Brask::Ptr<Avatar> taken = avatar;
    if (taken)
        taken->RemoveFromParent();
    avatar = nullptr;
    return taken;
}

void FriendItemUI::AvatarReturn(Avatar* returned) {
    if (!returned)
        return;
    avatar = returned;
    const float u = GetHeight() / 140.0f;
    const float scale = avatar->GetHeight() > 0 ? u * settings->rowAvatarSize / avatar->GetHeight() : 1.0f;
    avatar->SetPivot(0.5f, 0.5f);
    avatar->SetPosition(settings->rowAvatarOffset, background->GetHeight() / 2 + settings->avatarOffsetY);
    background->Add(Brask::Ptr<Component>(avatar.get()));
    // Read before the alpha is lowered to 192, because the animation must end at the avatar's own
    // value.
    const uint8_t alpha = avatar->GetColor().a;
    avatar->clearAnimations();
    // The avatar starts at almost no size; the values set after BeginAnimation are those it grows
    // to.
    avatar->SetScaleXY(0.0001f, 0.0001f);
    avatar->SetAlpha(192);
    avatar->BeginAnimation();
    avatar->SetScaleXY(scale, scale);
    avatar->SetAlpha(alpha);
    avatar->AddAnimationKeyframe(Component::ANIM_DURATION, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    background->SetAlpha(255);
    if (item)
        item->draggedOut = false;
}

// The mark is kept twice: the row's flag stops another drag from starting in this view, and the
// item's flag lets PlacePicture restore the mark when the item is filled into a view again.
void FriendItemUI::SetDraggedOut() {
    draggedOut = true;
    if (item)
        item->draggedOut = true;
    SetDraggedOutIcon();
}

void FriendItemUI::SetDragReturned() {
    draggedOut = false;
    if (item)
        item->draggedOut = false;
    RemoveDraggedOutIcon();
}

void FriendItemUI::SetDraggedOutIcon() {
    // Each fill of a dragged-out row comes through here, so an icon already in place is kept.
    if (draggedOutIcon)
        return;
    // Also made outside a fill, when the panel marks the row.
    const SocialPermanentGroup permanent;
    draggedOutIcon = Area::CreateImage(kDraggedOutImage);
    draggedOutIcon->SetSize(45, 45);
    background->Add(Brask::Ptr<Component>(draggedOutIcon.get()), background->GetWidth() - 65, 10);
}

void FriendItemUI::RemoveDraggedOutIcon() {
    if (!draggedOutIcon)
        return;
    draggedOutIcon->RemoveFromParent();
    draggedOutIcon = nullptr;
}

// ---- Buttons and dragging ----

bool FriendItemUI::PassToList(const Brask::GestureEvent* event) {
    // Without a panel or a list the gesture counts as not taken.
    FriendScrollList* list = panel ? panel->GetFriendsList() : nullptr;
    return list && list->ProcessGesture(static_cast<Brask::GestureAccepter*>(list), event);
}

// A drag starts undecided, with notDragging set. Moving sideways past the threshold calls
// StartDrag, which clears notDragging and lifts the row; moving up or down past it clears
// dragCandidate and leaves a scroll. From then on the two flags decide whether moves shift the row
// and whether touches and the drag's end belong to the list.
bool FriendItemUI::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event->Is(UIButtonEvent::CLASS_NAME)) {
        if (!item || !item->relation)
            return false;
        if (acceptButton && sender == static_cast<Brask::GestureAccepter*>(acceptButton.get())) {
            panel->AcceptFriendRequest(item->relation->userId);
            return true;
        }
        if (declineButton && sender == static_cast<Brask::GestureAccepter*>(declineButton.get())) {
            panel->RejectFriendRequest(item->relation->userId);
            return true;
        }
        return false;
    }
    if (event->Is(Brask::DragStartGestureEvent_ClassName)) {
        if (!item)
            return false;
        auto* drag = static_cast<const Brask::DragGestureEvent*>(event);
        // Requests and game chat members without a friendship can't be dragged out, nor can a
        // friend while the chat window is open. Such a row still takes the drag, so that its end
        // can be passed to the list.
        dragCandidate = panel->IsDragOutEnabled() && item->relation && item->relation->type == Relation::FRIEND &&
                        !panel->IsChatWindowOpen();
        notDragging = true;
        dragStart = CIwFVec2(drag->x, drag->y);
        return true;
    }
    if (event->Is(Brask::DragMoveGestureEvent_ClassName)) {
        auto* drag = static_cast<const Brask::DragGestureEvent*>(event);
        if (dragCandidate && !notDragging) {
            if (dragVisual) {
                // Moves by the step since the last event: a pointer going from 100 to 130 shifts
                // the row by 30. That is why lastDrag is renewed after the shift, not before.
                dragVisual->SetPosition(dragVisual->GetX() + drag->x - lastDrag.x, dragVisual->GetY());
                dragVisual->SetPosition(dragVisual->GetX(), dragVisual->GetY() + drag->y - lastDrag.y);
                // Kept for EndDrag, which lets the row grow back to this alpha.
                savedAlpha = dragVisual->GetColor().a;
            }
            lastDrag = CIwFVec2(drag->x, drag->y);
            // The panel learns which row is on the move before it gets the event, whose false says
            // that the row is not dropped yet.
            panel->SetDraggedRow(this);
            UIFriendDragEvent moved(false, this);
            panel->ProcessGesture(static_cast<Brask::GestureAccepter*>(this), &moved);
            return true;
        }
        if (dragCandidate) {
            // The sideways test comes first, so a slanting move past the threshold both ways is a
            // drag. A row already dragged out skips it and can only scroll.
            if (!draggedOut && std::fabs(drag->x - dragStart.x) > DRAG_THRESHOLD)
                StartDrag(event);
            else if (std::fabs(drag->y - dragStart.y) > DRAG_THRESHOLD)
                dragCandidate = false; // a scroll
            return true;
        }
        // True for a scroll; false once the panel has refused the drag, as StartDrag then clears
        // both flags.
        return notDragging;
    }
    if (event->Is(Brask::DragEndGestureEvent_ClassName)) {
        // Still undecided or a scroll: the end belongs to the list, and the row is no candidate
        // any more.
        if (notDragging) {
            dragCandidate = false;
            return PassToList(event);
        }
        EndDrag();
        return true;
    }
    if (event->Is(Brask::TouchGestureEvent_ClassName)) {
        // The list follows touches as long as no row is lifted; after that they are held back, so
        // it doesn't scroll under the drag.
        if (notDragging)
            return PassToList(event);
        // The list was following this touch before the row was lifted, so it must also hear of its
        // end. It gets a new event with the same id, placed at the last drag position.
        if (event->Is(Brask::TouchEndGestureEvent_ClassName)) {
            Brask::TouchEndGestureEvent end;
            end.id = static_cast<const Brask::TouchGestureEvent*>(event)->id;
            end.x = lastDrag.x;
            end.y = lastDrag.y;
            PassToList(&end);
        }
        return true;
    }
    return false;
}

void FriendItemUI::StartDrag(const Brask::GestureEvent* event) {
    auto* drag = static_cast<const Brask::DragGestureEvent*>(event);
    // A refusal clears both flags. The drag's end then goes to EndDrag, which, having no
    // dragVisual, just sets them back for the next gesture.
    if (!panel->OnDragStartEnableCheck(item ? item->relation.get() : nullptr)) {
        dragCandidate = false;
        notDragging = false;
        return;
    }
    notDragging = false;
    lastDrag = CIwFVec2(drag->x, drag->y);
    // The row's own background is dragged, not a copy: it moves into the list window with its
    // texts and leaves the row empty until EndDrag brings it back.
    dragVisual = background;
    if (Area* window = panel->GetListWindow())
        dragVisual->ChangeParent(Brask::Ptr<Component>(window), true);
    // The first shift covers the whole way since the drag began. Started at 100 and recognised at
    // 125, the row jumps by 25; a move to 140 then adds 15.
    dragVisual->SetPosition(dragVisual->GetX() + drag->x - dragStart.x, dragVisual->GetY() + drag->y - dragStart.y);
    dragVisual->SetAlpha(192);
    // The returned reference is dropped, so the row loses its avatar; the forced Refresh in
    // EndDrag chooses the picture anew.
    AvatarSteal();
}

void FriendItemUI::EndDrag() {
    // Both flags are put back before anything else: Refresh below would return at once while the
    // row is a candidate, and the next gesture must start undecided.
    dragCandidate = false;
    notDragging = true;
    if (!panel->IsDragOutEnabled() || !dragVisual)
        return;
    // Sent while the background still lies where it was dropped and the panel still knows the
    // dragged row. Whatever the panel marks in the item now is drawn by the Refresh that follows.
    UIFriendDragEvent dropped(true, this);
    panel->ProcessGesture(static_cast<Brask::GestureAccepter*>(this), &dropped);
    panel->SetDraggedRow(nullptr);
    background->ChangeParent(Brask::Ptr<Component>(this), true);
    // Forced, because the item is the same one and the fill would otherwise be skipped. It also
    // puts the background back to its place within the row.
    if (item)
        Refresh(item, false, true, item->unreadCount);
    background->clearAnimations();
    background->SetAlpha(192);
    // Back in its row, the background grows from almost nothing to full size.
    background->SetScaleXY(0.0001f, 0.0001f);
    background->BeginAnimation();
    background->SetScaleXY(1, 1);
    background->SetAlpha(savedAlpha);
    background->AddAnimationKeyframe(Component::ANIM_DURATION, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    SetHighlight(false);
    dragVisual = nullptr;
    background->SetAlpha(255);
}

// ---- The panel's list ----

FriendScrollList::FriendScrollList() : UIScrollList(LIST_SQUEEZED, true, false) {}

void FriendScrollList::ProcessSelection(int selected) {
    for (const auto& [index, view] : GetViews()) {
        // The component id is the type check for the cast. The separator's view passes it too, but
        // has no item and is left out below, as are unseen relations, whose blinking a fade would
        // end.
        if (!view || view->GetComponentId() != FriendItemUI::COMPONENT_ID)
            continue;
        auto* row = static_cast<FriendItemUI*>(view.get());
        if (row->GetItem() && row->GetItem()->relation && row->GetItem()->relation->seen)
            FadeHighlight(*row->GetHighlight(), index == selected);
    }
}

void FriendScrollList::NotifyDataSetChanged() {
    // The adapter's index is handed over before the base class handles the change. An adapter of
    // another type leaves the requested selection as it was.
    if (auto* rows = dynamic_cast<FriendAdapter*>(adapter.get()))
        requestedSelection = rows->GetSelectedIndex();
    UIScrollList::NotifyDataSetChanged();
}

bool FriendScrollList::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!adapter || !event->Is(Brask::TapGestureEvent_ClassName))
        return UIScrollList::ProcessGesture(sender, event);
    auto* tap = static_cast<const Brask::TapGestureEvent*>(event);
    int hit = -1;
    // Looks for the first visible view under the tap, passing over those with no height.
    for (const auto& [index, view] : views)
        if (view && view->IsVisible() && view->GetTop() != view->GetBottom() && view->IsOn(tap->x, tap->y)) {
            hit = index;
            break;
        }
    // A row takes the tap as a selection; beside the rows, or on the
    // separator (which refuses it), nothing stays chosen.
    if (hit >= 0 && adapter->Select(hit))
        return UIScrollList::ProcessGesture(sender, event);
    // Needed for a tap beside the rows, which has not reached Select yet. The adapter, the list's
    // own fields and the highlights are cleared before the listeners are called, so they find
    // nothing selected.
    adapter->Select(-1);
    selectedIndex = -1;
    selectedView = nullptr;
    ProcessSelection(-1);
    InvokeListeners(UIOnNothingSelectedEvent::CLASS_NAME, &nothingSelectedEvent);
    return true;
}

void FriendScrollList::ResetDraggedOutItems() {
    for (const auto& [index, view] : GetViews()) {
        if (!view || view->GetComponentId() != FriendItemUI::COMPONENT_ID)
            continue;
        // Clears the mark in the view and in its item alike. An item without a view at this moment
        // keeps its flag.
        static_cast<FriendItemUI*>(view.get())->SetDragReturned();
    }
}

} // namespace QOR
