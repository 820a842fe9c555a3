#include "app/widgets/typed_number.h"

#include <tervalo/core/number_text.h>
#include <tervalo/core/state.h>

#include <QRegularExpression>

namespace tervalo {

namespace {} // namespace

const std::string& DecimalSeparator() {
    return DecimalSep;
}

namespace {

bool SeparatorOnEveryKeyboard() {
    return DecimalSeparator() == "." || DecimalSeparator() == ",";
}

} // namespace

std::string TypedText(const QString& text) {
    const std::string typed = text.toStdString();
    if (SeparatorOnEveryKeyboard())
        return typed;
    std::string read;
    for (char c : typed)
        if (c == '.')
            read += DecimalSeparator();
        else
            read += c;
    return read;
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
    if (DecimalSeparator() == ".")
        return shown;
    static const QRegularExpression number(
        QStringLiteral(R"((?<![\w./\\])(\d*)\.(\d+)(?![\w./\\]))"));
    return shown.replace(number, QStringLiteral("\\1") +
                                     QString::fromStdString(DecimalSeparator()) +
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
