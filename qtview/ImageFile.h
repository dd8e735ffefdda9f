#pragma once
// Reading the program's picture files. The format comes from the file's extension, so a
// read opens only the one decoder it needs instead of letting every image plugin of the
// machine look at the file first (which loads them all, on the window thread, before the
// first frame). A file whose contents do not match its extension is still read, by
// looking at its contents.

#include <QImage>
#include <QString>

namespace qtview {

// The decoded picture, or a null image when the file cannot be read as a picture.
QImage readImage(const QString& path);

}  // namespace qtview
