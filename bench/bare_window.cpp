// An empty Qt Widgets window of the main window's size (8600 x 8000 twips), the baseline of the
// start-up benchmark. With --quit-after-show it exits once the window has painted.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

class QuitWhenPainted : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.move(1100 * window.logicalDpiX() / 1440, 950 * window.logicalDpiY() / 1440);
    window.resize(8600 * window.logicalDpiX() / 1440, 8000 * window.logicalDpiY() / 1440);
    QuitWhenPainted quitter;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--quit-after-show") == 0)
            window.installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}
