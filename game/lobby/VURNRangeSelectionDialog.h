#pragma once
// Chooses a from-to range of a player property (rank, reputation) for a
// new game: two number selectors side by side, each with an open end that
// means no limit, a sentence that says the range in words, and the
// player's own value, which must stay inside the range and flashes when a
// selector is pushed back to it. The range is read through the two
// selectors' GetNumber (0 for an open end). Main thread only.
#include "QORUIDialog.h"
#include "QORUINumberSelect.h"

namespace VURN {

class Label;

class RangeSelectionDialog : public QOR::UIDialog {
public:
    // Keys of the table "lobbyStrings".
    RangeSelectionDialog(const char* titleKey, const char* fromKey, const char* toKey, const char* anyKey,
                         const char* playerInfoKey, const char* descAnyKey, const char* descHigherKey,
                         const char* descLowerKey, const char* descRangeKey, int rangeFrom, int rangeTo,
                         int playerValue);
    ~RangeSelectionDialog() override;

    void SetSize(float width, float height) override;
    using QOR::UIDialog::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    // With listeners told, so the range's rules run on the new value.
    void SetFrom(int value);
    void SetTo(int value);
    // The red copy of the player's value shows and fades.
    void HightlightInfo();

    QOR::UINumberSelect* GetFromSelect() const { return fromSelect.get(); }
    QOR::UINumberSelect* GetToSelect() const { return toSelect.get(); }
    QOR::UITextArea* GetDescriptionText() const { return descriptionText.get(); }
    QOR::UITextArea* GetPlayerInfoText() const { return playerInfoText.get(); }
    QOR::UITextArea* GetPlayerInfoHighlight() const { return playerInfoHighlight.get(); }
    Label* GetTitleLabel() const { return titleLabel.get(); }

private:
    void StyleSelector(QOR::UINumberSelect& select);
    void LayoutRangeArea(QOR::Area& area, QOR::UITextArea& caption, QOR::UINumberSelect& select);
    void UpdateDescription(int from, int to);

    Brask::Ptr<Label> titleLabel;
    Brask::Ptr<QOR::Area> fromArea;
    Brask::Ptr<QOR::UITextArea> fromCaption;
    Brask::Ptr<QOR::UINumberSelect> fromSelect;
    Brask::Ptr<QOR::Area> toArea;
    Brask::Ptr<QOR::UITextArea> toCaption;
    Brask::Ptr<QOR::UINumberSelect> toSelect;
    Brask::Ptr<QOR::UITextArea> descriptionText;
    Brask::Ptr<QOR::UITextArea> playerInfoText;
    Brask::Ptr<QOR::UITextArea> playerInfoHighlight;
    Brask::String descAnyKey, descHigherKey, descLowerKey, descRangeKey;
    int32_t rangeFrom;
    int32_t rangeTo;
    int32_t playerValue;
};

} // namespace VURN
