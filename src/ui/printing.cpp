/*
 * Prints a report as the user asks in the system's dialog. The dialog leaves its answers in the
 * QPrinter, from which chosenPages and then withCopies make one list of page indexes, counted from
 * 0, in the order of printing. That list goes to a PDF file or to the printer, in both cases
 * behind the wait window. What goes wrong is thrown as a Failure for the caller to tell.
 */
#include "ui/printing.h"

#include "core/failure.h"
#include "print/painting.h"
#include "ui/file_dialogs.h"
#include "ui/modal.h"
#include "ui/qt_text.h"
#include "ui/wait_window.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace zarn {
namespace {

PageIndexes chosenPages(const QPrinter& printer, const Report& report, std::size_t pageInView) {
    PageIndexes pages = everyPage(report);
    const QPageRanges ranges = printer.pageRanges();
    if (printer.printRange() == QPrinter::CurrentPage) {
        pages = {pageInView};
    } else if (printer.printRange() == QPrinter::PageRange) {
        // Ranges count from 1 and indexes from 0: the range 2-3 of a five-page report leaves the
        // indexes 1 and 2.
        std::erase_if(pages,
                      [&](auto index) { return !ranges.contains(static_cast<int>(index) + 1); });
    }
    // A range wholly beyond the report leaves no page. This is thrown before any output is begun.
    if (pages.empty()) {
        throw Failure("The report has no page " + ranges.toString().toStdString() + ".",
                      "Nothing was printed.");
    }
    // Reversed before the copies are made, so that each collated copy runs from its last page to
    // its first.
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
        // Two copies of the pages 0, 1, 2 become 0 1 2 0 1 2 when collated and 0 0 1 1 2 2 when
        // not.
        all.push_back(pages[printer.collateCopies() ? i % pages.size() : i / copies]);
    }
    return all;
}

// On Linux the dialog hands a list of pages to the print server as well, which would then choose
// once more among the pages already chosen.
void dropServersPageList(QPrinter& printer) {
    const auto serverOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);
    QStringList options = printer.printEngine()->property(serverOptions).toStringList();
    // Were pages 3-4 chosen, the job would hold just two pages, and a server looking for its third
    // and fourth would find neither.
    if (const qsizetype place = options.indexOf("page-ranges"); place >= 0) {
        options.remove(place, 2); // the name and its value
        printer.printEngine()->setProperty(serverOptions, options);
    }
}

void sendToPrinter(Context& context, QPrinter& printer, const Report& report,
                   const PageIndexes& pages) {
    const std::string name = "The printer " + printer.printerName().toStdString();
    // Must come before painter.begin, which starts the job.
    dropServersPageList(printer);
    pleaseWait(context, [&] {
        QPainter painter;
        // The end is checked too, since a job can still fail while it is being closed. The Failure
        // crosses from the work's thread through pleaseWait.
        if (!painter.begin(&printer) || !paintPages(painter, printer, report, pages) ||
            !painter.end()) {
            throw Failure(name + " did not take the report.", "Check it and print again.");
        }
    });
    // Looked up anew after the job was handed over, so the state is the present one.
    if (QPrinterInfo::printerInfo(printer.printerName()).state() == QPrinter::Error) {
        throw Failure(name + " is not ready.", "Check it; the report may be waiting in its queue.");
    }
}

} // namespace

void printReport(Context& context, const Report& report, std::size_t pageInView) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(toQt(report.title).replace('/', '-')); // also the offered file's name
    printer.setFullPage(true);
    printer.setPageSize(paperFor(report).pageSize());
    printer.setPageOrientation(paperFor(report).orientation());

    QPrintDialog dialog(&printer, topWindow(context));
    dialog.setOption(QPrintDialog::PrintCurrentPage);
    dialog.setMinMax(1, static_cast<int>(report.pageCount));
    dialog.setFromTo(1, dialog.maxPage()); // without a range to start from, Qt 6.4 refuses any list
    if (!runModal(context, dialog)) {
        return;
    }

    const PageIndexes pages = withCopies(printer, chosenPages(printer, report, pageInView));
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const Path file = toPath(printer.outputFileName());
        // Comes before the writing, so that a refused file is left as it was.
        refuseOwnDataFile(context, file);
        pleaseWait(context, [&] { writePdf(report, pages, file); });
    } else {
        sendToPrinter(context, printer, report, pages);
    }
}

} // namespace zarn
