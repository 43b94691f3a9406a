/*
 * Draws a report's pages with a QPainter and writes them to a PDF file. writePdf opens the file
 * and starts the painter, paintPages fetches one page at a time and scales it to the paper, and
 * paintPage draws it. A refusal by the device comes back as false and becomes a Failure in
 * writePdf; an exception thrown while a page is made passes straight through.
 */
#include "print/painting.h"

#include "core/failure.h"
#include "print/inks.h"
#include "print/typesetter.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <numeric>

namespace zarn {

PageIndexes everyPage(const Report& report) {
    PageIndexes pages(report.pageCount);
    std::iota(pages.begin(), pages.end(), 0);
    return pages;
}

void paintPage(QPainter& painter, const Page& page) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Shades go first, since whatever is painted later covers what lies beneath.
    for (const auto& [box, strong] : page.shades) {
        painter.fillRect(QRectF(box.x, box.y, box.width, box.height),
                         QColor(strong ? inks::strongShade : inks::shade));
    }
    for (const auto& [along, strong] : page.rules) {
        painter.setPen(QPen(QColor(strong ? inks::accent : inks::rule), strong ? 1 : 0.5,
                            Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(along.x, along.y, along.right(), along.bottom()));
    }
    const Typesetter typesetter;
    for (const PlacedText& text : page.texts) {
        if (!text.text.empty()) {
            typesetter.paint(painter, text);
        }
    }
}

QPageLayout paperFor(const Report& report) {
    const bool upright = report.orientation == Orientation::Portrait;
    return {QPageSize(QPageSize::Letter), upright ? QPageLayout::Portrait : QPageLayout::Landscape,
            QMarginsF()};
}

bool paintPages(QPainter& painter, QPagedPaintDevice& device, const Report& report,
                const PageIndexes& pages) {
    const Box sheet = sheetOf(report.orientation);
    const QSizeF paper = device.pageLayout().fullRect(QPageLayout::Point).size();
    // The sheet is shrunk to smaller paper but never enlarged: on paper of 595 by 842 points, an
    // upright sheet is scaled by 595 / 612, about 0.97. Dividing by 72 turns points into inches,
    // which the device's dots per inch then multiply.
    const double scale =
        std::min({1.0, paper.width() / sheet.width, paper.height() / sheet.height}) / 72;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The painter has already begun on the device's first page, so only later ones are asked
        // for.
        if (i > 0 && !device.newPage()) {
            return false;
        }
        painter.setTransform(
            QTransform::fromScale(scale * device.logicalDpiX(), scale * device.logicalDpiY()));
        paintPage(painter, report.page(pages[i]));
    }
    return true;
}

void writePdf(const Report& report, const PageIndexes& pages, const Path& file) {
    QSaveFile output(QString::fromStdU16String(file.u16string()));
    QPdfWriter writer(&output);
    writer.setTitle(QString::fromStdString(report.title));
    writer.setPageLayout(paperFor(report));
    // Declared after the writer, so that it is destroyed first if a page throws.
    QPainter painter;
    // The order matters: ending the painter completes the PDF, and only then can the flush push
    // out the last buffered bytes and bring a failed write to light.
    const bool painted = output.open(QIODevice::WriteOnly) && painter.begin(&writer) &&
                         paintPages(painter, writer, report, pages) && painter.end() &&
                         output.flush() && output.error() == QFileDevice::NoError;
    // Asked before the commit, which forgets why a write failed and removes the unfinished file.
    const QFileDevice::FileError error = output.isOpen() ? output.error() : QFileDevice::NoError;
    const bool full = !painted && metFullDisk(file, error == QFileDevice::ResourceError,
                                              error == QFileDevice::WriteError);
    if (!painted || !output.commit()) {
        throw Failure(pathText(file) + " could not be written: " +
                      (full ? "the disk is full" : output.errorString().toStdString()) + ".");
    }
}

} // namespace zarn
