#include "ui/printing.h"

#include "core/failure.h"
#include "print/painting.h"
#include "ui/file_dialogs.h"
#include "ui/modal.h"
#include "ui/qt_text.h"
#include "ui/wait_window.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace zarn {
namespace {

PageIndexes chosenPages(const QPrinter& printer, const Report& report, std::size_t pageInView) {
    PageIndexes pages = everyPage(report);
    const QPageRanges ranges = printer.pageRanges();
    if (printer.printRange() == QPrinter::CurrentPage) {
        pages = {pageInView};
    } else if (printer.printRange() == QPrinter::PageRange) {
        std::erase_if(pages, [&](auto index) { return !ranges.contains(int(index) + 1); });
    }
    if (pages.empty()) {
        throw Failure("The report has no page " + ranges.toString().toStdString() + ".",
                      "Nothing was printed.");
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst) {
        std::ranges::reverse(pages);
    }
    return pages;
}

// Most printers make their own copies.
PageIndexes withCopies(const QPrinter& printer, const PageIndexes& pages) {
    const std::size_t copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    PageIndexes all;
    for (std::size_t i = 0; i < copies * pages.size(); ++i) {
        all.push_back(pages[printer.collateCopies() ? i % pages.size() : i / copies]);
    }
    return all;
}

void sendToPrinter(QPrinter& printer, const Report& report, const PageIndexes& pages) {
    QPainter painter;
    if (!painter.begin(&printer) || !paintPages(painter, printer, report, pages) ||
        !painter.end() || printer.printerState() == QPrinter::Error) {
        throw Failure("The printer " + printer.printerName().toStdString() +
                          " did not take the report.",
                      "Check the printer and print again.");
    }
}

} // namespace

void printReport(Context& context, const Report& report, std::size_t pageInView) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(toQt(report.title));
    printer.setFullPage(true);
    printer.setPageSize(paperFor(report).pageSize());
    printer.setPageOrientation(paperFor(report).orientation());

    QPrintDialog dialog(&printer, topWindow(context));
    dialog.setOption(QPrintDialog::PrintCurrentPage);
    dialog.setMinMax(1, static_cast<int>(report.pageCount));
    if (!runModal(context, dialog)) {
        return;
    }

    const PageIndexes pages = withCopies(printer, chosenPages(printer, report, pageInView));
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const Path file = toPath(printer.outputFileName());
        refuseOwnDataFile(context, file);
        pleaseWait(context, [&] { writePdf(report, pages, file); });
    } else {
        pleaseWait(context, [&] { sendToPrinter(printer, report, pages); });
    }
}

} // namespace zarn
