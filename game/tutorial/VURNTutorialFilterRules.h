#pragma once
// The action filter's step rules as data. A step's rules are tried in
// order; the first whose action name and test match decides, through its
// effects, what the filter does and whether the action is refused. An
// action no rule matches falls to the step's fallback.
#include "BraskString.h"

#include <array>
#include <span>

namespace QOR {
class Component;
}

namespace VURN {

class Civil;
class Tutorial;

namespace TutorialFilter {

struct Rule;
// A test of the reported component (and of the board) for one rule.
using Test = bool (*)(const Tutorial&, QOR::Component*, const Rule&);
using CivilKind = bool (Civil::*)() const;

// What a matching rule does; Apply runs them in a fixed order.
enum Effect : unsigned {
    kErasePulsing = 1u << 0,  // ErasePulsingComponents
    kDragBegun = 1u << 1,     // the running demonstration fades out
    kDragCancelled = 1u << 2, // the demonstration starts again after 500 ms
    kAddHint = 1u << 3,       // AddHint(key)
    kInfo = 1u << 4,          // SetInfo(key)
    kPulseSlot = 1u << 5,     // SetComponentPulsing on the card of card-row slot `slot`
    kCorrect = 1u << 6,       // ReplaceLine(key), not fragile
    kBlink = 1u << 7,
    kFinish = 1u << 8,        // StepFinished
    kRefuse = 1u << 9,        // the answer is 1
    kVariant = 1u << 10,      // lastActionVariant := `variant`
    kDeleteEmphases = 1u << 11, // DoDeleteAllEmphasizings
    kQueueStopPulsing = 1u << 12, // DeleteAllComponentPulsing, queued behind the head
};

inline constexpr unsigned kAllow = 0;
inline constexpr unsigned kClearFinish = kErasePulsing | kFinish;
inline constexpr unsigned kBlinkRefuse = kBlink | kRefuse;
inline constexpr unsigned kCorrectRefuse = kCorrect | kRefuse;
inline constexpr unsigned kCorrectBlink = kCorrect | kBlink | kRefuse;
inline constexpr unsigned kDragBegunFinish = kDragBegun | kFinish;

struct Rule {
    const char* action = nullptr; // null: any action
    Test test = nullptr;          // a test of the component; null: any component
    Test when = nullptr;          // a test of the board only; null: always
    const char* id = nullptr;     // the card or button identifier the test compares
    const char* card = nullptr;   // the identifier of a button's card
    CivilKind kind = nullptr;     // the kind of civil card the test asks for
    int number = -1;              // a number the test compares (type, parameter, count)
    int age = -1;                 // the card age the test asks for
    unsigned effects = kAllow;
    const char* key = nullptr;    // text key of kAddHint, kInfo, kCorrect
    int slot = -1;                // card-row slot of kPulseSlot
    int variant = 0;              // the value kVariant remembers
};

// What an action no rule matches gets.
enum class Fallback { Blink, Refuse, BlinkAndAllow, Allow };

using Custom = int (*)(Tutorial&, const Brask::String&, QOR::Component*);

struct StepRules {
    std::array<int, 4> steps{}; // the steps these rules govern; 0 ends the list
    std::span<const Rule> rules{};
    Fallback fallback = Fallback::Blink;
    bool browsing = false;      // plain browsing is allowed before the rules
    Custom custom = nullptr;    // a step whose rules are code, tried instead of `rules`
};

// The step tables: decided before the log rule and card taking (A), and
// after them (B, steps of chapters 1-4 and of the later chapters).
std::span<const StepRules> TableA();
std::span<const StepRules> TableBEarly();
std::span<const StepRules> TableBLate();
std::span<const StepRules> TableBDialogs();
// Steps 80, 99 and 129, whose mistakes escalate to a pointed hint.
std::span<const StepRules> TableBMistakes();

// Applies a rule's effects; the answer of CheckAction.
int Apply(Tutorial& tutorial, const Rule& rule);
// The first matching rule of the list applied, or -1 when none matched. A
// rule that tests the component refuses a missing one, without a blink.
int Match(Tutorial& tutorial, std::span<const Rule> rules, const Brask::String& action, QOR::Component* component);
int ApplyFallback(Tutorial& tutorial, Fallback fallback);

// ---- component tests shared by the tables ----
// A civil card component; `id` and `kind` narrow it when given.
bool CivilCardIs(const Tutorial&, QOR::Component* component, const Rule& rule);
bool NotCivilCard(const Tutorial&, QOR::Component* component, const Rule&);
// Any card component whose identifier is `id`.
bool CardIdIs(const Tutorial&, QOR::Component* component, const Rule& rule);
// A civil card of an action card of type `number`, of age `age` when >= 0.
bool ActionCardOfType(const Tutorial&, QOR::Component* component, const Rule& rule);
// An action button: identifier `id`, its civil card of `kind` and of
// identifier `card`, its parameter `number` (>= 0), each when given.
bool ButtonIs(const Tutorial&, QOR::Component* component, const Rule& rule);
// An action button of identifier `id` (any when null) that uses a card of the hand.
bool ButtonUsesHand(const Tutorial&, QOR::Component* component, const Rule& rule);
// A military card component of kind `number`.
bool MilitaryCardOfKind(const Tutorial&, QOR::Component* component, const Rule& rule);

} // namespace TutorialFilter
} // namespace VURN
