#pragma once
// What the player does in each step of the tutorial that waits for him,
// chapter by chapter, as the tutorial player of TutorialDriver.h reads it.
#include "TutorialDriver.h"

#include <vector>

namespace TutorialTest {

using CC = VURN::CivilConsts;

inline const std::vector<DriverStep> kChapter1 = {
    {2, Act::Zoom, "zoom-buildings", 1},
    {3, Act::Report, "unzoom"},
    {5, Act::ReportCard, "zoom-card", 4},
    {6, Act::ReportCard, "unzoom-card", 4},
    {7, Act::TakeRow, nullptr, 0},
    {8, Act::EndTurn},
};
inline const std::vector<DriverStep> kChapter2 = {
    {10, Act::PlayLeader},
    {11, Act::Zoom, "zoom-buildings", 1},
    {12, Act::ReportCard, "zoom-card", -1, CC::TT_FARM},
    {12, Act::BuildButton, nullptr, -1, CC::TT_FARM},
    {13, Act::Report, "unzoom"},
    {14, Act::Undo},
    {15, Act::Report, "free-worker-start"},
    {15, Act::Build, nullptr, -1, CC::TT_MINE},
    {16, Act::Report, "start-card-row"},
    {16, Act::TakeRow, nullptr, 0},
    {17, Act::TakeRow, nullptr, 2},
    {18, Act::ReportCard, "zoom-card", -1, -1, -1, "PYRAMIDS"},
    {20, Act::ReportCard, "unzoom-card", -1, -1, -1, "PYRAMIDS"},
    {21, Act::Report, "log-open"},
    {22, Act::Report, "log-close"},
    {23, Act::EndTurn},
};
inline const std::vector<DriverStep> kChapter3 = {
    {25, Act::ReportCard, "zoom-card", -1, -1, 0},
    {26, Act::DisabledButton, "build"},
    {28, Act::ReportCard, "unzoom-card", -1, -1, 0},
    {29, Act::Population},
    {30, Act::Zoom, "zoom-buildings", 1},
    {31, Act::Report, "free-worker-start"},
    {31, Act::ReportCard, "build", -1, CC::TT_LAB},
    {32, Act::BuildButton, nullptr, -1, CC::TT_LAB, 0},
    {34, Act::Report, "unzoom"},
    {35, Act::TakeOffered},
    {36, Act::EndTurn},
};
inline const std::vector<DriverStep> kChapter4 = {
    {38, Act::Report, "blue-token-start"},
    {38, Act::BuildWonder},
    {39, Act::TakeOffered},
    {40, Act::Undo},
    {40, Act::Undo},
    {40, Act::Undo},
    {41, Act::Population},
    {42, Act::Report, "free-worker-start"},
    {42, Act::Build, nullptr, -1, CC::TT_FARM},
    {43, Act::Undo},
    {44, Act::Report, "free-worker-start"},
    {44, Act::Build, nullptr, -1, CC::TT_TEMPLE},
    {45, Act::Zoom, "zoom-buildings", 1},
    {47, Act::TakeOffered},
    {48, Act::EndTurn},
};

inline const std::vector<DriverStep> kChapter5 = {
    {50, Act::Report, "blue-token-start"},
    {50, Act::Report, "build-wonder"},
    {50, Act::WonderWithCard},
    {51, Act::Report, "blue-token-start"},
    {51, Act::BuildWonder},
    {51, Act::Report, "blue-token-start"},
    {51, Act::BuildWonder},
    {55, Act::TakeOffered},
    {56, Act::EndTurn},
};
inline const std::vector<DriverStep> kChapter6 = {
    {58, Act::PlayTech, nullptr, -1, CC::TT_MINE, -1, nullptr, 1},
    {59, Act::Zoom, "zoom-buildings", 1},
    {60, Act::Upgrade, "start-token-card", -1, CC::TT_MINE, -1, nullptr, 1},
    {62, Act::PlayActions},
    {63, Act::Upgrade, "start-token-card", -1, CC::TT_MINE, -1, nullptr, 1},
    {64, Act::EndTurn},
};
inline const std::vector<DriverStep> kChapter7 = {
    {69, Act::Zoom, "zoom-units", 0},
    {70, Act::Report, "unzoom"},
    {71, Act::ZoomNation, nullptr, -1, -1, -1, "opp"},
    {72, Act::Zoom, "zoom-buildings", 1, -1, -1, "opp"},
    {73, Act::Swipe},
    {75, Act::ReportPart, "zoom-card", -1, -1, -1, "opp-government"},
    {77, Act::ZoomNation},
    {78, Act::ReportPart, "zoom-card", -1, -1, -1, "my-government"},
    // The warriors take a free worker, which the player has only after raising the population.
    {80, Act::Population},
    {80, Act::Report, "free-worker-start"},
    {80, Act::Build, nullptr, -1, CC::TT_INFANTRY},
    {81, Act::TakeRow, nullptr, 2},
    {81, Act::PlayTechId, nullptr, -1, -1, -1, "WARFARE"},
    {82, Act::Zoom, "zoom-special-techs", 2},
    {83, Act::Swipe},
    {84, Act::Upgrade, nullptr, -1, CC::TT_MINE, -1, nullptr, 1},
    {86, Act::TakeOffered},
    {87, Act::EndTurn},
};
inline const std::vector<DriverStep> kChapter8 = {
    {91, Act::ZoomEvent},
    {92, Act::PlayEvent, nullptr, -1, -1, -1, "NEW_DEPOSITS"},
    {93, Act::CloseEvent},
    {96, Act::ReportCard, "zoom-card", -1, -1, -1, "MONARCHY"},
    {97, Act::Revolution, nullptr, -1, -1, -1, "MONARCHY"},
    {98, Act::Undo},
    {99, Act::TakeRow, nullptr, -1, CC::TT_LAB, -1, nullptr, 1},
    {99, Act::PlayTech, nullptr, -1, CC::TT_LAB, -1, nullptr, 1},
    {99, Act::Upgrade, nullptr, -1, CC::TT_LAB, -1, nullptr, 1},
    {99, Act::Upgrade, nullptr, -1, CC::TT_LAB, -1, nullptr, 1},
    {100, Act::TakeOffered},
    {101, Act::EndTurn},
    {104, Act::CloseEvent},
    {105, Act::Report, "log-open"},
    {106, Act::Report, "log-close"},
};
inline const std::vector<DriverStep> kChapter9 = {
    {108, Act::Tap, nullptr, -1, -1, -1, "events-deck"},
    {110, Act::PlayEvent, nullptr, -1, -1, -1, "INHABITED_TERRITORY_1"},
    {112, Act::TapUntil, nullptr, -1, -1, -1, "events-deck"},
    {115, Act::ZoomNation, nullptr, -1, -1, -1, "opp"},
    {116, Act::Zoom, "zoom-units", 0, -1, -1, "opp"},
    {117, Act::ReportPart, "zoom-card", -1, -1, -1, "opp-tactic"},
    {119, Act::Report, "details-show-str"},
    {122, Act::ZoomNation},
    {123, Act::PlayLeader},
    {124, Act::ReportPart, "zoom-card", -1, -1, -1, "my-leader"},
    {126, Act::TakeRow, nullptr, 2},
    {126, Act::PlayTechId, nullptr, -1, -1, -1, "CARTOGRAPHY"},
    {127, Act::Zoom, "zoom-special-techs", 2},
    // Two warriors need two free workers: the population is raised twice first.
    {129, Act::Population},
    {129, Act::Population},
    {129, Act::Report, "free-worker-start"},
    {129, Act::Build, nullptr, -1, CC::TT_INFANTRY},
    {130, Act::TakeOffered},
    {131, Act::EndTurn},
    // Three of six cards go: the two events and the aggression, never a defence or the tactic.
    {132, Act::Tap, nullptr, -1, -1, -1, "mark:0"},
    {132, Act::Tap, nullptr, -1, -1, -1, "mark:1"},
    {132, Act::Tap, nullptr, -1, -1, -1, "mark:3"},
    {132, Act::Tap, nullptr, -1, -1, -1, "confirm"},
    // The end-of-age dialog of a game without a screen closes itself; the player's close is reported.
    {134, Act::Tap, nullptr, -1, -1, -1, "dialog-ok"},
    // Two of the three defence cards hold the raid; the third is not needed.
    {137, Act::DragCard, nullptr, -1, -1, -1, "DEFENCE_COLONISATION_1"},
    {137, Act::DragCard, nullptr, -1, -1, -1, "DEFENCE_COLONISATION_1"},
    {137, Act::Tap, nullptr, -1, -1, -1, "defend"},
};
inline const std::vector<DriverStep> kChapter10 = {
    // The event played reveals the territory played in the ninth round, and its auction opens.
    {139, Act::PlayEvent},
    // A warrior offered sets the bid to the strength; it is lowered twice and confirmed.
    {141, Act::DragUnit, nullptr, -1, CC::TT_INFANTRY, -1, nullptr, 0},
    {142, Act::Tap, nullptr, -1, -1, -1, "bid-down"},
    {143, Act::Tap, nullptr, -1, -1, -1, "bid-down"},
    {144, Act::Tap, nullptr, -1, -1, -1, "bid-confirm"},
    {145, Act::Tap, nullptr, -1, -1, -1, "bid-opp"},
    // Over the opponent's three: four, with the defence card.
    {148, Act::BidTo, nullptr, 4},
    {148, Act::Tap, nullptr, -1, -1, -1, "bid-confirm"},
    {149, Act::Tap, nullptr, -1, -1, -1, "bid-ok"},
    // The auction won: the defence card and a warrior are sent.
    {151, Act::DragCard, nullptr, -1, -1, -1, "DEFENCE_COLONISATION_1"},
    {152, Act::DragUnit, nullptr, -1, CC::TT_INFANTRY, -1, nullptr, 0},
    {153, Act::Tap, nullptr, -1, -1, -1, "colonize"},
    {154, Act::Tap, nullptr, -1, -1, -1, "dialog-ok"},
    // The war: dragoons taken from the row and discovered, one built and a warrior beside it,
    // and the two formed into an army by the tactic in hand, which makes the player the
    // stronger; then the turn ends.
    {155, Act::TakeRow, nullptr, -1, CC::TT_CAVALRY, -1, nullptr, 2},
    {155, Act::PlayTech, nullptr, -1, CC::TT_CAVALRY, -1, nullptr, 2},
    {155, Act::Build, nullptr, -1, CC::TT_CAVALRY, -1, nullptr, 2},
    {155, Act::Build, nullptr, -1, CC::TT_INFANTRY},
    {155, Act::PlayTactic, nullptr, -1, -1, -1, "MEDIEVAL_ARMY"},
    {155, Act::EndTurn},
    // The victory and the opponent's retreat are only read.
};

// Every chapter's table, in order.
inline std::vector<const std::vector<DriverStep>*> AllChapters() {
    return {&kChapter1, &kChapter2, &kChapter3, &kChapter4, &kChapter5, &kChapter6, &kChapter7, &kChapter8, &kChapter9, &kChapter10};
}

} // namespace TutorialTest
