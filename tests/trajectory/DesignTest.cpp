// The simulator's design pictures: each image finds its picture, drawn at twice the
// size it is shown at.

#include "tests/trajectory/TrajectoryFixture.h"

namespace {

using fixtures::TrajectoryTest;

TEST_F(TrajectoryTest, EveryGlyphFindsItsPictureAtTwiceItsSize) {
    for (const char* name : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}) {
        SCOPED_TRACE(name);
        const ui::Control& image = w.control(name);
        ASSERT_FALSE(image.picture().empty());
        EXPECT_EQ(image.picture().widthPx, 2 * image.widthTw() / ui::TwipsPerPixel);
        EXPECT_EQ(image.picture().heightPx, 2 * image.heightTw() / ui::TwipsPerPixel);
    }
}

}  // namespace
