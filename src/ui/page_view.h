#pragma once

#include "print/report.h"

#include <QAbstractScrollArea>

namespace zarn {

/// One sheet of a report on a grey desk. It only draws; the preview hands it the page.
class PageView : public QAbstractScrollArea {
public:
    explicit PageView(const Report& report);

    const Report& report() const { return report_; }
    const Page& page() const { return page_; }
    void setPage(Page page);

    /// 100 is the size of the paper.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    int zoomForWholePage() const;

    /// Called with 1 or -1 when the user scrolls on past the sheet's foot or head. False if
    /// there is no such page.
    std::function<bool(int step)> turn;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSizeF sheetSize(int percent) const;
    void fitScrollBars();
    void scrollOn(int step);
    bool isAtEnd(int step) const;

    const Report& report_;
    Page page_;
    int zoom_ = 100;
    int wheelPastEnd_ = 0;
};

} // namespace zarn
