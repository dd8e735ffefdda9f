// Korvane: starts with the main window and ends when it closes.

#include <QApplication>
#include <QCoreApplication>

#include "game/Korvane.h"
#include "qtview/Runtime.h"

int main(int argc, char** argv) {
    QApplication qa(argc, argv);
    QCoreApplication::setApplicationName("Korvane");
    // The program's folder holds its data, wherever it is started from.
    qtview::Runtime rt(QCoreApplication::applicationDirPath().toStdString());
    rt.host().dispatch([&] { rt.app().form<game::Korvane>().show(); });
    return rt.exec();
}
