#include "app/program.h"

#include "app/dialogs/save_dialog.h"
#include "app/main_window/main_window.h"
#include "app/widgets/translations.h"
#include "platform/qt_platform.h"
#include <tervalo/version.h>

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>

namespace tervalo {

namespace {

// Ends the event loop once the watched window has painted for the first time.
class QuitWhenPainted : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // exit(), not quit(): quit() first closes the windows, and closing the main window
            // asks the user.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

// The program's icon at the sizes built into the executable (none in the test programs). Read
// as PNG without asking the image format plugins: QIcon::addFile would load every one of them
// (and Qt SVG with its plugin) at start-up only to learn the files' format.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/icons/%1/org.tervalo.Tervalo.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// An icon the style makes only when it is first drawn. The menu bar asks its style for the
// overflow button's icon when it is built, and the style reads that icon's files through every
// image format plugin (loading Qt SVG with one of them), yet the button shows only when the menus
// do not fit.
class StyleIconOnFirstUse : public QIconEngine {
public:
    StyleIconOnFirstUse(QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QIconEngine* clone() const override { return new StyleIconOnFirstUse(style_, which_); }

private:
    const QIcon& Icon() {
        if (icon_.isNull() && style_)
            icon_ = style_->standardIcon(which_);
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
};

// The application's own style, with the menu bar's overflow icons made on first use.
class StartUpStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new StyleIconOnFirstUse(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

bool Wants(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], option, std::strlen(option)) == 0)
            return true;
    return false;
}

// Printing the help or the version needs no display.
bool OnlyPrints(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

// The file argument's bytes as given. Qt decodes the arguments as UTF-8 and puts U+FFFD for
// bytes that are none, so a name that is not UTF-8 would name another file or none.
std::string RawArgument(int argc, char** argv, const QString& decoded) {
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == decoded)
            return argv[i];
    return decoded.toStdString();
}

// A file that exists is opened by its own name, whatever it ends in (the file type is known by
// its contents too); the extension is added, as the Open dialog adds it, only to a name that
// names no file.
std::string FileToOpen(const std::string& given) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::path(given), ignored)
               ? given
               : CompleteFileName(given, "cpf");
}

} // namespace

int RunProgram(int argc, char** argv) {
    // A screenshot is rendered without a display.
    if ((Wants(argc, argv, "--screenshot") || OnlyPrints(argc, argv)) &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tervalo"));
    QApplication::setApplicationVersion(QStringLiteral(TERVALO_VERSION));
    QApplication::setStyle(new StartUpStyle);
    QApplication::setWindowIcon(ProgramIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tervalo: fuel analyses, basis conversion and heating values."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        QStringLiteral("Render the window after start-up (opening FILE and calculating when one "
                       "is given) into PNG, then exit."),
        QStringLiteral("PNG"));
    const QCommandLineOption quitOption(
        QStringLiteral("quit-after-show"),
        QStringLiteral("Exit as soon as the window has been shown (for start-up timing)."));
    parser.addOption(screenshotOption);
    parser.addOption(quitOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A fuel property file (.cpf) to open."),
                                 QStringLiteral("[FILE]"));
    if (!parser.parse(QApplication::arguments())) {
        std::cerr << "tervalo: " << parser.errorText().toStdString() << '\n';
        return 2;
    }
    if (parser.isSet(helpOption)) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::cout << "tervalo " TERVALO_VERSION "\n";
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::cerr << "tervalo: at most one file can be opened\n";
        return 2;
    }

    InstallQtPlatform();
    InstallTranslations(app); // the window's texts; the command line's stay English
    const bool screenshot = parser.isSet(screenshotOption);
    // A screenshot leaves the user's settings alone: it records no recent file.
    std::optional<QTemporaryDir> screenshotSettings;
    if (screenshot) {
        screenshotSettings.emplace();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           screenshotSettings->path());
    }
    StderrSink stderrSink;
    MainWindow window(screenshot ? &stderrSink : nullptr);

    bool opened = true;
    if (!files.isEmpty()) {
        // As the Open command would.
        opened = window.OpenCoalFile(FileToOpen(RawArgument(argc, argv, files.front())));
    }

    if (screenshot) {
        if (!opened)
            return 1; // the message is on standard error; there is no fuel to show
        if (!files.isEmpty())
            window.calculateAction->trigger();
        window.show();
        QApplication::processEvents();
        const QString target = parser.value(screenshotOption);
        if (!window.grab().save(target, "PNG")) {
            std::cerr << "tervalo: Cannot write file " << target.toStdString() << '\n';
            return 1;
        }
        return 0;
    }

    QuitWhenPainted quitter;
    if (parser.isSet(quitOption))
        window.installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}

} // namespace tervalo
