// The one routine that draws a page, for the screen, the printer and a PDF file alike.
#pragma once

#include "core/path.h"
#include "print/report.h"

class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace zarn {

/// Pages of a report, counted from 0, in the order in which they are to come out.
using PageIndexes = std::vector<std::size_t>;

PageIndexes everyPage(const Report& report);

/// One unit of the painter is one point of the sheet.
void paintPage(QPainter& painter, const Page& page);

/// US Letter, turned as the report wants it, without margins.
QPageLayout paperFor(const Report& report);

/// Puts each page on a sheet of its own, smaller if the paper is. False if the device refuses.
bool paintPages(QPainter& painter, QPagedPaintDevice& device, const Report& report,
                const PageIndexes& pages);

/// After a Failure, an earlier file of that name is whole.
void writePdf(const Report& report, const PageIndexes& pages, const Path& file);

} // namespace zarn
