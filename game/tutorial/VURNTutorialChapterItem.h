#pragma once
// One row of the tutorial's chapter list: a stretched plate with the
// chapter's title. Locked chapters are greyed; the selected row is lit.
// The continue dialog and the pause menu draw the plate from different
// pictures.
#include "QORUIComponent.h"
#include "QORUITextArea.h"

namespace VURN {

class TutorialChapterItem : public QOR::UIComponent {
public:
    static const char* const CLASS_NAME; // "TutorialChapterItem"

    static const char* const PLATE;                   // "lobby/running_session.png"
    static const char* const PLATE_SELECTED;          // "lobby/running_session_selected.png"
    static const char* const PLATE_LOCKED;            // "lobby/running_session_finished.png"
    static const char* const BUTTON;                  // "lobby/tutorial_chapter_button.png"
    static const char* const BUTTON_LOCKED;           // "lobby/tutorial_chapter_button_disabled.png"

    TutorialChapterItem();
    ~TutorialChapterItem() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The title of the common key "tut_chap<chapter>" and the look of the
    // state: the selected plate wins over the locked and unlocked ones.
    void Set(int chapter, bool unlocked, bool selected, bool pauseMenuStyle);
    // The title sits 200 in from the left, 100 short of the right edge.
    void SetSize(float width, float height) override;
    // The look is set by Set only.
    void UpdateUIState() override {}

    bool IsUnlocked() const { return unlocked; }
    QOR::UITextArea* GetChapterLabel() const { return chapterLabel.get(); }

private:
    bool unlocked = false;
    Brask::Ptr<QOR::UITextArea> chapterLabel;
};

} // namespace VURN
