#pragma once
// A 32-bit identifier typed by what it names, so that a user id cannot be
// passed where a game id is meant. -1 means none.
#include <cstdint>
#include <functional>

namespace Brask {

struct user_tag_;
struct game_tag_;
// The user-notification ids: a badge, a popup, a push message, a push group.
struct badge_id_;
struct popup_id_;
struct push_id_;
struct push_group_id_;

template <typename Tag>
struct Id {
    int32_t id = -1;

    Id() = default;
    Id(int32_t value) : id(value) {}
    operator int32_t() const { return id; }
    bool IsValid() const { return id >= 0; }
    bool operator==(const Id& other) const { return id == other.id; }
    bool operator!=(const Id& other) const { return id != other.id; }
    bool operator<(const Id& other) const { return id < other.id; }
};

using UserId = Id<user_tag_>;
using GameId = Id<game_tag_>;
using BadgeId = Id<badge_id_>;
using PopupId = Id<popup_id_>;
using PushId = Id<push_id_>;
using PushGroupId = Id<push_group_id_>;

} // namespace Brask

template <typename Tag>
struct std::hash<Brask::Id<Tag>> {
    size_t operator()(const Brask::Id<Tag>& value) const noexcept { return std::hash<int32_t>()(value.id); }
};
