#include "app/dialogs/components_window.h"

#include "app/model/fuel_document.h"
#include "app/widgets/cell_index.h"
#include "app/widgets/grid_font.h"
#include "app/widgets/twips.h"
#include "app/widgets/typed_number.h"
#include <tervalo/core/indexes.h>
#include <tervalo/thermo/component_rows.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tervalo {

namespace {

int RowTop(int row) {
    return 840 + 240 * (row - 1);
}
int RowHeight(int row) {
    return (row == 1 || row == 7 || row == 13) ? 285 : 255;
}

QLabel* ValueLabel(QWidget* parent, Qt::Alignment alignment) {
    auto* label = new QLabel(QStringLiteral("valueLabels"), parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    label->setPalette(palette);
    // The frame is part of these margins: two pixels between a value and the frame.
    label->setContentsMargins(3, 0, 3, 0);
    return label;
}

struct Column {
    int left, width;
    Qt::Alignment alignment;
    const char* heading;
    int headingIndex;
    const char* unit;
    int unitIndex, unitLeft, unitWidth;
};

// The heading's left and width are those of the column, except where the unit label differs.
constexpr Column kColumns[] = {
    {120, 735, Qt::AlignRight, "MW", 0, "[kg/kmol]", 9, 120, 735},
    {1080, 855, Qt::AlignRight, "Ho", 1, "[kJ/kmol]", 8, 1080, 735},
    {2040, 735, Qt::AlignRight, "SO", 2, "[kJ/kmol.\u00b0C]", 7, 1920, 975},
    {3000, 735, Qt::AlignRight, "HV", 3, "[kJ/kmol]", 6, 3000, 735},
    {3960, 1695, Qt::AlignLeft, QT_TRANSLATE_NOOP("ComponentsWindow", "Full name"), 4, "", 5, 3960,
     1695},
};

} // namespace

ComponentsWindow::ComponentsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QCoreApplication::translate("ComponentsWindow", "Components"));
    setFont(GridFont(font()));
    const Twips twips(this);

    okButton = new QPushButton(QCoreApplication::translate("ComponentsWindow", "OK"), this);
    twips.Place(okButton, 5760, 6960, 1215, 375);
    connect(okButton, &QPushButton::clicked, this, [this] { hide(); });

    componentsBox =
        new QGroupBox(QCoreApplication::translate("ComponentsWindow", "Components"), this);
    twips.Place(componentsBox, 240, 480, 1335, 6255);
    for (int r = SlotCO2; r <= SlotH2OLiquid; ++r) {
        QLabel* label = ValueLabel(componentsBox, Qt::AlignLeft);
        twips.Place(label, 120, RowTop(r), 1095, RowHeight(r));
        valueLabels[r] = label;
    }

    propertiesBox =
        new QGroupBox(QCoreApplication::translate("ComponentsWindow", "Properties"), this);
    twips.Place(propertiesBox, 1560, 480, 5895, 6255);
    for (int c = 1; c <= 5; ++c) {
        const Column& column = kColumns[c - 1];
        const Qt::Alignment headingAlignment =
            c == 5 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        auto* heading = new QLabel(QCoreApplication::translate("ComponentsWindow", column.heading),
                                   propertiesBox);
        heading->setAlignment(headingAlignment);
        twips.Place(heading, column.left, 360, c == 5 ? column.width : 735, 255);
        headingLabels[column.headingIndex] = heading;
        auto* unit = new QLabel(QString::fromUtf8(column.unit), propertiesBox);
        unit->setAlignment(headingAlignment);
        twips.Place(unit, column.unitLeft, 600, column.unitWidth, 255);
        headingLabels[column.unitIndex] = unit;
        for (int r = SlotCO2; r <= SlotH2OLiquid; ++r) {
            QLabel* label = ValueLabel(propertiesBox, column.alignment);
            twips.Place(label, column.left, RowTop(r), column.width, RowHeight(r));
            valueLabels[CellIndex(c, r)] = label;
        }
    }

    // Load: top, left, height, width.
    move(twips.ToPixelsX(1100), twips.ToPixelsY(550));
    resize(twips.ToPixelsX(7695), twips.ToPixelsY(7950));
}

void ComponentsWindow::ShowData(const FuelDocument& document) {
    const bool calculated = document.HasCalculation();
    const FuelEntry& fuel = document.Result().calculated.fuel;
    const ComponentData table =
        calculated ? ComponentDataWithFuel(fuel.data) : BuiltInComponentData();
    // Rows 1 to 21 are the stream components; row 22, liquid water, is shown the same way.
    for (int s = SlotCO2; s <= SlotH2OLiquid; ++s) {
        const std::string formula = s != SlotFuel ? BuiltInComponentFormulas()(s).str()
                                    : calculated  ? fuel.formula.str()
                                                  : std::string(StartupFuelFormula());
        const std::array<std::string, 6> texts =
            ComponentRowTexts(table, s, formula, DecimalSeparator());
        for (int c = 0; c <= 5; ++c) {
            QLabel* label = valueLabels[CellIndex(c, s)];
            label->setText(QString::fromStdString(texts[static_cast<std::size_t>(c)]));
            // Fonts and scales whose texts are wider than the twips allow: a smaller size.
            FitTextToCell(*label);
        }
    }
    show();
    raise();
    activateWindow();
}

void ComponentsWindow::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape close the window, as OK does.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        hide();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace tervalo
