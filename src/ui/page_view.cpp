/*
 * Draws one page at a zoom and scrolls it, and asks for the neighbouring page through turn when
 * the user moves on past an end. The zoom gives the sheet's size in pixels, which sets both the
 * scroll ranges and the place where the sheet is painted, so the ranges are refitted whenever the
 * zoom or the window changes. The turn callback must be set before the view gets keys or wheel
 * events.
 */
#include "ui/page_view.h"

#include "print/painting.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace zarn {
namespace {

constexpr int border = 12;
const QColor desk(0x8c, 0x96, 0xa0);

// Where the sheet begins: in the middle while it fits, else as far as it is scrolled.
int offset(int view, int sheet, const QScrollBar& bar) {
    // A sheet of 600 in a view of 800 starts at 100. A sheet of 1000 starts at 12, less the
    // scrolled distance.
    return std::max(border, (view - sheet) / 2) - bar.value();
}

void fit(QScrollBar& bar, int view, int sheet) {
    // A sheet of 1000 in a view of 800 scrolls by up to 224, which leaves the border of 12 visible
    // beyond its far edge.
    bar.setRange(0, std::max(0, sheet + 2 * border - view));
    bar.setPageStep(view);
    bar.setSingleStep(40);
}

} // namespace

PageView::PageView(const Report& report) : report_(report) {
    setAccessibleName("Page in view");
}

void PageView::setPage(Page page) {
    page_ = std::move(page);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PageView::setZoom(int percent) {
    // Worked out before the ranges change, as a smaller range would cut the old value. Going from
    // 100 to 150 percent, a position of 200 becomes 300.
    const int top = verticalScrollBar()->value() * percent / zoom_;
    zoom_ = percent;
    fitScrollBars();
    verticalScrollBar()->setValue(top);
    viewport()->update();
}

int PageView::zoomForWholePage() const {
    // The size without scroll bars, so bars now in view do not make the result smaller.
    const QSize room = maximumViewportSize() - QSize(2 * border, 2 * border);
    const QSizeF sheet = sheetSize(100);
    const double share = std::min(room.width() / sheet.width(), room.height() / sheet.height());
    // Rounded down so that the sheet still fits, and at least 1 because setZoom divides by the
    // zoom in force.
    return std::max(1, static_cast<int>(100 * share));
}

void PageView::paintEvent(QPaintEvent*) {
    const QSize size = sheetSize(zoom_).toSize();
    const QPoint corner(offset(viewport()->width(), size.width(), *horizontalScrollBar()),
                        offset(viewport()->height(), size.height(), *verticalScrollBar()));
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), desk);
    painter.fillRect(QRect(corner + QPoint(2, 2), size), desk.darker(135));
    painter.fillRect(QRect(corner, size), Qt::white);

    // The page is painted in units of 1/72 inch. A sheet 612 wide at 96 dpi and 100 percent is 816
    // pixels, a scale of 1.33.
    const double scale = size.width() / sheetOf(report_.orientation).width;
    // Moved before scaling, since the corner is in pixels.
    painter.translate(corner);
    painter.scale(scale, scale);
    paintPage(painter, page_);
}

void PageView::resizeEvent(QResizeEvent*) {
    fitScrollBars();
}

void PageView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool upOrDown = key == Qt::Key_Up || key == Qt::Key_Down;
    const bool sideways = key == Qt::Key_Left || key == Qt::Key_Right;
    const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : -1;
    // When the whole sheet fits, the bar's minimum and maximum coincide, so either key turns the
    // page at once.
    if (upOrDown && isAtEnd(step)) {
        scrollOn(step);
    } else if (sideways && horizontalScrollBar()->maximum() == 0) {
        turn(step);
    } else if (upOrDown || sideways) {
        QAbstractScrollArea::keyPressEvent(event);
    } else {
        event->ignore();
    }
}

void PageView::wheelEvent(QWheelEvent* event) {
    const int angle = event->angleDelta().y();
    const int step = angle < 0 ? 1 : -1;
    if (angle == 0 || !isAtEnd(step)) {
        // Scrolling within the sheet starts the count again, so steps made before reaching the end
        // do not help to turn the page.
        wheelPastEnd_ = 0;
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A touchpad sends many small steps, and not each of them may turn a page.
    wheelPastEnd_ += std::abs(angle);
    // One notch of an ordinary wheel is 120 and turns at once; touchpad steps of 30 need four.
    if (wheelPastEnd_ >= QWheelEvent::DefaultDeltasPerStep) {
        wheelPastEnd_ = 0;
        scrollOn(step);
    }
}

QSizeF PageView::sheetSize(int percent) const {
    const zarn::Box sheet = sheetOf(report_.orientation);
    return QSizeF(sheet.width, sheet.height) * logicalDpiX() / 72 * percent / 100;
}

void PageView::fitScrollBars() {
    const QSize size = sheetSize(zoom_).toSize();
    fit(*horizontalScrollBar(), viewport()->width(), size.width());
    fit(*verticalScrollBar(), viewport()->height(), size.height());
}

void PageView::scrollOn(int step) {
    if (turn(step) && step < 0) {
        // Going back, the reader arrives at the foot of the earlier page, whereas setPage has put
        // it at the head.
        verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    }
}

bool PageView::isAtEnd(int step) const {
    const QScrollBar& bar = *verticalScrollBar();
    return bar.value() == (step > 0 ? bar.maximum() : bar.minimum());
}

} // namespace zarn
