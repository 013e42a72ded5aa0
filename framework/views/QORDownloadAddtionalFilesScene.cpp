/*
 * Shows the progress of one download job and passes its end on to the creator. Loading builds the
 * widgets, binds the job's three callbacks to this scene and only then starts the job. From there
 * the job drives everything: updates and completion go through ShowProgress, while a failure
 * rewrites the title. The callbacks point at this object, so they are released both with the
 * resources and in the destructor.
 */
#include "QORDownloadAddtionalFilesScene.h"

#include "QORBMLabel.h"
#include "QORProgressBar.h"
#include "QORUIManager.h"

#include <algorithm>

namespace QOR {

const char* const DownloadAddtionalFilesScene::CLASS_NAME = "DownloadAddtionalFilesScene";

namespace {

constexpr float kBarWidth = 1400, kBarHeight = 200;

const char* ProgressFont() {
    UIManager* ui = UIManager::GetInstance();
    return ui && ui->GetDefaultFont() ? ui->GetDefaultFont() : "";
}

} // namespace

DownloadAddtionalFilesScene::DownloadAddtionalFilesScene(Brask::Ptr<Downloader> job, Completion completion)
    : completion(completion), job(std::move(job)) {}

// The job is reference counted and may outlive the scene, so its callbacks are dropped here too,
// in case releaseResources was not run.
DownloadAddtionalFilesScene::~DownloadAddtionalFilesScene() {
    if (job)
        job->ReleaseCallbacks();
}

bool DownloadAddtionalFilesScene::Is(const char* className) const {
    return className == CLASS_NAME || Scene::Is(className);
}

void DownloadAddtionalFilesScene::loadResources() {
    Scene::loadResources();
    if (rootArea) {
        // Cut to whole units: a root 1025 wide gives 512, not 512.5.
        const float centreX = float(int(rootArea->GetWidth() * 0.5f));
        const float centreY = float(int(rootArea->GetHeight() * 0.5f));
        bar = ProgressBar::CreateMonocolored(kBarWidth, kBarHeight, 0, 0, 0, 255, 255, 255, 0, 0, 0);
        bar->SetPivot(0.5f, 0.5f);
        bar->SetPadding(10, 10, 10, 10);
        rootArea->Add(Brask::Ptr<Component>(bar.get()), centreX, centreY);
        bar->SetDrawLayer(1);
        bar->SetAnimLayer(1);

        progressLabel = new BMLabel(ProgressFont(), 0, 0, kBarWidth, kBarHeight, "0 / 100", false);
        progressLabel->SetColor(100, 100, 100, 255);
        progressLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
        progressLabel->SetHAlign(Brask::TextStyle::H_CENTER);
        progressLabel->SetFontSize2Scale(50);
        bar->Add(Brask::Ptr<Component>(progressLabel.get()), 0, 0);

        title = new BMLabel(ProgressFont(), 0, 0, kBarWidth, kBarHeight, "Downloading additional files...", false);
        title->SetVAlign(Brask::TextStyle::V_MIDDLE);
        title->SetHAlign(Brask::TextStyle::H_CENTER);
        title->SetPivot(0.5f, 0.5f);
        title->SetFontSize2Scale(60);
        // The title's middle lies 140 below the bar's centre. The bar ends at 100, so the centred
        // text line sits around 40 under its edge, although the two boxes overlap.
        rootArea->Add(Brask::Ptr<Component>(title.get()), centreX, centreY + kBarHeight * 0.5f + 40);
    }
    // Starting comes last, so that even an early report finds its callback bound and the widgets
    // built. The job also runs without a root area, which is why the handlers check their widgets
    // for null.
    if (job) {
        job->failedCallback = Downloader::Failed(this, &DownloadAddtionalFilesScene::OnDownloadFailed);
        job->completedCallback = Downloader::Completed(this, &DownloadAddtionalFilesScene::OnDownloadCompleted);
        job->progressCallback = Downloader::Progress(this, &DownloadAddtionalFilesScene::OnDownloadUpdate);
        job->StartDownloading();
    }
}

void DownloadAddtionalFilesScene::releaseResources() {
    if (job)
        job->ReleaseCallbacks();
    Scene::releaseResources();
}

// The label jumps to the value at once while the bar animates towards it, so the two can differ
// for a moment.
void DownloadAddtionalFilesScene::ShowProgress(int value) {
    if (bar)
        bar->SetProgressAnimated(value, Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    if (progressLabel)
        progressLabel->SetText(Brask::String::Format("%d / 100", value).c_str());
}

// Capped at 100, then cut to an integer: 99.9 shows 99 and 130 shows 100. Reaching 100 here does
// not run the completion callback.
void DownloadAddtionalFilesScene::OnDownloadUpdate(float progress) {
    ShowProgress(int(std::min(progress, 100.0f)));
}

void DownloadAddtionalFilesScene::OnDownloadCompleted() {
    // The last update may have stopped short of 100. The callback runs after this and nothing
    // follows it, so it may remove the scene.
    ShowProgress(100);
    if (completion)
        completion();
}

// The bar keeps its last value and the completion callback is not run.
void DownloadAddtionalFilesScene::OnDownloadFailed(Brask::String text) {
    if (!title)
        return;
    title->SetColor(255, 10, 10, 255);
    title->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    title->SetTextAutoresizing(true);
    title->SetText((Brask::String("Error: ") + text).c_str());
}

} // namespace QOR
