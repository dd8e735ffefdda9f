// The yardstick for the program's start-up: a bare Qt window of a given client size with
// a few labels, and nothing else.
//
//   korvane_bare_window <width> <height>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 1015;
    const int height = argc > 2 ? std::atoi(argv[2]) : 713;
    QWidget window;
    window.setWindowTitle("Bare window");
    window.setFixedSize(width, height);
    auto* layout = new QVBoxLayout(&window);
    for (const char* text : {"Laser Radar", "Target aquisition in progress", "Sound ON", "Cancel"})
        layout->addWidget(new QLabel(QString::fromLatin1(text)));
    window.show();
    return app.exec();
}
