#pragma once
// Opening the bug report window from the main menu and from the board: the
// layout "ComponentsConf/bug_report_new.yaml" with the common texts, a
// clear backdrop, 1600 x 1100 scaled by the interface scale and centred,
// in a window scene of its own over whatever runs. Its end is tagged.
#include "QORBugReportWindow.h"

namespace VURN {

class BugReport {
public:
    static constexpr float kWidth = 1600, kHeight = 1100;

    // The window, opened; null without a running game.
    static Brask::Ptr<QOR::BugReportWindow> Show();
    // The window's result: "BRXS" with whether local files went along when
    // the report was sent, "BRXC" otherwise.
    static void Closed(bool sent, bool withLocalFiles);
};

} // namespace VURN
