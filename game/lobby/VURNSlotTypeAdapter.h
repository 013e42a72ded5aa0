#pragma once
// The adapter of a seat dropdown in the game's create dialog: the opened
// list shows one card per seat type; the collapsed face shows the seat as
// an avatar (the player himself, a computer opponent, the reserved user's
// name or the seat type), coloured by the seat type.
#include "QORCreateSessionDialog.h"
#include "QORUITextArea.h"

namespace VURN {

class VURNSlotTypeAdapter : public QOR::SlotTypeAdapter {
public:
    // `slotIndex` 0 to 3; `nameLabel` the seat's name label (none for the
    // first seat); `aiIndex` the computer opponent's avatar, -1 for none.
    VURNSlotTypeAdapter(const std::vector<QOR::UIBIgPreviewData>& entries, int slotIndex, QOR::UITextArea* nameLabel,
                        int aiIndex);
    ~VURNSlotTypeAdapter() override;

    // A new seat-type card for every call.
    Brask::Ptr<QOR::Component> GetComponent(int index, QOR::Component* recycled, QOR::Component* list,
                                            bool selected) override;
    void GetComponentSize(int index, float& width, float& height, QOR::Component* list, bool selected) override;
    Brask::Ptr<QOR::Component> GetPreviewComponent(int index, QOR::Component* recycled, QOR::UIComponent* dropdown,
                                                   bool selected) override;

    // 1, or less where the cards at full height are taller than `list`.
    float CardFit(const QOR::Component* list);

    int slotIndex;
    Brask::Ptr<QOR::UITextArea> nameLabel;
    // The computer opponent's avatar: level index / 2, female when even.
    int aiAvatarIndex;
};

} // namespace VURN
