#pragma once

#include <QLabel>

namespace tervalo {

// A label of one line whose text may be longer than its room (the status bar's notes): it shows
// as much as fits, ending in "…" where it is cut, and the whole text in its tooltip. It never
// asks its layout for the text's width, so a long text does not widen the window.
class OneLineLabel : public QLabel {
public:
    explicit OneLineLabel(QWidget* parent = nullptr);

    void SetText(const QString& text);
    // What is drawn at the label's present width.
    QString ShownText() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tervalo
