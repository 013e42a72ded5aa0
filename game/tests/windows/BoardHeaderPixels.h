#pragma once
// The board's header (the info line on the top bar) on the frame drawn
// last, while a result dialog is up: the dialog has a title that says what
// is up, and the header line under it is cleared, nothing drawn on the bar.
#include "TextLegibility.h"
#include "VURNGameScene.h"

#include <gtest/gtest.h>

namespace ScenePixels {

inline void ExpectHeaderClearedUnder(VURN::GameScene& scene, const Brask::String& title) {
    QOR::BMLabel* header = scene.GetInfoLabel();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(TextLegibility::HasWords(title.c_str())) << "the dialog has a title";
    EXPECT_STREQ("", header->GetText());
    int shown = 0;
    TextLegibility::ForEachShownText(*header, nullptr, [&](QOR::BMLabel&, const TextLegibility::Box&,
                                                           const TextLegibility::Box&) { ++shown; });
    EXPECT_EQ(shown, 0) << "nothing is drawn on the header";
}

} // namespace ScenePixels
