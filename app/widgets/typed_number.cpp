#include "app/widgets/typed_number.h"

#include <tervalo/core/number_text.h>
#include <tervalo/core/state.h>

#include <QLocale>
#include <QRegularExpression>

namespace tervalo {

namespace {

// The locale's own separator where the window writes "." instead, else empty.
std::string& UntypableSeparator() {
    static std::string separator;
    return separator;
}

// An Arabic-Indic (U+0660..) or Extended Arabic-Indic (U+06F0..) digit as its value, else -1.
int ArabicDigit(char32_t c) {
    if (c >= 0x0660 && c <= 0x0669)
        return static_cast<int>(c - 0x0660);
    if (c >= 0x06F0 && c <= 0x06F9)
        return static_cast<int>(c - 0x06F0);
    return -1;
}

} // namespace

const std::string& DecimalSeparator() {
    return DecimalSep;
}

void UseTypableNumbers() {
    UntypableSeparator().clear();
    if (DecimalSep == "." || DecimalSep == ",")
        return;
    UntypableSeparator() = DecimalSep;
    DecimalSep.assign(1, '.');
    ThousandSep.assign(1, ',');
    QLocale::setDefault(QLocale::c());
}

std::string TypedText(const QString& text) {
    const std::string& untypable = UntypableSeparator();
    if (untypable.empty())
        return text.toStdString();
    // The locale's own separator and digits read as the "." and digits the window writes.
    QString read;
    for (const char32_t c : text.toUcs4()) {
        if (const int digit = ArabicDigit(c); digit >= 0)
            read += QChar(u'0' + digit);
        else
            read += QString::fromUcs4(&c, 1);
    }
    return read.replace(QString::fromStdString(untypable), QStringLiteral(".")).toStdString();
}

std::optional<std::string> TypedNumberProblem(const QString& text, const std::string& boxName) {
    return NumberCheckMessage(TypedText(text), boxName);
}

std::optional<double> TypedNumber(const QString& text) {
    const std::string typed = TypedText(text);
    if (NumberCheckMessage(typed, {}))
        return std::nullopt;
    return LocaleNumber(typed);
}

QString WithLocalNumbers(const std::string& text) {
    QString shown = QString::fromStdString(text);
    if (DecimalSep == ".")
        return shown;
    static const QRegularExpression number(
        QStringLiteral(R"((?<![\w./\\])(\d*)\.(\d+)(?![\w./\\]))"));
    return shown.replace(number, QStringLiteral("\\1") + QString::fromStdString(DecimalSep) +
                                     QStringLiteral("\\2"));
}

QString ShownNumber(double value, int decimals) {
    std::string pattern = "0";
    if (decimals > 0) {
        pattern += '.';
        pattern.append(static_cast<std::size_t>(decimals), '0');
    }
    return QString::fromStdString(FormatNumber(value, pattern));
}

} // namespace tervalo
