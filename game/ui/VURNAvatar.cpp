#include "VURNAvatar.h"

#include "VURNPlayer.h"

#include <cstdio>

namespace VURN {

const char* const Avatar::CLASS_NAME = "VURNAvatar";

namespace {
constexpr float kSize = 150;
constexpr float kReminderSize = 60;
constexpr float kBadgeSize = 30;
} // namespace

Avatar::Avatar() {
    SetSize(kSize, kSize);
    sandClock = makeReminder("GameScene/avatar_thinking.png", kSize - kReminderSize, 0);
    usedLeaderReminder = makeReminder(nullptr, 0, kSize - kReminderSize);
    ulmaridReminder = makeReminder("GameScene/reminder_ulmarid.png", kSize - kReminderSize, kSize - kReminderSize);
    himejiReminder = makeReminder("GameScene/reminder_himeji.png", kSize - kReminderSize, kSize - kReminderSize);
    onlineBadge = new QOR::Area(QOR::Area::BgColor);
    onlineBadge->SetSize(kBadgeSize, kBadgeSize);
    onlineBadge->SetVisible(false);
    Add(Brask::Ptr<QOR::Component>(onlineBadge.get()), 0, 0);
    SetOnlineStatusColor();
}

Avatar::~Avatar() = default;

bool Avatar::Is(const char* className) const { return className == CLASS_NAME || QOR::Avatar::Is(className); }

Brask::Ptr<QOR::Area> Avatar::makeReminder(const char* image, float x, float y) {
    Brask::Ptr<QOR::Area> reminder(image ? new QOR::Area(image, QOR::Area::BgImage) : new QOR::Area(QOR::Area::BgImage));
    reminder->SetSize(kReminderSize, kReminderSize);
    reminder->SetVisible(false);
    Add(Brask::Ptr<QOR::Component>(reminder.get()), x, y);
    return reminder;
}

Brask::String Avatar::GetAvatarFileForLeader(const Brask::String& leaderId) {
    Brask::String path("avatars/common/");
    path.Append(leaderId);
    path.Append(".png");
    return path;
}

void Avatar::SetThinking(bool thinking) { sandClock->SetVisible(thinking); }
bool Avatar::IsThinking() const { return sandClock->IsVisible(); }

void Avatar::SetUsedLeaderReminderVisible(bool visible, const Brask::String& leaderId) {
    if (visible && !leaderId.isEmpty() && leaderId != usedLeaderId) {
        usedLeaderId = leaderId;
        usedLeaderReminder->SetTexture(GetAvatarFileForLeader(leaderId).c_str());
    }
    usedLeaderReminder->SetVisible(visible && !usedLeaderId.isEmpty());
}

bool Avatar::IsUsedLeaderReminderVisible() const { return usedLeaderReminder->IsVisible(); }

void Avatar::RemoveLeaderReminder() {
    usedLeaderId = Brask::String();
    usedLeaderReminder->SetTexture((Brask::Texture*)nullptr);
    usedLeaderReminder->SetVisible(false);
}

void Avatar::SetOnlineBadgeVisible(bool visible) { onlineBadge->SetVisible(visible); }
bool Avatar::IsOnlineBadgeVisible() const { return onlineBadge->IsVisible(); }
CIwColour Avatar::GetOnlineBadgeColor() const { return onlineBadge->GetBgColor(); }

void Avatar::SetOnlineStatusColor() {
    switch (GetOnlineState()) {
    case IN_THIS_SESSION: onlineBadge->SetBgColor(40, 170, 40, 255); break;
    case OFFLINE: onlineBadge->SetBgColor(190, 30, 30, 255); break;
    default: onlineBadge->SetBgColor(230, 140, 20, 255); break;
    }
}

void Avatar::SetUlmaridReminderVisible(bool visible) { ulmaridReminder->SetVisible(visible); }
bool Avatar::IsUlmaridReminderVisible() const { return ulmaridReminder->IsVisible(); }

void Avatar::SetHimejiReminderVisible(bool visible) { himejiReminder->SetVisible(visible); }
bool Avatar::IsHimejiReminderVisible() const { return himejiReminder->IsVisible(); }

void Avatar::SetFromPlayer(Player* player, bool) {
    if (!player)
        return;
    SetAvatarFile(player->GetAvatar());
    SetAvatarColor(player->GetPlayerColor());
    SetLoginName(player->GetName());
}

void Avatar::SetDebugAiVal(bool high, float value) {
    debugAiHigh = high;
    debugAiValue = value;
    if (!debugAiLabel) {
        debugAiLabel = new QOR::BMLabel("#merri", 0, kSize, kSize, kBadgeSize, "", false);
        Add(Brask::Ptr<QOR::Component>(debugAiLabel.get()), 0, kSize);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    debugAiLabel->SetText(text);
    if (high)
        debugAiLabel->SetColor(220, 30, 30, 255);
    else
        debugAiLabel->SetColor(255, 255, 255, 255);
}

const char* Avatar::GetDebugAiText() const { return debugAiLabel ? debugAiLabel->GetText() : ""; }

} // namespace VURN
