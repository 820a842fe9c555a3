#include "app/desktop/print_report.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace tervalo::desktop {

namespace {

QFont ReportFont(QPaintDevice& device, bool bold) {
    QFont font(QStringLiteral("Monospace"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(bold);
    return QFont(font, &device);
}

QString Heading(const ReportInput& report) {
    const QString name =
        report.fileName.isEmpty() ? QStringLiteral("(not saved)") : report.fileName;
    return QStringLiteral("Tervalo fuel report: %1").arg(name);
}

void SetUpPage(QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
}

} // namespace

int PaintReport(QPainter& painter, QPagedPaintDevice& device, const ReportInput& report) {
    const QFont bold = ReportFont(device, true);
    const QFont plain = ReportFont(device, false);
    const int lineHeight = QFontMetrics(plain, &device).lineSpacing();
    const int width = device.width();
    const int height = device.height();
    // Heading and date, a blank line, the lines; a blank line and the page number at the foot.
    const int headLines = 3, footLines = 2;
    const int perPage = std::max(1, height / lineHeight - headLines - footLines);
    const int count = static_cast<int>(report.lines.size());
    const int pages = std::max(1, (count + perPage - 1) / perPage);

    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        int y = lineHeight;
        painter.setFont(bold);
        painter.drawText(0, y, Heading(report));
        painter.setFont(plain);
        y += lineHeight;
        painter.drawText(0, y, report.date);
        y += 2 * lineHeight;
        const int first = page * perPage;
        for (int i = first; i < std::min(count, first + perPage); ++i, y += lineHeight)
            painter.drawText(0, y, report.lines[static_cast<std::size_t>(i)]);
        const QString number = QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages);
        painter.drawText(QRect(0, height - lineHeight, width, lineHeight),
                         Qt::AlignRight | Qt::AlignBottom, number);
    }
    return pages;
}

QDialog* OpenPrintPreview(QWidget* parent, const ReportInput& report) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    SetUpPage(*printer);
    printer->setDocName(Heading(report));
    auto* preview = new QPrintPreviewDialog(printer.get(), parent);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(QStringLiteral("Print preview - Tervalo"));
    // The dialog does not own its printer: the connection keeps it alive as long as the dialog.
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [printer, report](QPrinter* target) {
                         QPainter painter(target);
                         PaintReport(painter, *target, report);
                     });
    preview->open();
    return preview;
}

int WritePdf(const ReportInput& report, const QString& path) {
    // QPdfWriter reports no write errors: the file is written to a neighbour first and checked.
    const QString partial = path + QStringLiteral(".part");
    int pages = 0;
    {
        QPdfWriter writer(partial);
        SetUpPage(writer);
        writer.setTitle(Heading(report));
        writer.setCreator(QStringLiteral("Tervalo"));
        QPainter painter;
        if (!painter.begin(&writer))
            return 0;
        pages = PaintReport(painter, writer, report);
        if (!painter.end())
            pages = 0;
    }
    QFile written(partial);
    if (pages == 0 || written.size() == 0) {
        written.remove();
        return 0;
    }
    // rename() replaces an earlier file in one step.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) !=
        0) {
        written.remove();
        return 0;
    }
    return pages;
}

} // namespace tervalo::desktop
