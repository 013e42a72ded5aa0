#pragma once
// The leaders and the resigned players that a running online game writes
// into its session's settings as JSON texts: "leaders" maps a user id (in
// decimal) to that player's leader card identifier, "resigned" lists the
// user ids who resigned. Lists and windows that show a session read them
// back here. Bounded: a text longer than 4096 bytes is refused with a log
// line; a value that is missing, not JSON or not of its kind (mapping,
// sequence) reads as empty, and entries of another kind are skipped.
#include "BraskConfig.h"

#include <map>
#include <set>

namespace VURN {

struct SessionSeatSettings {
    static SessionSeatSettings Read(const Brask::ConfigMapping* settings);

    std::map<int, Brask::String> leaders;
    std::set<int> resigned;
    bool resignedListed = false; // "resigned" held a sequence
};

} // namespace VURN
