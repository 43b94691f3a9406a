/*
 * Shows a report in a form, one page at a time. The page entry, the page buttons and the view's
 * own turning lead to goTo, which keeps the number within the report, has the page made and brings
 * the entry and buttons into line; the paging keys click the buttons. Pages count from 1 in this
 * form but from 0 in `Report::page` and `printReport`, so both are handed one less.
 */
#include "ui/preview.h"

#include "ui/form.h"
#include "ui/message_line.h"
#include "ui/page_view.h"
#include "ui/printing.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace zarn {
namespace {

// Must ascend, since zoomIn and zoomOut do a binary search in it.
constexpr std::array zoomSteps{50, 75, 100, 125, 150, 200, 300};

class Preview : public Form {
public:
    Preview(Context& context, const Report& report)
        : Form(context, "Print Preview - " + report.title), report_(report),
          lastPage_(static_cast<std::int64_t>(report.pageCount)), view_(new PageView(report)) {
        // Tells the view whether the page was reached: on page 1 a step of -1 wants 0, goTo stays
        // at 1, and the answer is false.
        view_->turn = [this](int step) {
            const std::int64_t wanted = shown_ + step;
            goTo(wanted);
            return shown_ == wanted;
        };
        body().add(view_);

        first_ = button("First", [this] { goTo(1); }, {.hotKey = 'F'});
        prior_ = button("Prior", [this] { goTo(shown_ - 1); }, {.hotKey = 'I'});
        bar().addWidget(makeLabel(" Page"));
        bar().addWidget(makePageEntry());
        bar().addWidget(makeLabel("of " + std::to_string(lastPage_) + " "));
        next_ = button("Next", [this] { goTo(shown_ + 1); }, {.hotKey = 'N'});
        last_ = button("Last", [this] { goTo(lastPage_); }, {.hotKey = 'L'});
        bar().addSpacing(24);
        button("Zoom Out", [this] { zoomOut(); }, {.hotKey = 'O'});
        button("Zoom In", [this] { zoomIn(); }, {.hotKey = 'Z'});
        button("Whole Page", [this] { showWholePage(); }, {.hotKey = 'W'});
        bar().addSpacing(24);
        print_ =
            button("Print", [&] { printReport(context, report, shown_ - 1); }, {.hotKey = 'P'});
        closeButton("Close", {.hotKey = 'C'});

        makeResizable({1150, 1000});
        // Comes last because goTo uses the buttons made above. shown_ is still 0, so page 1 counts
        // as new and is made.
        goTo(1);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_PageDown:
            return next_->click();
        case Qt::Key_PageUp:
            return prior_->click();
        case Qt::Key_Home:
            return first_->click();
        case Qt::Key_End:
            return last_->click();
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return zoomIn();
        case Qt::Key_Minus:
            return zoomOut();
        default:
            return event->matches(QKeySequence::Print) ? print_->click()
                                                       : Form::keyPressEvent(event);
        }
    }

    void advanceFrom(Control&) override { view_->setFocus(); }

private:
    Entry* makePageEntry() {
        Entry* number = entry(typed_);
        number->setAccessibleName("Page");
        number->setAlignment(Qt::AlignCenter);
        keepWith([this] { goTo(typed_); });
        return number;
    }

    // A page that can't be made is shown blank, never as the one before it.
    void goTo(std::int64_t wanted) {
        // Needs a report of at least one page, as std::clamp requires its bounds in order.
        const std::int64_t number = std::clamp<std::int64_t>(wanted, 1, lastPage_);
        if (number != shown_) {
            shown_ = number;
            Page page;
            // Cleared before the attempt, so that a failure told by it stays on the line.
            say("");
            line().attempt([&] { page = report_.page(number - 1); });
            view_->setPage(std::move(page));
        }
        // Done even when the page stays the same: 99 typed on the last page of 12 must turn back
        // into 12.
        typed_ = number;
        reload();
        // Focus leaves the buttons before one is disabled, or Qt would pass it on to another
        // widget.
        view_->setFocus();
        first_->setEnabled(number > 1);
        prior_->setEnabled(number > 1);
        next_->setEnabled(number < lastPage_);
        last_->setEnabled(number < lastPage_);
    }

    void zoomIn() {
        // The first step above the present zoom: 100 gives 125, a whole-page zoom of 63 gives 75,
        // and from 300 up nothing changes.
        const auto step = std::ranges::upper_bound(zoomSteps, view_->zoom());
        view_->setZoom(step == zoomSteps.end() ? view_->zoom() : *step);
    }

    void zoomOut() {
        // The step before the first that is not below the present zoom: 100 gives 75, 63 gives 50,
        // and from 50 down nothing changes.
        const auto step = std::ranges::lower_bound(zoomSteps, view_->zoom());
        view_->setZoom(step == zoomSteps.begin() ? view_->zoom() : *(step - 1));
    }

    void showWholePage() { view_->setZoom(view_->zoomForWholePage()); }

    const Report& report_;
    std::int64_t lastPage_;
    std::int64_t shown_ = 0; ///< counted from 1, as the user does
    Number<6> typed_;
    PageView* view_;
    QPushButton* first_;
    QPushButton* prior_;
    QPushButton* next_;
    QPushButton* last_;
    QPushButton* print_;
};

} // namespace

void showPreview(Context& context, const Report& report) {
    Preview(context, report).run();
}

} // namespace zarn
