#include "app/dialogs/blend_dialog.h"

#include <tervalo/calc/blend.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace tervalo {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("BlendDialog", text);
}

constexpr int kSliderSteps = 1000;

} // namespace

std::optional<std::vector<double>> AskBlendFractions(QWidget* parent, const QStringList& names) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("blendDialog"));
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("BlendDialog", "Blend")));
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(
        new QLabel(Tr(QT_TRANSLATE_NOOP("BlendDialog", "Mass fractions as received:")), &dialog), 0,
        0, 1, 3);
    std::vector<QDoubleSpinBox*> boxes;
    auto* sum = new QLabel(&dialog);
    sum->setObjectName(QStringLiteral("blendSum"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    const auto update = [&] {
        double total = 0;
        for (const QDoubleSpinBox* box : boxes)
            total += box->value();
        const bool sound = std::fabs(total - 1) <= kBlendFractionTolerance;
        sum->setText(
            Tr(QT_TRANSLATE_NOOP("BlendDialog", "Sum: %1")).arg(QLocale().toString(total, 'f', 6)) +
            (sound ? QString()
                   : Tr(QT_TRANSLATE_NOOP("BlendDialog", " (the fractions sum to 1)"))));
        buttons->button(QDialogButtonBox::Ok)->setEnabled(sound);
    };
    const int count = static_cast<int>(names.size());
    for (int i = 0; i < count; ++i) {
        grid->addWidget(new QLabel(names[i], &dialog), i + 1, 0);
        auto* slider = new QSlider(Qt::Horizontal, &dialog);
        slider->setRange(0, kSliderSteps);
        auto* box = new QDoubleSpinBox(&dialog);
        box->setObjectName(QStringLiteral("fraction%1").arg(i));
        box->setRange(0, 1);
        box->setDecimals(6);
        box->setSingleStep(0.05);
        // Equal parts; the last takes what the others leave, so that they sum to 1 exactly.
        double others = 0;
        for (const QDoubleSpinBox* earlier : boxes)
            others += earlier->value();
        box->setValue(i + 1 < count ? std::round(1e6 / count) / 1e6 : 1 - others);
        slider->setValue(static_cast<int>(std::lround(box->value() * kSliderSteps)));
        QObject::connect(slider, &QSlider::valueChanged, box, [box](int value) {
            const QSignalBlocker quiet(box);
            box->setValue(static_cast<double>(value) / kSliderSteps);
        });
        QObject::connect(slider, &QSlider::valueChanged, &dialog, [&update](int) { update(); });
        QObject::connect(box, &QDoubleSpinBox::valueChanged, slider, [slider](double value) {
            const QSignalBlocker quiet(slider);
            slider->setValue(static_cast<int>(std::lround(value * kSliderSteps)));
        });
        QObject::connect(box, &QDoubleSpinBox::valueChanged, &dialog,
                         [&update](double) { update(); });
        grid->addWidget(slider, i + 1, 1);
        grid->addWidget(box, i + 1, 2);
        boxes.push_back(box);
    }
    grid->addWidget(sum, count + 1, 0, 1, 3);
    grid->addWidget(buttons, count + 2, 0, 1, 3);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    update();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    std::vector<double> fractions;
    for (const QDoubleSpinBox* box : boxes)
        fractions.push_back(box->value());
    return fractions;
}

} // namespace tervalo
