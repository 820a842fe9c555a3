/*
 * Delivers messages and yes/no questions either in modal boxes, which hold the caller until
 * answered, or on standard error, where nothing waits for input.
 */
#include "app/message_sink.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>

namespace tervalo {

// Prefers the active window, so a box raised from a dialog sits over it.
QWidget* MessageBoxSink::Parent() const {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return parent_;
}

void MessageBoxSink::Show(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, Parent());
    box.exec();
}

bool MessageBoxSink::Ask(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, Parent());
    return box.exec() == QMessageBox::Yes;
}

void StderrSink::Show(const std::string& text, const std::string&) {
    std::cerr << text << '\n';
}

bool StderrSink::Ask(const std::string& text, const std::string&) {
    std::cerr << text << '\n';
    // Nobody can answer here, so a question counts as No.
    return false;
}

} // namespace tervalo
