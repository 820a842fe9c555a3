#include "app/widgets/one_line_label.h"

#include <QPainter>
#include <QStyle>

namespace tervalo {

OneLineLabel::OneLineLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void OneLineLabel::SetText(const QString& text) {
    setText(text);
    setToolTip(text);
}

QString OneLineLabel::ShownText() const {
    QString line = text();
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return fontMetrics().elidedText(line, Qt::ElideRight, contentsRect().width());
}

QSize OneLineLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

QSize OneLineLabel::sizeHint() const {
    return {0, QLabel::sizeHint().height()};
}

void OneLineLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                          ShownText(), foregroundRole());
}

} // namespace tervalo
