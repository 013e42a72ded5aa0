#pragma once
// The attacker picks the target of an aggression or a war card: one slot
// per other playing seat with its portrait and strength, the attacker's
// advantage against it, the pacts between them, the backs of its military
// cards, its military actions and a preview of what the card would take.
// Seats the card cannot be played against are veiled and cannot be picked.
// Confirming sends the card's play for the seat stored at construction.
#include "QORBMLabel.h"
#include "VURNButtonRound.h"
#include "VURNDialog.h"

#include <map>

namespace VURN {

class Military;
class MilitaryCard;
class Player;

class ChooseOpponentDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "ChooseOpponentDialog"

    ChooseOpponentDialog(MilitaryCard* card, Player* attacker);
    ~ChooseOpponentDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Always hides for good: the dialog is never shown again.
    void Hide(bool removeWhenDone) override;
    void SetAcceptingEvents() override;
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;

    void SelectPlayer(Player* player);
    bool IsValidTarget(Player* player) const;
    // "+3", "0", "-2".
    static void AppendStrengthDiff(Brask::String& text, int difference);
    // The rich-text picture of the preview texts.
    static Brask::String FormatImage(const Brask::String& path);
    // The preview text of the card for that target (rich text; empty for
    // the cards previewed by pictures or not at all).
    static Brask::String PreviewText(const Military* card, Player* target);
    // Whether the play is committed at once (the target must answer).
    static bool IsPlayDefinitive(const Military* card, Player* attacker, Player* target);

    Player* GetSelectedTarget() const { return selected.get(); }
    QOR::Area* GetSlot(Player* player) const;
    QOR::BMLabel* GetAdvantageLabel(Player* player) const;
    ButtonRound* GetOkButton() const { return okButton.get(); }
    ButtonRound* GetCancelButton() const { return cancelButton.get(); }
    QOR::Component* GetNote() const { return note.get(); }

private:
    void addSlot(Player* target, float y);
    void addAdvantage(QOR::Area* slot, Player* target);
    void addHandBox(QOR::Area* slot, Player* target);
    void addPreview(QOR::Area* slot, Player* target);
    void addPactSeals(QOR::Area* slot, QOR::Component* portrait, Player* target);
    void confirm();
    void openCastleDialog(Military* military, int index);
    bool drivesAttacker() const;
    int attackOn(Player* target) const;
    int defenceOf(Player* target) const;

    Brask::SoftLinkPtr<Player> attacker;
    Brask::SoftLinkPtr<Player> selected;
    Brask::SoftLinkPtr<MilitaryCard> card;
    std::map<Player*, Brask::Ptr<QOR::Area>> slots;
    std::map<Player*, Brask::Ptr<QOR::BMLabel>> labels;
    Brask::Ptr<ButtonRound> okButton;
    Brask::Ptr<ButtonRound> cancelButton;
    Brask::Ptr<QOR::Component> note;
    bool done = false;
};

} // namespace VURN
