// The simulator's design pictures: each image finds its picture, drawn at the size it
// is shown at, with a copy at twice that size beside it for screens at 200%.

#include "tests/trajectory/TrajectoryFixture.h"
#include "ui/Picture.h"

namespace {

using fixtures::TrajectoryTest;

TEST_F(TrajectoryTest, EveryGlyphFindsItsPictureAtItsSizeAndTwice) {
    for (const char* name : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}) {
        SCOPED_TRACE(name);
        const ui::Control& image = w.control(name);
        ASSERT_FALSE(image.picture().empty());
        EXPECT_EQ(image.picture().widthPx, image.widthTw() / ui::TwipsPerPixel);
        EXPECT_EQ(image.picture().heightPx, image.heightTw() / ui::TwipsPerPixel);
        std::string dense = image.picture().path;
        dense.insert(dense.rfind('.'), "@2x");
        const ui::Picture twice = ui::loadPicture(dense);
        EXPECT_EQ(twice.widthPx, 2 * image.picture().widthPx);
        EXPECT_EQ(twice.heightPx, 2 * image.picture().heightPx);
    }
}

}  // namespace
