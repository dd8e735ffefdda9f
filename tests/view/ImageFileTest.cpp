// Reading picture files by their extension, and by their contents where the extension
// is wrong.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "qtview/ImageFile.h"

namespace {

// One 7 by 5 green picture is saved four ways that must read back; the failing cases are a text
// file, a folder, a missing file and a path through a file, each named like a picture.
TEST(ImageFileTest, ReadsByExtensionFallsBackToContentsAndFailsCleanly) {
    QTemporaryDir dir;
    QImage img(7, 5, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    ASSERT_TRUE(img.save(dir.filePath("map.bmp"), "BMP"));
    ASSERT_TRUE(img.save(dir.filePath("map.png"), "PNG"));
    ASSERT_TRUE(img.save(dir.filePath("renamed.bmp"), "PNG"));  // PNG bytes under a BMP name
    ASSERT_TRUE(img.save(dir.filePath("noext"), "PNG"));
    QFile text(dir.filePath("text.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // A directory with a picture extension must give a null image, not an error.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));

    struct Case {
        const char* file;
        bool readable;
    };
    const Case cases[] = {
        {"map.bmp", true}, {"map.png", true}, {"renamed.bmp", true}, {"noext", true},
        {"text.png", false}, {"folder.png", false}, {"missing.png", false}, {"map.png/inside.png", false},
    };
    for (const Case& c : cases) {
        const QImage read = qtview::readImage(dir.filePath(c.file));
        // The null image is the only failure signal; no exception is expected from any case.
        EXPECT_EQ(!read.isNull(), c.readable) << c.file;
        if (c.readable) {
            EXPECT_EQ(read.size(), img.size()) << c.file;
            // An inner pixel checks the colours were decoded, not only the size.
            EXPECT_EQ(read.pixelColor(3, 2), QColor(10, 200, 30)) << c.file;
        }
    }
}

}  // namespace
