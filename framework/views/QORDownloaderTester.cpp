#include "QORDownloaderTester.h"

#include "BraskRandom.h"

namespace QOR {

DownloaderTester::DownloaderTester() : timer("DownloaderTester") {
    timer.callback = fastdelegate::FastDelegate0<void>(this, &DownloaderTester::Update);
}

void DownloaderTester::StartDownloading() {
    timer.duration = 200;
    timer.repeat = true;
    timer.Reset();
    timer.Start();
}

void DownloaderTester::Update() {
    static Brask::Random random;
    total += float(int(random.GetRand() * 5));
    if (total < 2 && failedCallback)
        failedCallback("Internet explode!! You can't download anymore!");
    if (total >= 100)
        timer.Stop();
    if (progressCallback)
        progressCallback(total);
}

} // namespace QOR
