/*
 * Shows the calculated fuel results as a fixed grid of captions and read-only cells whose text can
 * be copied. The constructor builds the cells once, in the order of a position table, and each
 * later update only fills them by index. A cell handles its own painting, Copy key and context
 * menu, so the panel takes no part in copying.
 */
#include "app/results_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace tervalo {

namespace {

// Positions of the cells in the panel's grid, in the order of FuelResults: row, column.
struct Place {
    int row, column;
};
// The index here is also the index into cells and into the rows given to Show, so a reordered
// entry would put a value under the wrong caption.
constexpr Place kPlaces[] = {
    {2, 1}, {2, 2},                         // LHV used, where it came from
    {2, 5},                                 // mole weight
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, // atoms C, O, H, N, S
    {3, 1}, {3, 5},                         // molar LHV, heat of formation
    {5, 1}, {5, 2}, {5, 3},                 // Cp A, B, C
};

struct Caption {
    // span counts columns: the mole weight caption starts at column 3 with span 2, leaving column
    // 5 for its value.
    int row, column, span;
    const char* text;
    Qt::Alignment alignment;
};
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignBottom;
const Caption kCaptions[] = {
    {0, 0, 1, "Fuel molecule", kLeft},
    {0, 1, 1, "C", kCentre},
    {0, 2, 1, "O", kCentre},
    {0, 3, 1, "H", kCentre},
    {0, 4, 1, "N", kCentre},
    {0, 5, 1, "S", kCentre},
    {1, 0, 1, "Atoms per molecule", kLeft},
    {2, 0, 1, "LHV used [kJ/kg]", kLeft},
    {2, 3, 2, "Mole weight [kg/kmol]", Qt::AlignRight | Qt::AlignVCenter},
    {3, 0, 1, "Molar LHV [kJ/kmol]", kLeft},
    {3, 2, 3, "Heat of formation [kJ/kmol]", Qt::AlignRight | Qt::AlignVCenter},
    {4, 1, 1, "A", kCentre},
    {4, 2, 1, "B", kCentre},
    {4, 3, 1, "C", kCentre},
    {5, 0, 1, "Cp = A + BT + CT\u00B2", kLeft},
    {5, 4, 2, "kJ/(kmol K), /K, /K\u00B2", kLeft},
};

} // namespace

ResultCell::ResultCell(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Text));
    setPalette(colours);
    setContentsMargins(1, 1, 3, 1);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Click focus lets a clicked cell receive the Copy key while Tab passes the cells by.
    setFocusPolicy(Qt::ClickFocus);
}

QString ResultCell::CopyText() const {
    return hasSelectedText() ? selectedText() : text();
}

void ResultCell::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(hasFocus() ? palette().color(QPalette::Highlight)
                              : palette().color(QPalette::WindowText));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both shrink
    // by one to keep the right and bottom edges inside the cell.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ResultCell::keyPressEvent(QKeyEvent* event) {
    // Taken before QLabel sees it, because QLabel copies only a selection, whereas CopyText falls
    // back to the whole value.
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(CopyText());
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ResultCell::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("&Copy"));
    copy->setEnabled(!text().isEmpty());
    connect(copy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(CopyText()); });
    menu.exec(event->globalPos());
}

ResultsPanel::ResultsPanel(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(logicalDpiX() * 345 / 1440); // the grid's gap between columns
    grid->setVerticalSpacing(1);
    for (const Caption& c : kCaptions) {
        auto* label = new QLabel(QString::fromUtf8(c.text), this);
        label->setAlignment(c.alignment);
        grid->addWidget(label, c.row, c.column, 1, c.span);
    }
    // Sizes are in 1/1440 inch, and multiplying first keeps the integer division from giving zero:
    // at 96 dpi a cell is 96 * 855 / 1440 = 57 by 17 pixels.
    const int cellWidth = logicalDpiX() * 855 / 1440, cellHeight = logicalDpiY() * 255 / 1440;
    for (const Place& place : kPlaces) {
        auto* cell = new ResultCell(this);
        cell->setFixedSize(cellWidth, cellHeight);
        grid->addWidget(cell, place.row, place.column);
        cells.push_back(cell);
    }
    // The spacing is taken off because the layout adds it after the column: at 96 dpi, 80 - 23 =
    // 57, so column 1 starts at least 80 pixels in.
    grid->setColumnMinimumWidth(0, logicalDpiX() * 1200 / 1440 - grid->horizontalSpacing());
}

// Rows beyond the last cell are ignored, and cells without a row lose their text, so an empty
// vector blanks the panel.
void ResultsPanel::Show(const std::vector<ResultRow>& rows) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i < rows.size()) {
            cells[i]->setText(QString::fromStdString(rows[i].value));
            const QString unit = QString::fromStdString(rows[i].unit);
            cells[i]->setToolTip(QString::fromStdString(rows[i].name) +
                                 (unit.isEmpty() ? QString() : QStringLiteral(", ") + unit));
        } else {
            cells[i]->clear();
        }
    }
}

} // namespace tervalo
