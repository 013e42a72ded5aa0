#pragma once
// The dialog in which the signed-in player sets up a new online game: its
// name, live or turn-based play, the speed and what each seat is (his own,
// required, optional, reserved for a named player, closed, or a computer
// player where the game allows them). "Create Game" fills a new session
// that the lobby scene sends. Setting a seat to "Reserved" opens the
// reservation dialog, where a login is picked from the server's
// suggestions. The lobby scene makes the dialog through its
// CreateCreateDialog hook. Main thread only.
#include "BraskSoftLink.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORUIBigPreviewDropdown.h"
#include "QORUIDialog.h"
#include "QORUIDropdown.h"
#include "QORUIInputBox.h"

#include <map>
#include <vector>

namespace QOR {

class LobbyData;
class MultiplayerSession;
class ReservationDialog;

// A seat dropdown's adapter: the face is coloured by the seat kind its item
// means at the seat's position (0 for the first seat).
class SlotTypeAdapter : public UIBigPreviewDropdown {
public:
    SlotTypeAdapter(const std::vector<UIBIgPreviewData>& items, int positionKind);

    Brask::Ptr<Component> GetPreviewComponent(int position, Component* view, UIComponent* parent,
                                              bool selected) override;
    int GetPositionKind() const { return positionKind; }

private:
    int32_t positionKind;
};

class CreateSessionDialog : public UIDialog {
public:
    using SlotStatus = MultiplayerLobbyV2::SlotStatus;

    // Computer players may be chosen; the game sets it before it makes its
    // dialog.
    static bool _aiAllowed;

    CreateSessionDialog(LobbyData* data, MultiplayerLobbyV2* scene, int seatPositions);
    ~CreateSessionDialog() override;

    void SetSize(float width, float height) override;
    void OnParentChange() override;
    using UIDialog::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    // True when an open reservation dialog or dropdown list took the back
    // button; false lets the lobby scene close the dialog.
    virtual bool ProcessBackButton();
    virtual void InitUI();
    virtual void ResolveAISlotSelection(int /*seat*/) {}
    virtual void FillSynchroChoices();
    virtual void FillSpeedChoices();
    virtual void FillSlot1Choices();
    virtual void FIllSlot2Choices();
    virtual void FillSlot3Choices();
    virtual void FIllSlot4Choices();
    // The choices into the prepared session.
    virtual void SaveSettings();
    virtual ReservationDialog* CreateReservationDialog();
    virtual int GetAIPlayerUserID(int /*seat*/) { return -1; }
    virtual Brask::String GetAIPlayerName(int /*seat*/) { return Brask::String(); }

    // The choices make a live game: "Live" in the synchronisation list.
    virtual bool IsLiveChosen() const;
    // A player seated in a live game can play no second one: with a live
    // game chosen, the note tells them why and "Create Game" waits. Called
    // whenever the choices or the name change.
    void ApplyOneLiveGameRule();
    bool RefusesLiveGame() const;

    void RevertRememberedSlotSelection();
    // The kind chosen in a seat's dropdown (seats from 0).
    SlotStatus TranslateSlotSelection(int seat) const;
    static SlotStatus TranslateSlotSelection(int seat, int item);
    static int TranslateSlotStatusToSelection(int seat, SlotStatus status);
    static Brask::String TranslateSlotStatusToName(SlotStatus status);

    // None until "Create Game" filled one.
    MultiplayerSession* GetSession() const { return preparedSession.get(); }
    UIInputBox* GetNameInput() const { return nameInput.get(); }
    UIDropdown* GetSpeedDropdown() const { return speedDropdown.get(); }
    UIDropdown* GetSynchroDropdown() const { return synchroDropdown.get(); }
    UIDropdown* GetSeatDropdown(int seat) const;
    UITextArea* GetSeatLabel(int seat) const;
    ReservationDialog* GetReservationDialog() const { return reservationDialog.get(); }
    Area* GetListBackdrop() const { return listBackdrop.get(); }
    UITextArea* GetOneLiveGameNote() const { return oneLiveGameNote.get(); }
    const std::map<Brask::String, int32_t>& GetReservations() const { return reservations; }

protected:
    // The item selected in a dropdown; 0 without a list.
    static int SelectedItem(const UIDropdown* dropdown);
    static void Select(UIDropdown* dropdown, int item);
    void SetChoices(UIDropdown* dropdown, const std::vector<UIBIgPreviewData>& items);
    void SetSeatChoices(int seat, const std::vector<UIBIgPreviewData>& items, int selected);
    int SeatOf(const Brask::GestureAccepter* sender) const;
    bool IsOwnDropdown(const Brask::GestureAccepter* sender) const;
    void OpenReservationDialog();
    void ApplyReservation();
    void ForgetSeatReservation(int seat);
    void TellLobby(bool overlayShown);

    int32_t seatCount;
    Brask::Ptr<UIInputBox> nameInput;
    Brask::Ptr<UIDropdown> speedDropdown;
    Brask::Ptr<UIDropdown> synchroDropdown;
    std::vector<Brask::Ptr<UIDropdown>> seatDropdowns;
    std::vector<Brask::Ptr<UITextArea>> seatLabels;
    Brask::Ptr<Brask::OnlineAccount> ownAccount;
    Brask::Ptr<MultiplayerSession> preparedSession;
    Brask::Ptr<Area> listBackdrop;
    Brask::Ptr<UITextArea> oneLiveGameNote;
    // Login -> user id, at most one seat per login.
    std::map<Brask::String, int32_t> reservations;
    int32_t openedSeat = -1;
    int32_t rememberedSelection = 0;
    Brask::Ptr<ReservationDialog> reservationDialog;
    Brask::Ptr<LobbyData> lobbyData;
    Brask::SoftLinkPtr<MultiplayerLobbyV2> lobby;
};

} // namespace QOR
