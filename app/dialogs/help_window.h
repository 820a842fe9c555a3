#pragma once

#include <QWidget>

class QMessageBox;
class QTextBrowser;

namespace tervalo {

// The help text, as HTML.
QString HelpText();

// The help window (F1): the help text in a browser with its own table of contents.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* parent);
    QTextBrowser* browser = nullptr;
};

// The About box (non-modal, deleted when closed): version, licence, libraries.
QMessageBox* OpenAbout(QWidget* parent);

} // namespace tervalo
