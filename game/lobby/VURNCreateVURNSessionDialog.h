#pragma once
// The game's dialog for a new online game: the framework's create dialog
// (name, speed, seats, reservations) with the game's rules variant, card
// set, nine speeds (the fastest from rank 10), automatic or manual start,
// computer opponents for seats 3 and 4 picked in a window of six avatars,
// the game's look, and the choices remembered in the profile's folder for
// the next game. The lobby scene makes it through its CreateCreateDialog
// hook. Main thread only.
#include "QORCreateSessionDialog.h"
#include "VURNRangeSelectionDialog.h"

#include <vector>

namespace VURN {

class Avatar;
class VURNSlotTypeAdapter;

class CreateVURNSessionDialog : public QOR::CreateSessionDialog {
public:
    // The window in which a seat's computer opponent is picked: three
    // levels, each with a female and a male avatar (avatar index = level x 2,
    // plus 1 for male).
    class AISelectionWindow : public QOR::UIDialog {
    public:
        static constexpr int kAvatars = 6;

        AISelectionWindow();
        ~AISelectionWindow() override;

        using QOR::UIDialog::ProcessGesture;
        bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
        // The avatar shows at alpha 84 and takes no taps; the others are
        // enabled at full alpha.
        void SetDisabledIndex(int index);
        // The chosen avatar enlarged and OK enabled; a negative index
        // clears the choice and disables OK.
        void SelectAvatar(int index);
        int GetSelectedIndex() const { return selectedIndex; }
        Avatar* GetAvatar(int index) const;

    private:
        std::vector<Brask::Ptr<Avatar>> avatars;
        int32_t selectedIndex = -1;
    };

    static constexpr int kSeats = 4;
    // The file in the active profile's folder.
    static constexpr const char* kSaveFileName = "lobbysessionsreate.json";
    // A larger remembered-choices file is not read.
    static constexpr long kMaxSaveFileBytes = 64 * 1024;

    CreateVURNSessionDialog(QOR::LobbyData* data, QOR::MultiplayerLobbyV2* lobby);
    ~CreateVURNSessionDialog() override;

    void SetSize(float width, float height) override;
    using QOR::CreateSessionDialog::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    bool ProcessBackButton() override;
    void InitUI() override;
    void ResolveAISlotSelection(int seat) override;
    void FillSpeedChoices() override;
    void FillSlot1Choices() override;
    void FIllSlot2Choices() override;
    void FillSlot3Choices() override;
    void FIllSlot4Choices() override;
    void SaveSettings() override;
    QOR::ReservationDialog* CreateReservationDialog() override;
    // A live speed makes a live game.
    bool IsLiveChosen() const override;
    int GetAIPlayerUserID(int seat) override;
    Brask::String GetAIPlayerName(int seat) override;

    void FillRulesChoices();
    void FillAutostartChoices();
    void FillExpChoices();
    static void AddToSlotData(std::vector<QOR::UIBIgPreviewData>& entries, const char* type);
    VURNSlotTypeAdapter* GetSlotAdapter(int seat) const;
    void OpenRankSelect();
    void OpenRepSelect();
    // False (logged) when the file is missing, too large or no JSON object.
    bool LoadSettingsLocal();
    // False (logged) when the file could not be written.
    bool SaveSettingsLocal();
    // Empty without an active profile.
    Brask::String GetSavePath() const;

    // The speed a list index means for this player (the fastest is listed
    // only from rank 10).
    int SpeedOfListIndex(int index) const;
    // The speed chosen in the list; the endless one for none.
    int ChosenSpeed() const;
    int ListIndexOfSpeed(int speed) const;
    bool SuperBlitzOffered() const;

    QOR::UIDropdown* GetRulesDropdown() const { return rulesDropdown.get(); }
    QOR::UIDropdown* GetAutostartDropdown() const { return autostartDropdown.get(); }
    QOR::UIDropdown* GetCardSetDropdown() const { return cardSetDropdown.get(); }
    QOR::Area* GetSlotsBackground() const { return slotsBackground.get(); }
    AISelectionWindow* GetAIWindow() const { return aiSelectionWindow.get(); }
    RangeSelectionDialog* GetRankSelectDialog() const { return rankSelectDialog.get(); }
    int GetAISlotIndex() const { return aiSlotIndex; }

private:
    QOR::UIDropdown* MakeGameDropdown();
    void OpenRangeDialog(Brask::Ptr<RangeSelectionDialog>& held, const char* prefix, int from, int to, int player);

    Brask::Ptr<QOR::UIDropdown> rulesDropdown;
    Brask::Ptr<QOR::Area> slotsBackground;
    Brask::Ptr<QOR::UIDropdown> autostartDropdown;
    Brask::Ptr<QOR::UIDropdown> cardSetDropdown;
    Brask::Ptr<QOR::UITextButton> rankButton;
    Brask::Ptr<QOR::UITextButton> reputationButton;
    Brask::Ptr<RangeSelectionDialog> rankSelectDialog;
    Brask::Ptr<RangeSelectionDialog> reputationSelectDialog;
    int32_t rankRange[2] = {0, 50};
    int32_t reputationRange[2] = {0, 50};
    Brask::Ptr<AISelectionWindow> aiSelectionWindow;
    int32_t aiSlotIndex = -1;
};

} // namespace VURN
