#pragma once
// The developer's value editor over the game scene: six values of one
// seat (culture, science, yellow and blue bank, population born, civil
// actions left) raised or lowered in steps of one, then sent on OK as one
// edit event per changed value. Only offline games played on this device
// in edit mode open it.
#include "VURNBaseScene.h"

#include <array>

namespace VURN {

class Button;
class ButtonRound;
class GameScene;
class Label;
class Player;

class EditValues : public BaseScene {
public:
    static const char* const CLASS_NAME; // "EditValues"

    // The rows from top to bottom.
    enum Row { Culture = 0, Science, Yellow, Blue, Born, WhiteActions, RowCount };

    EditValues();
    explicit EditValues(QOR::Scene* parent);
    ~EditValues() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;

    // The game's one editor, made over `scene` on first use and shown for
    // `player`; null (nothing opened) unless edit mode is on and the game
    // is an offline one played on this device, not spectated or loading.
    static EditValues* Open(GameScene* scene, Player* player);
    static bool EditingAllowed();

    // Makes `player` the edited seat, drops the pending changes, refreshes.
    void SetZoomedPlayer(Player* player);
    Player* GetEditedPlayer() const { return editedPlayer.get(); }

    // Add `step` to the row's pending change when its limit allows; the
    // row's label is rewritten in any case.
    void ChangeCulture(int step) { Change(Culture, step); }
    void ChangeScience(int step) { Change(Science, step); }
    void ChangeYellow(int step) { Change(Yellow, step); }
    void ChangeBlue(int step) { Change(Blue, step); }
    void ChangeBorn(int step) { Change(Born, step); }
    void ChangeWhiteActions(int step) { Change(WhiteActions, step); }
    void Change(Row row, int step);

    int GetChange(Row row) const { return changes[row]; }
    Button* GetPlus(Row row) const { return plus[row].get(); }
    Button* GetMinus(Row row) const { return minus[row].get(); }
    Button* GetCulturePlus() const { return GetPlus(Culture); }
    Button* GetCultureMinus() const { return GetMinus(Culture); }
    Button* GetScienceMinus() const { return GetMinus(Science); }
    ButtonRound* GetOkButton() const { return okButton.get(); }
    Label* GetLabel(Row row) const { return labels[row].get(); }

private:
    int CurrentValue(Row row) const;
    bool WithinLimit(Row row, int change) const;
    void RefreshLabel(Row row);
    void SendChanges();

    Brask::WeakPtr<Player> editedPlayer;
    std::array<Brask::Ptr<Button>, RowCount> plus;
    std::array<Brask::Ptr<Button>, RowCount> minus;
    Brask::Ptr<ButtonRound> okButton;
    std::array<int, RowCount> changes{};
    std::array<Brask::Ptr<Label>, RowCount> labels;
};

} // namespace VURN
