#pragma once

#include <QWidget>

#include <map>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tervalo {

// The read-only list of the component table. Modeless; OK, Enter and Escape hide it, and it
// keeps its captions.
class frmData : public QWidget {
public:
    explicit frmData(QWidget* parent = nullptr);

    // Fills the rows from the component table and shows the window without blocking.
    void ShowData();

    // Value labels, indexed as 100 x column + slot (column 0 formula .. 5 full name).
    std::map<int, QLabel*> lblData;
    std::map<int, QLabel*> Label1;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tervalo
