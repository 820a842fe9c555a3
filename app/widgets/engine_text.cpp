#include "app/widgets/engine_text.h"

#include "app/widgets/typed_number.h"
#include <tervalo/core/shown_text.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace tervalo {

namespace {

constexpr const char* kContext = "EngineText";

// A pattern whose text is longer comes before one it would otherwise match the start of.
constexpr const char* kPatterns[] = {
    // The calculation's checks.
    QT_TRANSLATE_NOOP("EngineText", "Proximate analysis error: sum of massfractions = %1 <> 1.0"),
    QT_TRANSLATE_NOOP("EngineText", "Ultimate analysis: sum of massfractions = %1 <> 1.0"),
    QT_TRANSLATE_NOOP("EngineText", "Select the basis of the proximate analysis"),
    QT_TRANSLATE_NOOP("EngineText", "Select the basis of the ultimate analysis"),
    QT_TRANSLATE_NOOP("EngineText", "Input error: Moisture in MF analysis not zero"),
    QT_TRANSLATE_NOOP("EngineText", "Input error: Ash in AF analysis not zero"),
    QT_TRANSLATE_NOOP("EngineText", "Input error: Moisture or ash in MAF analysis not zero"),
    QT_TRANSLATE_NOOP("EngineText", "Proximate MF or MAF not allowed with  Ultimate AF"),
    QT_TRANSLATE_NOOP("EngineText", "Only Proximate AR allowed with Ultimate AR"),
    QT_TRANSLATE_NOOP("EngineText",
                      "Input data leads to negative MAF weight fractions.  Is AR actually MF?"),
    QT_TRANSLATE_NOOP("EngineText", "Input data leads to a division by zero"),
    QT_TRANSLATE_NOOP("EngineText", "Input data leads to a result that is not finite"),
    QT_TRANSLATE_NOOP("EngineText", "Input error: no heating value entered for the oil"),
    QT_TRANSLATE_NOOP("EngineText", "Input error: the heating value must be positive"),
    QT_TRANSLATE_NOOP("EngineText",
                      "Input error: the moisture of the ultimate analysis differs from the "
                      "proximate analysis's; give the ultimate analysis on AD"),
    QT_TRANSLATE_NOOP("EngineText", "Input error: select the basis of the heating value"),
    QT_TRANSLATE_NOOP("EngineText", "Input error: the proximate analysis gives no %1 column for "
                                    "the heating value's basis"),
    QT_TRANSLATE_NOOP("EngineText",
                      "Input error: a heating value on AD needs the proximate analysis on AD"),
    QT_TRANSLATE_NOOP("EngineText", "Input error: Moisture of the ultimate analysis negative"),
    QT_TRANSLATE_NOOP("EngineText", "Input error: an air-dried analysis needs the total moisture "
                                    "(--total-moisture)"),
    QT_TRANSLATE_NOOP("EngineText", "Input error: an air-dried ultimate analysis needs its "
                                    "moisture: the proximate analysis on AD or --ult-moisture"),
    QT_TRANSLATE_NOOP("EngineText", "Analysis basis error"),
    QT_TRANSLATE_NOOP("EngineText", "Input error: Chlorine of the ultimate analysis negative"),
    QT_TRANSLATE_NOOP("EngineText",
                      "Input error: correlation 1 needs the ultimate analysis on MF, AR or AD"),
    QT_TRANSLATE_NOOP("EngineText", "Input error: the bed moisture must lie from 0 up to below 1"),
    QT_TRANSLATE_NOOP("EngineText",
                      "Input error: Moisture listed apart from an ultimate analysis on %1"),
    // The number check of a typed text; %1 is the row's caption.
    QT_TRANSLATE_NOOP("EngineText", "Value of %1 is non-numeric"),
    QT_TRANSLATE_NOOP("EngineText", "Use decimal comma, not decimal point in %1"),
    QT_TRANSLATE_NOOP(
        "EngineText",
        "Use decimal point, not decimal comma in %1.  Do not use thousand separators"),
    // Notes on doubtful data.
    QT_TRANSLATE_NOOP("EngineText", "Note: the entered heating value differs from correlation 2 "
                                    "by %1 %; correlation 2 is used"),
    QT_TRANSLATE_NOOP("EngineText",
                      "Note: the entered heating value differs from correlation 2 by %1 %"),
    QT_TRANSLATE_NOOP("EngineText", "Note: the ash of the ultimate analysis (%1) differs from the "
                                    "proximate analysis's (%2) on %3"),
    QT_TRANSLATE_NOOP("EngineText",
                      "Note: the entered heating value differs from the unified correlation by "
                      "%1 %"),
    QT_TRANSLATE_NOOP("EngineText", "Note: the entered heating value differs from %1 by %2 %; %3 "
                                    "is used"),
    QT_TRANSLATE_NOOP("EngineText", "Note: the entered heating value differs from %1 by %2 %; it "
                                    "is kept as measured"),
    QT_TRANSLATE_NOOP("EngineText", "Note: no heating value entered: the heating values, the rank, "
                                    "the heat of formation and the gasifier rest on %1, an "
                                    "estimate"),
    QT_TRANSLATE_NOOP("EngineText", "Note: the measured heating value was replaced: the heating "
                                    "values, the rank, the heat of formation and the gasifier rest "
                                    "on %1, an estimate"),
    QT_TRANSLATE_NOOP("EngineText", "Note: the rank takes the AR moisture (%1) for the bed "
                                    "moisture and rests on %2, while ASTM D388 needs a measured "
                                    "heating value"),
    QT_TRANSLATE_NOOP("EngineText", "Note: the rank takes the total moisture of the AD analysis "
                                    "(%1) for the bed moisture and rests on %2, while ASTM D388 "
                                    "needs a measured heating value"),
    QT_TRANSLATE_NOOP("EngineText",
                      "Note: the rank takes the AR moisture (%1) for the bed moisture"),
    QT_TRANSLATE_NOOP("EngineText", "Note: the rank takes the total moisture of the AD analysis "
                                    "(%1) for the bed moisture"),
    QT_TRANSLATE_NOOP("EngineText",
                      "Note: the rank rests on %1, while ASTM D388 needs a measured heating value"),
    QT_TRANSLATE_NOOP("EngineText", "Note: a negative value in the analysis (%1)"),
    // Blends.
    QT_TRANSLATE_NOOP("EngineText", "Note: a blend by mass as received of %1"),
    QT_TRANSLATE_NOOP("EngineText", "Note: the blend's higher heating value as received is the "
                                    "measured values of its parts weighted by mass"),
    QT_TRANSLATE_NOOP("EngineText", "Note: the blend's heating value is estimated: '%1' has no "
                                    "measured heating value"),
    QT_TRANSLATE_NOOP("EngineText", "Note: ASTM D388 ranks single coals, not blends: the blend's "
                                    "rank is that of its mean analysis only"),
    QT_TRANSLATE_NOOP("EngineText", "A blend needs at least two fuels"),
    QT_TRANSLATE_NOOP("EngineText", "The fraction of '%1' is not a number"),
    QT_TRANSLATE_NOOP("EngineText", "The fraction of '%1' is negative (%2)"),
    QT_TRANSLATE_NOOP("EngineText", "The mass fractions of a blend sum to 1, these to %1"),
    QT_TRANSLATE_NOOP("EngineText",
                      "'%1' cannot be blended: its proximate analysis is not as received (AR, or "
                      "AD with the total moisture), and a blend is weighed as received"),
    QT_TRANSLATE_NOOP("EngineText", "'%1' cannot be blended: its ultimate analysis has no basis"),
    QT_TRANSLATE_NOOP("EngineText", "'%1' cannot be blended: %2"),
    QT_TRANSLATE_NOOP("EngineText", "'%1' is a coal and '%2' is not: a blend is of one fuel type"),
    QT_TRANSLATE_NOOP("EngineText", "'%1' is an oil and '%2' is not: a blend is of one fuel type"),
    QT_TRANSLATE_NOOP("EngineText", "The table has no row named '%1'"),
    QT_TRANSLATE_NOOP("EngineText", "The table has more than one row named '%1'"),
    // Files.
    QT_TRANSLATE_NOOP("EngineText", "Cannot write file %1"),
    QT_TRANSLATE_NOOP("EngineText", "Cannot read fuel property file %1"),
    QT_TRANSLATE_NOOP("EngineText", "File is not Brenox.cpf format"),
    QT_TRANSLATE_NOOP("EngineText", "Fuel type not 'Coal' or 'Oil'"),
    QT_TRANSLATE_NOOP("EngineText", "No valid results to export"),
    QT_TRANSLATE_NOOP("EngineText", "Invalid file name"),
    QT_TRANSLATE_NOOP("EngineText", "%1 already exists. Replace it?"),
    QT_TRANSLATE_NOOP("EngineText", "File: %1"),
    QT_TRANSLATE_NOOP("EngineText", "Open Coal file"),
    QT_TRANSLATE_NOOP("EngineText", "Save Coal file"),
    QT_TRANSLATE_NOOP("EngineText", "Export Coal file"),
    // The heating-value dialog's refusals.
    QT_TRANSLATE_NOOP("EngineText",
                      "The proximate analysis has no basis: choose its basis and Calculate first."),
    QT_TRANSLATE_NOOP("EngineText", "Calculate first: a value on %1 is divided by 1 - moisture - "
                                    "ash of the calculated %2 column."),
    QT_TRANSLATE_NOOP("EngineText", "Calculate first: a higher heating value becomes the lower "
                                    "one with the MAF hydrogen of the calculation."),
    QT_TRANSLATE_NOOP("EngineText", "Type the measured value."),
    QT_TRANSLATE_NOOP("EngineText", "The measured value is not a number."),
    QT_TRANSLATE_NOOP("EngineText", "The measured value must be greater than zero."),
    // Where the molecule's heating value came from.
    QT_TRANSLATE_NOOP("EngineText", "entered"),
    QT_TRANSLATE_NOOP("EngineText", "Correlation 1"),
    QT_TRANSLATE_NOOP("EngineText", "Correlation 2"),
    QT_TRANSLATE_NOOP("EngineText", "Unified correlation"),
    // The ranks of ASTM D388.
    QT_TRANSLATE_NOOP("EngineText", "meta-anthracite"),
    QT_TRANSLATE_NOOP("EngineText", "anthracite"),
    QT_TRANSLATE_NOOP("EngineText", "semianthracite"),
    QT_TRANSLATE_NOOP("EngineText", "low volatile bituminous"),
    QT_TRANSLATE_NOOP("EngineText", "medium volatile bituminous"),
    QT_TRANSLATE_NOOP("EngineText", "high volatile A bituminous"),
    QT_TRANSLATE_NOOP("EngineText", "high volatile B bituminous"),
    QT_TRANSLATE_NOOP("EngineText", "high volatile C bituminous or subbituminous A (agglomerating "
                                    "character decides)"),
    QT_TRANSLATE_NOOP("EngineText", "high volatile C bituminous"),
    QT_TRANSLATE_NOOP("EngineText", "subbituminous B"),
    QT_TRANSLATE_NOOP("EngineText", "subbituminous C"),
    QT_TRANSLATE_NOOP("EngineText", "lignite A"),
    // The gasifier estimate.
    QT_TRANSLATE_NOOP("EngineText", "Not enough oxygen to gasify the carbon: add oxygen, air or "
                                    "steam"),
    QT_TRANSLATE_NOOP("EngineText", "Too much oxygen: the fuel would burn completely"),
    QT_TRANSLATE_NOOP("EngineText", "No adiabatic temperature between 400 and 3500 K"),
    QT_TRANSLATE_NOOP("EngineText", "Calculate the fuel first: the gasifier estimate needs the "
                                    "fuel molecule"),
    QT_TRANSLATE_NOOP("EngineText", "Carbon would remain at equilibrium (graphite activity %1 > "
                                    "1); the given carbon conversion is assumed"),
    QT_TRANSLATE_NOOP("EngineText",
                      "The temperature %1 K lies outside 600-2000 K, where the estimate is meant "
                      "for"),
    QT_TRANSLATE_NOOP("EngineText", "The fuel temperature %1 K lies above %2 K, where the fuel's "
                                    "heat capacity stops rising"),
    QT_TRANSLATE_NOOP("EngineText", "Steam at %1 K condenses at %2 bar (saturation %3 K)"),
    QT_TRANSLATE_NOOP("EngineText",
                      "The ash's heat capacity is held at its value at %1 K, where its correlation "
                      "peaks: at %2 K the %3 % ash holds %4 % of the fuel's heating value more "
                      "than the correlation gives"),
};

// Names the engine puts into its texts, which are words of the user's language as well.
constexpr const char* kWords[] = {
    QT_TRANSLATE_NOOP("EngineText", "fixed carbon"),
    QT_TRANSLATE_NOOP("EngineText", "volatile matter"),
    QT_TRANSLATE_NOOP("EngineText", "moisture"),
    QT_TRANSLATE_NOOP("EngineText", "ash"),
    QT_TRANSLATE_NOOP("EngineText", "carbon"),
    QT_TRANSLATE_NOOP("EngineText", "oxygen"),
    QT_TRANSLATE_NOOP("EngineText", "hydrogen"),
    QT_TRANSLATE_NOOP("EngineText", "nitrogen"),
    QT_TRANSLATE_NOOP("EngineText", "sulphur"),
    QT_TRANSLATE_NOOP("EngineText", "ultimate ash"),
    QT_TRANSLATE_NOOP("EngineText", "Measured value"),
    QT_TRANSLATE_NOOP("EngineText", "correlation 1"),
    QT_TRANSLATE_NOOP("EngineText", "correlation 2"),
    QT_TRANSLATE_NOOP("EngineText", "the unified correlation (Channiwala and Parikh)"),
};

struct CompiledPattern {
    const char* english;
    QRegularExpression match;
};

// "%1 text %2" as ^(.*?) text (.*?)$.
QRegularExpression Compiled(const QString& pattern) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QString expression = QStringLiteral("^");
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        expression += QRegularExpression::escape(pattern.mid(from, found.capturedStart() - from));
        expression += QStringLiteral("(.*?)");
        from = found.capturedEnd();
    }
    expression += QRegularExpression::escape(pattern.mid(from)) + QStringLiteral("$");
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

const std::vector<CompiledPattern>& Patterns() {
    static const std::vector<CompiledPattern> compiled = [] {
        std::vector<CompiledPattern> all;
        for (const char* pattern : kPatterns)
            all.push_back({pattern, Compiled(QString::fromUtf8(pattern))});
        return all;
    }();
    return compiled;
}

QString Word(const QString& text) {
    for (const char* word : kWords)
        if (text == QLatin1String(word))
            return QCoreApplication::translate(kContext, word);
    return text;
}

// The translated pattern with each %n replaced by what the engine's text had there, in one pass
// (a name holding "%2" stays as it is).
QString Filled(const QString& pattern, const QRegularExpressionMatch& found) {
    QString filled;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const int n = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        if (pattern[i] == QLatin1Char('%') && n >= 1 && n <= found.lastCapturedIndex()) {
            filled += Word(found.captured(n));
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

QString ShownLine(const QString& line) {
    for (const CompiledPattern& pattern : Patterns()) {
        const QRegularExpressionMatch found = pattern.match.match(line);
        if (!found.hasMatch())
            continue;
        return Filled(QCoreApplication::translate(kContext, pattern.english), found);
    }
    return line;
}

} // namespace

QString ShownEngineText(const std::string& text) {
    // A name that is not UTF-8 shows its bytes written out, as in every message.
    QStringList lines;
    std::size_t from = 0;
    for (std::size_t end = 0; end != std::string::npos; from = end + 1) {
        end = text.find('\n', from);
        const std::string line = text.substr(from, end == std::string::npos ? end : end - from);
        lines << ShownLine(QString::fromStdString(EscapeForDisplay(line)));
    }
    return WithLocalNumbers(lines.join(QLatin1Char('\n')).toStdString());
}

std::span<const char* const> EngineTextPatterns() {
    return kPatterns;
}

const char* EngineTextPatternOf(const std::string& text) {
    const QString line = QString::fromStdString(text);
    for (const CompiledPattern& pattern : Patterns())
        if (pattern.match.match(line).hasMatch())
            return pattern.english;
    return nullptr;
}

} // namespace tervalo
