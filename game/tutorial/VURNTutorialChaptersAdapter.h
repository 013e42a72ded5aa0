#pragma once
// The tutorial's chapter list: chapters 1 to 10, each unlocked when its own
// save exists in the active profile's save folder (chapter 1 always is),
// drawn as chapter items. The continue dialog and the pause menu each keep
// one, in their own style.
#include "QORUIListAdapter.h"

#include <vector>

namespace VURN {

class TutorialChaptersAdapter : public QOR::UIListAdapter {
public:
    static constexpr int kChapterCount = 10;

    struct Entry {
        int chapter;
        bool unlocked;
    };

    // The entries are read at once.
    explicit TutorialChaptersAdapter(bool pauseMenuStyle);
    ~TutorialChaptersAdapter() override;

    int GetCount() override { return int(entries.size()); }
    // Reuses the offered view when it is a chapter item; the item is the
    // parent's width and 120 high, both times 1 - (1 - s) / 2 for the
    // interface scaling s. Null outside the entries.
    Brask::Ptr<QOR::Component> GetComponent(int index, QOR::Component* recycled, QOR::Component* parent,
                                            bool selected) override;
    // Only an unlocked entry can be selected.
    bool Select(int index) override;

    // Looks for the chapter saves again and tells the lists.
    void UpdateData();
    // The entry before the first locked one, or the last when none is.
    int GetLastUnlocked() const;
    // The chapter of an entry, 0 outside the entries.
    int GetChapter(int index) const;
    const std::vector<Entry>& GetEntries() const { return entries; }
    bool IsPauseMenuStyle() const { return pauseMenuStyle; }

    // Whether the event log "<save folder><stem>.events" exists; nothing
    // is read.
    static bool IsSaved(const Brask::String& stem);

private:
    std::vector<Entry> entries;
    bool pauseMenuStyle;
};

} // namespace VURN
