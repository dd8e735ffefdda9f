#include "qtview/ImageFile.h"

#include <QFileInfo>
#include <QImageReader>

namespace qtview {

QImage readImage(const QString& path) {
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!format.isEmpty()) {
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        QImage img = reader.read();
        if (!img.isNull()) return img;
    }
    // Wrong or missing extension: let the decoders recognise the contents.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

}  // namespace qtview
