/*
 * Turns the presence of save files into rows of a list. UpdateData rebuilds the entries from disk
 * and then notifies the list; the constructor calls it, so entry i holds chapter i + 1 from the
 * start. The index queries and GetComponent read that snapshot, so a save written or removed later
 * shows only after another UpdateData.
 */
#include "VURNTutorialChaptersAdapter.h"

#include "BraskFile.h"
#include "QOREventSaver.h"
#include "QORGame.h"
#include "VURNGame.h"
#include "VURNTutorialChapterItem.h"

namespace VURN {

namespace {

constexpr float kItemHeight = 120;

float UIScaling() {
    QOR::Game* game = QOR::GetQORGame();
    return game ? game->GetUIScaling() : 1.0f;
}

} // namespace

TutorialChaptersAdapter::TutorialChaptersAdapter(bool pauseMenuStyle) : pauseMenuStyle(pauseMenuStyle) {
    UpdateData();
}

TutorialChaptersAdapter::~TutorialChaptersAdapter() = default;

bool TutorialChaptersAdapter::IsSaved(const Brask::String& stem) {
    // The same folder the session's saver writes to.
    Brask::String path = QOR::EventSaver().GetEventsFilePath(stem);
    return Brask::File::fileExists(path.c_str());
}

void TutorialChaptersAdapter::UpdateData() {
    entries.clear();
    // Added without a file check, so the list is never empty after an update and GetLastUnlocked
    // has at least index 0 to return.
    entries.push_back({1, true});
    for (int chapter = 2; chapter <= kChapterCount; ++chapter)
        entries.push_back({chapter, IsSaved(Game::GetTutorialChapterSaveFile(chapter))});
    ready = true;
    NotifyDataSetChanged();
}

// Stops at the first gap: with chapters 2 and 4 saved but not 3, it returns index 1, although
// index 3 is unlocked too.
int TutorialChaptersAdapter::GetLastUnlocked() const {
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].unlocked)
            return int(i) - 1;
    return int(entries.size()) - 1;
}

int TutorialChaptersAdapter::GetChapter(int index) const {
    return index >= 0 && index < int(entries.size()) ? entries[size_t(index)].chapter : 0;
}

bool TutorialChaptersAdapter::Select(int index) {
    return index >= 0 && index < int(entries.size()) && entries[size_t(index)].unlocked;
}

Brask::Ptr<QOR::Component> TutorialChaptersAdapter::GetComponent(int index, QOR::Component* recycled,
                                                                 QOR::Component* parent, bool selected) {
    if (index < 0 || index >= int(entries.size()))
        return nullptr;
    Brask::Ptr<TutorialChapterItem> item;
    if (recycled && recycled->Is(TutorialChapterItem::CLASS_NAME))
        item = static_cast<TutorialChapterItem*>(recycled);
    else
        item = new TutorialChapterItem();
    // Rows follow only half of the scaling's distance from 1: a scaling of 0.8 gives 0.9, so a row
    // is 108 high.
    const float size = 1 - (1 - UIScaling()) / 2;
    item->SetSize((parent ? parent->GetWidth() : 0) * size, kItemHeight * size);
    const Entry& entry = entries[size_t(index)];
    item->Set(entry.chapter, entry.unlocked, selected, pauseMenuStyle);
    return Brask::Ptr<QOR::Component>(item.get());
}

} // namespace VURN
