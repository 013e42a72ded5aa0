#pragma once
// A progress screen for a download job: a bar with "n / 100" in it and a
// title under it that turns into the error when the job fails. Completion
// fills the bar and runs the creator's callback. Reachable from the
// developer console (DOWNLOADTEST, with the simulated job).
#include "QORDownloader.h"
#include "QORScene.h"

namespace QOR {

class BMLabel;
class ProgressBar;

class DownloadAddtionalFilesScene : public Scene {
public:
    static const char* const CLASS_NAME; // "DownloadAddtionalFilesScene"
    using Completion = fastdelegate::FastDelegate0<void>;

    // `job` may be null: the screen then only shows.
    DownloadAddtionalFilesScene(Brask::Ptr<Downloader> job, Completion completion);
    ~DownloadAddtionalFilesScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    // The job's reports reach no scene from now on.
    void releaseResources() override;
    void ReleaseCallbacks() { completion.clear(); }

    void OnDownloadCompleted();
    void OnDownloadFailed(Brask::String text);
    void OnDownloadUpdate(float progress);

    ProgressBar* GetProgressBar() const { return bar.get(); }
    BMLabel* GetProgressLabel() const { return progressLabel.get(); }
    BMLabel* GetTitle() const { return title.get(); }

private:
    void ShowProgress(int value);

    Completion completion;
    Brask::Ptr<Downloader> job;
    Brask::Ptr<ProgressBar> bar;
    Brask::Ptr<BMLabel> progressLabel;
    Brask::Ptr<BMLabel> title;
};

} // namespace QOR
