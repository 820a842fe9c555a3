// Renders the pictures of docs/: the main window after opening and calculating a fuel property
// file, with its results panel, and each tab of the plots window.
//
//   tervalo_screenshots FOLDER SUFFIX FILE.cpf [--screen] [--main-only]
//
// Writes FOLDER/main-SUFFIX.png and FOLDER/plot-<tab>-SUFFIX.png (with --main-only the main window
// alone). With --screen the pictures are read back from the display server (a real X server such
// as Xvfb) instead of rendered by Qt. The locale and the scale come from the environment (LANG,
// QT_SCALE_FACTOR).
#include "app/main_window/main_window.h"
#include "app/main_window/window_features.h"
#include "app/widgets/message_sink.h"
#include "core/state.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QThread>

#include <iostream>

namespace {

void Settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

bool Save(QWidget& widget, bool fromScreen, const QString& path) {
    Settle();
    const QPixmap picture =
        fromScreen ? widget.screen()->grabWindow(widget.winId()) : widget.grab();
    if (!picture.save(path, "PNG")) {
        std::cerr << "Cannot write file " << path.toStdString() << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

// Moves the mouse to a point of the plot, so that the picture shows the crosshair and readout.
void PointAt(QChartView& view, double xShare, double yShare) {
    const QRectF area = view.chart()->plotArea();
    const QPoint at = view.mapFromScene(
        QPointF(area.left() + xShare * area.width(), area.top() + yShare * area.height()));
    QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 4) {
        std::cerr << "usage: tervalo_screenshots FOLDER SUFFIX FILE.cpf [--screen] [--main-only]\n";
        return 2;
    }
    const QDir folder(args[1]);
    const QString suffix = args[2];
    const bool fromScreen = args.contains(QStringLiteral("--screen"));
    std::cout << "platform " << QGuiApplication::platformName().toStdString() << ", screen "
              << QGuiApplication::primaryScreen()->name().toStdString() << '\n';

    tervalo::InstallQtPlatform();
    tervalo::StderrSink sink;
    tervalo::MainWindow window(&sink);
    window.show();
    window.Features()->OpenFile(args[3].toStdString());
    window.calculateAction->trigger();
    bool ok = Save(window, fromScreen, folder.filePath(QStringLiteral("main-%1.png").arg(suffix)));
    if (args.contains(QStringLiteral("--main-only")))
        return ok ? 0 : 1;

    window.Features()->ShowPlots();
    QWidget* plots = window.Features()->PlotsWindow();
    if (!plots)
        return 1;
    plots->move(window.geometry().topRight() + QPoint(20, 0));
    auto* components = plots->findChild<QListWidget*>();
    for (const char* compared : {"CO2 (", "H2O (Water (vap)"})
        for (QListWidgetItem* item : components->findItems(compared, Qt::MatchStartsWith))
            item->setCheckState(Qt::Checked);
    auto* tabs = plots->findChild<QTabWidget*>();
    const char* names[] = {"heat-capacity", "equilibrium-constants", "saturation-pressure",
                           "saturation-temperature"};
    const double pointAt[] = {0.55, 0.5, 0.7, 0.4};
    for (int tab = 0; tab < tabs->count() && tab < 4; ++tab) {
        tabs->setCurrentIndex(tab);
        Settle();
        if (auto* view = tabs->widget(tab)->findChild<QChartView*>())
            PointAt(*view, pointAt[tab], 0.5);
        ok = Save(*plots, fromScreen,
                  folder.filePath(QStringLiteral("plot-%1-%2.png").arg(names[tab], suffix))) &&
             ok;
    }
    return ok ? 0 : 1;
}
