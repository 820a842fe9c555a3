#include "platform/qt_platform.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

namespace tervalo {

namespace {

// The separator between hours and minutes in the locale's short time format.
QString TimeSeparator(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("[hH]+([^hHmM]+)m")).match(format);
    return match.hasMatch() ? match.captured(1) : QStringLiteral(":");
}

} // namespace

std::string QtPlatformServices::ProfileString(const std::string& section, const std::string& key,
                                              const std::string& fallback) {
    if (section != "intl")
        return fallback;
    const QLocale locale = QLocale::system();
    QString value;
    if (key == "sDecimal")
        value = locale.decimalPoint();
    else if (key == "sThousand")
        value = locale.groupSeparator();
    else if (key == "sTime")
        value = TimeSeparator(locale);
    return value.isEmpty() ? fallback : value.toStdString();
}

std::string QtPlatformServices::MonthAbbreviation(int month) {
    // The stand-alone form carries no full stop of its own ("Dez", not "Dez.").
    return QLocale::system().standaloneMonthName(month, QLocale::ShortFormat).toStdString();
}

void InstallQtPlatform() {
    static QtPlatformServices services;
    SetPlatformServices(&services);
}

std::string CurrentFolder() {
    return QDir::currentPath().toStdString();
}

bool SetCurrentFolder(const std::string& folder) {
    return QDir::setCurrent(QString::fromStdString(folder));
}

} // namespace tervalo
