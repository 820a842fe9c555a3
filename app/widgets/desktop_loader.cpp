#include "app/widgets/desktop_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tervalo {

namespace {

constexpr const char* kModuleFile = "libtervalo-desktop.so";

QStringList& Folders() {
    static QStringList folders;
    return folders;
}

QStringList SearchFolders() {
    if (!Folders().isEmpty())
        return Folders();
    const QString own = QCoreApplication::applicationDirPath();
    return {own, QDir(own).filePath(QStringLiteral("../lib/tervalo/plugins"))};
}

} // namespace

void SetDesktopModuleFolders(const QStringList& folders) {
    Folders() = folders;
}

const desktop::Module* DesktopModule(std::string& error) {
    static const desktop::Module* loaded = nullptr;
    if (loaded)
        return loaded;
    error = std::string("Cannot load ") + kModuleFile;
    for (const QString& folder : SearchFolders()) {
        const QString path = QDir(folder).filePath(QString::fromUtf8(kModuleFile));
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(path); // stays loaded: the library object does not unload on destruction
        using Entry = const desktop::Module* (*)();
        const auto entry = reinterpret_cast<Entry>(library.resolve("tervalo_desktop_module"));
        if (!entry) {
            error += ": " + library.errorString().toStdString();
            continue;
        }
        const desktop::Module* module = entry();
        if (module && module->version == desktop::kModuleVersion)
            return loaded = module;
        error += ": " + path.toStdString() + " is of another version";
    }
    return nullptr;
}

} // namespace tervalo
