#pragma once
// The warning before a turn ends with something left undone: a list of
// warnings in a fixed order (uprising, civil actions, the Selivorus card,
// a better tactic, wonder and leader abilities, famine, corruption), each
// of four topics with a button that switches to its detailed explanation,
// and the two answers, end the turn or go back. The board builds it once;
// the action phase shows it and answers its buttons. It decides nothing.
#include "VURNButtonRound.h"
#include "VURNDialog.h"

#include <utility>
#include <vector>

namespace QOR {
class BMLabel;
}

namespace VURN {

class FancyLabel;
class Player;

class ConfirmEndTurnDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "ConfirmEndTurnDialog"

    enum DetailTopic : int32_t {
        TopicNone = 0,
        TopicSummary = 1,
        TopicUprising = 2,
        TopicTactic = 3,
        TopicCorruption = 4,
        TopicFamine = 5,
    };

    ConfirmEndTurnDialog();
    ~ConfirmEndTurnDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void Init();
    // The summary for the seat, the dialog as high as its tallest topic.
    void Show(Player* seat);
    using Dialog::Show;
    // Another topic's text and buttons; the size stays.
    void SwitchContent(DetailTopic value);
    // Builds the topic's text; with `createButtons` also its buttons.
    void PrepareContent(DetailTopic value, bool createButtons);
    // Lays out the text and buttons; the height the current text needs.
    float ArrangeSizes();
    void AddDetailButton(const Brask::String& label, DetailTopic value, bool create);
    void ClearDetailButtons();
    void SetAcceptingEvents() override;

    Brask::Ptr<ButtonRound> GetConfirmButton() const { return confirmButton; }
    Brask::Ptr<ButtonRound> GetCancelButton() const { return cancelButton; }
    bool IsThisConfirmButon(const Brask::Ptr<QOR::Component>& c) const;
    bool IsThisCancelButon(const Brask::Ptr<QOR::Component>& c) const;
    DetailTopic GetDetailButtonTopic(const Brask::Ptr<QOR::Component>& c) const;
    bool IsThisDetailButton(const Brask::Ptr<QOR::Component>& c) const;

    DetailTopic GetTopic() const { return topic; }
    const Brask::String& GetContent() const { return text; }
    const std::vector<std::pair<Brask::Ptr<ButtonRound>, DetailTopic>>& GetDetailButtons() const {
        return detailButtons;
    }
    QOR::BMLabel* GetBody() const { return body.get(); }
    FancyLabel* GetCaption() const { return caption.get(); }

private:
    void PrepareSummary(bool createButtons);
    void PrepareUprising(bool createButtons);
    void PrepareTactic(bool createButtons);
    void PrepareCorruption(bool createButtons);
    void PrepareFamine(bool createButtons);
    // The back button and the closing line of a detail topic.
    void EndDetails(bool createButtons);
    // Puts the text into the body and fits the body to it.
    void FitBody();

    // Held weakly: the dialog outlives sessions on the board.
    Brask::WeakPtr<Player> player;
    DetailTopic topic = TopicNone;
    Brask::String text;
    std::vector<std::pair<Brask::Ptr<ButtonRound>, DetailTopic>> detailButtons;
    Brask::Ptr<ButtonRound> confirmButton;
    Brask::Ptr<ButtonRound> cancelButton;
    Brask::Ptr<FancyLabel> caption;
    Brask::Ptr<QOR::BMLabel> body;
};

} // namespace VURN
