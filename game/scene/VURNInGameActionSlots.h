#pragma once
// The current player's civil and military actions beside the control bar:
// one slot per action he has this turn, a ball in each slot still unused.
#include "QORArea.h"

namespace VURN {

class InGameActionSlots : public QOR::Area {
public:
    // Counts never exceed this many slots per row.
    static constexpr unsigned kMaxSlots = 32;

    InGameActionSlots(float x, float y, float width, float height);
    ~InGameActionSlots() override;

    void SetCivilActions(unsigned overall, unsigned unused);
    void SetMilitaryActions(unsigned overall, unsigned unused);
    void SetUlmaridReminderVisible(bool visible);
    // Rebuilds the slots of both rows from the stored counts. The two rows
    // themselves live as long as this area, so a row handed out once (to a
    // visibility setter, to the tutorial's emphasis) stays the shown one.
    void UpdateUI();

    struct RowLook {
        float margin;
        float yOther, yFirst;
        float widthFirst, widthOther;
        float heightOther, heightFirst;
        float step;
        const char* imageFirst;
        const char* imageOther;
        float ballOffsetFirst;
        const char* ballImage;
    };
    // Fills a row anew: slot 0 is the rightmost; slots past `overall` show only a ball.
    void FillSlots(QOR::Area& row, unsigned overall, unsigned unused, const RowLook& look);

    QOR::Area* GetCivilSlots() const { return civilSlots.get(); }
    QOR::Area* GetMilitarySlots() const { return militarySlots.get(); }
    unsigned GetCivilOverall() const { return civilOverall; }
    unsigned GetCivilUnused() const { return civilUnused; }

    bool civilVisible = true;
    bool militaryVisible = true;

private:
    // An empty row over the whole area, added as a child.
    Brask::Ptr<QOR::Area> NewRow();

    unsigned civilOverall = 0;
    unsigned civilUnused = 0;
    unsigned militaryOverall = 0;
    unsigned militaryUnused = 0;
    Brask::Ptr<QOR::Area> civilSlots;
    Brask::Ptr<QOR::Area> militarySlots;
    Brask::Ptr<QOR::Area> ulmaridToken;
};

} // namespace VURN
