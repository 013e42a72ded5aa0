// The steps that wait for the player to open or close a view (the zoom
// area, the log): decided before the log rule and the card-taking mode.
#include "VURNCivil.h"
#include "VURNTutorialFilterRules.h"

namespace VURN::TutorialFilter {

namespace {

constexpr Rule kZoomBuildings[] = {
    {.action = "zoom-buildings", .effects = kFinish},
    {.action = "zoom-card", .test = CivilCardIs, .kind = &Civil::IsGovernment, .effects = kCorrectRefuse,
     .key = "tut-intro-error-government"},
};
constexpr Rule kUnzoom[] = {{.action = "unzoom", .effects = kFinish}};
constexpr Rule kOpenLog[] = {{.action = "log-open", .effects = kClearFinish}};
constexpr Rule kCloseLog[] = {{.action = "log-close", .effects = kClearFinish}};
constexpr Rule kZoomUnits[] = {{.action = "zoom-units", .effects = kFinish}};
constexpr Rule kZoomSpecial[] = {{.action = "zoom-special-techs", .effects = kFinish}};

const StepRules kTutorialFilterViewsTable[] = {
    {.steps = {2, 11, 30}, .rules = kZoomBuildings},
    {.steps = {45, 59, 72}, .rules = kZoomBuildings},
    {.steps = {3, 13, 34}, .rules = kUnzoom},
    {.steps = {46, 61, 70}, .rules = kUnzoom},
    {.steps = {21, 105}, .rules = kOpenLog},
    {.steps = {22, 106}, .rules = kCloseLog},
    {.steps = {69, 116}, .rules = kZoomUnits},
    {.steps = {82, 127}, .rules = kZoomSpecial},
};

} // namespace

std::span<const StepRules> TableA() { return kTutorialFilterViewsTable; }

} // namespace VURN::TutorialFilter
