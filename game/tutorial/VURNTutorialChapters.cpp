// Runs the code of the current step: each chapter's steps live in their own
// file (VURNTutorialChapter1.cpp to VURNTutorialChapter10.cpp) and enter
// their chapter's function in the table below.
#include "VURNGameSession.h"
#include "VURNTutorial.h"

#include <array>

namespace VURN {

void Tutorial::PerformStep() {
    using ChapterSteps = void (Tutorial::*)();
    static constexpr std::array<ChapterSteps, kChapters + 1> kChapterSteps = {
        nullptr, &Tutorial::PerformChapter1, &Tutorial::PerformChapter2, &Tutorial::PerformChapter3,
        &Tutorial::PerformChapter4, &Tutorial::PerformChapter5, &Tutorial::PerformChapter6,
        &Tutorial::PerformChapter7, &Tutorial::PerformChapter8, &Tutorial::PerformChapter9,
        &Tutorial::PerformChapter10,
    };
    const int chapter = ChapterOfStep(phase);
    if (chapter < 1 || chapter > kChapters)
        return;
    if (ChapterSteps steps = kChapterSteps[(size_t)chapter])
        (this->*steps)();
}

void Tutorial::BeginChapterTurn(int chapter, bool music) {
    SaveChapter(chapter);
    if (GameSession* gameSession = session.get(); gameSession && music)
        gameSession->StartCorrespondingMusic();
    if (welcomeBackPending)
        DoWelcomeBack();
    AddWaitForTurn();
    AddDelay(300);
    AddCaption("Actions");
    AddDelay(2000);
}

} // namespace VURN
