#pragma once
// Opening the bug report window from the main menu and from the board: the
// layout "ComponentsConf/bug_report_new.yaml" with the common texts, a
// clear backdrop, 1600 x 1100, centred, in a window scene of its own over
// whatever runs. Its end is tagged.
#include "QORBugReportWindow.h"

namespace VURN {

class BugReport {
public:
    static constexpr float kWidth = 1600, kHeight = 1100;

    // The window, opened; null without a running game.
    static Brask::Ptr<QOR::BugReportWindow> Show();
    // The board's "Report Bug!": the window made over the board's root,
    // unscaled, then taken into a window scene that shows it at once; its
    // end goes to `closed`. Null without a running game or a root.
    static Brask::Ptr<QOR::BugReportWindow> ShowOverBoard(QOR::Area* root,
                                                          QOR::BugReportWindow::ClosedCallback closed);
    // The window's result: "BRXS" with whether local files went along when
    // the report was sent, "BRXC" otherwise.
    static void Closed(bool sent, bool withLocalFiles);
};

} // namespace VURN
