#pragma once
// A download that only pretends: every 200 ms its total grows by 0 to 4
// until it reaches 100; while the total is still below 2 it reports a
// failure. It never reports completion. For trying the progress screen.
#include "BraskTimer.h"
#include "QORDownloader.h"

namespace QOR {

class DownloaderTester : public Downloader {
public:
    DownloaderTester();
    void StartDownloading() override;
    // One tick.
    void Update();

    float GetTotal() const { return total; }
    bool IsTicking() const { return timer.running; }

private:
    Brask::Timer timer;
    float total = 0;
};

} // namespace QOR
