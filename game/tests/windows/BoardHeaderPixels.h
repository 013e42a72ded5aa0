#pragma once
// The board's header (the info line on the top bar) on the frame drawn
// last, while a result dialog is up: it says the dialog's title, its text
// lies inside the line and the window, and it reads on the bar.
#include "TextLegibility.h"
#include "VURNGameScene.h"
#include "VURNPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace ScenePixels {

inline void ExpectHeaderSays(VURN::GameScene& scene, const Brask::String& title) {
    QOR::BMLabel* header = scene.GetInfoLabel();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(TextLegibility::HasWords(title.c_str())) << "the dialog has a title";
    // The line writes player names darker, as on the light bar.
    Brask::String darkened = title;
    VURN::Player::DarkenPlayerColors(darkened);
    EXPECT_STREQ(darkened.c_str(), header->GetText());
    int shown = 0;
    TextLegibility::ForEachShownText(*header, nullptr, [&](QOR::BMLabel&, const TextLegibility::Box&,
                                                           const TextLegibility::Box&) { ++shown; });
    EXPECT_EQ(shown, 1) << "the header is drawn";
    for (const std::string& fault : TextLegibility::Faults(*header, {0, 0, 2048, 1536}))
        ADD_FAILURE() << "the header: " << fault;
}

} // namespace ScenePixels
