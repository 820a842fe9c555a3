#pragma once

#include <QWidget>

#include <map>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tervalo {

class FuelDocument;

// The read-only list of the component table. Modeless; OK, Enter and Escape hide it, and it
// keeps its captions.
class ComponentsWindow : public QWidget {
public:
    explicit ComponentsWindow(QWidget* parent = nullptr);

    // Fills the rows from the component table, with the fuel of the document's last calculation
    // (the start-up fuel before one), and shows the window without blocking.
    void ShowData(const FuelDocument& document);

    // Value labels, indexed as 100 x column + slot (column 0 formula .. 5 full name).
    std::map<int, QLabel*> valueLabels;
    std::map<int, QLabel*> headingLabels;
    QGroupBox* componentsBox = nullptr;
    QGroupBox* propertiesBox = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tervalo
