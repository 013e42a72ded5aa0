#pragma once
// A download job that reports through three callbacks: a failure with its
// text, completion, and progress from 0 to 100.
#include "BraskRefCount.h"
#include "BraskString.h"
#include "FastDelegate.h"

namespace QOR {

class Downloader : public Brask::RefCount {
public:
    using Failed = fastdelegate::FastDelegate1<Brask::String, void>;
    using Completed = fastdelegate::FastDelegate0<void>;
    using Progress = fastdelegate::FastDelegate1<float, void>;

    ~Downloader() override { ReleaseCallbacks(); }

    virtual void StartDownloading() = 0;
    // The listener goes: no later report reaches it.
    void ReleaseCallbacks() {
        failedCallback.clear();
        completedCallback.clear();
        progressCallback.clear();
    }

    Failed failedCallback;
    Completed completedCallback;
    Progress progressCallback;
};

} // namespace QOR
