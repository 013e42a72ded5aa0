#pragma once
// The children of a search node as plain records, for comparing what move
// generation offered with what a test expects.
#include <ostream>
#include <vector>

#include "VURNAITreeNode.h"
#include "VURNAITurnDescription.h"

namespace MovesTest {

// One generated child, as its description names it.
struct Move {
    int code;
    int value1;
    int value2;
    bool flag = false;
    bool operator==(const Move&) const = default;
};

inline void PrintTo(const Move& move, std::ostream* out) {
    *out << "(" << move.code << ", " << move.value1 << ", " << move.value2 << (move.flag ? ", routes" : "") << ")";
}

inline std::vector<Move> Children(const VURN::AI::TreeNode& node) {
    std::vector<Move> moves;
    for (const auto& child : node.GetChildren()) {
        const VURN::AI::TurnDescription* d = child->GetDescription();
        moves.push_back({(int)d->GetAction(), d->GetValue1(), d->GetValue2(), d->GetFlag()});
    }
    return moves;
}

inline std::vector<Move> WithCode(const VURN::AI::TreeNode& node, int code) {
    std::vector<Move> moves;
    for (const Move& move : Children(node))
        if (move.code == code)
            moves.push_back(move);
    return moves;
}

// The military hand indices discarded along the line that ends at `node`.
inline std::vector<int> DiscardedAlong(const VURN::AI::TreeNode& node) {
    std::vector<int> indices;
    for (const VURN::AI::TurnDescription* d = node.GetDescription(); d; d = d->GetPrevious())
        if (d->GetAction() == VURN::AI::TurnDescription::DISCARD)
            indices.insert(indices.begin(), d->GetValue1());
    return indices;
}

} // namespace MovesTest
