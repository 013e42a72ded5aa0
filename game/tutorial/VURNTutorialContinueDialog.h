#pragma once
// The question the main menu asks when the tutorial is picked again while
// one is saved: continue it (Yes), start anew (No), or choose a chapter.
// The chapter button, shown once chapter 2 is saved, switches the dialog
// for good to the list of chapters with a button that starts the selected
// one. The owner hands the dialog its gestures and the scene's list events,
// and acts on `answer` when the dialog takes a gesture (Yes, No or close).
// The chapter button, the load button and the list's selection are handled
// by the dialog itself and not taken: the load button starts the chosen
// chapter through the game, and the dialog stays open with its list.
#include "QORUIScrollList.h"
#include "VURNConfirmDialog.h"
#include "VURNTutorialChaptersAdapter.h"

namespace VURN {

class TutorialContinueDialog : public ConfirmDialog {
public:
    static const char* const CLASS_NAME; // "TutorialContinueDialog"

    // The menu opens it 1800 x 480 with the prefix "continue_" and a close
    // button. The scene becomes the list's listener once the list is shown.
    TutorialContinueDialog(QOR::Scene* scene, float width, float height, const char* keyPrefix, bool flag);
    // The scene stops listening to the list.
    ~TutorialContinueDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Builds the chapter list on first use, shows it with the load button
    // only, grows to 1700 x 1000 and selects the last unlocked chapter.
    void ShowChapters();
    void SetSize(float width, float height) override;
    // The chapter and load buttons and the list's selection (a click) act
    // and answer false; then the confirm dialog's Yes, No and close, which
    // answer true. A close also ends the scene's listening to the list.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;

    ButtonRound* GetSelectButton() const { return selectButton.get(); }
    ButtonRound* GetLoadButton() const { return loadButton.get(); }
    QOR::UIScrollList* GetChapterList() const { return chapterList.get(); }
    TutorialChaptersAdapter* GetChaptersAdapter() const { return chaptersAdapter.get(); }

private:
    // Centred at the bottom beside Yes and No, or in Yes's place without it.
    void PlaceSelectButton(float width, float height);
    void ChooseSelectedChapter();
    void StopListening();

    Brask::SoftLinkPtr<QOR::Scene> scene;
    Brask::Ptr<ButtonRound> selectButton;
    Brask::Ptr<ButtonRound> loadButton;
    Brask::Ptr<QOR::UIScrollList> chapterList;
    Brask::Ptr<TutorialChaptersAdapter> chaptersAdapter;
};

} // namespace VURN
