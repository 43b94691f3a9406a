/*
 * Shows a grid as a table inside a Form and returns the row the cursor was on at the close. The
 * view is one of the form's controls, so an open cell editor is stored, refused and taken back by
 * the same calls as an entry. Rows come from the model in portions: when the scroll bar nears
 * either end, the view asks the model to grow there. Edits go through the model too, and its
 * lastEditFailed() decides whether Tab or Enter may close an editor.
 */
#include "ui/grid.h"

#include "ui/form.h"
#include "ui/grid_model.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>

namespace zarn {
namespace {

class GridView : public QTableView, public Control {
public:
    GridView(const Grid& grid, GridModel& model) : grid_(grid), model_(model) {
        QTableView::setModel(&model);
        setAlternatingRowColors(true);
        setShowGrid(grid.edit != nullptr);
        setWordWrap(false);
        setTabKeyNavigation(grid.edit != nullptr);
        setSelectionMode(SingleSelection);
        setSelectionBehavior(grid.edit ? SelectItems : SelectRows);
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollMode(ScrollPerItem);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
        horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        horizontalHeader()->setHighlightSections(false);
        for (int i = 0; i < model.columnCount(); ++i) {
            // The first column of a grid with marks gets 24 extra pixels for its check box.
            const int box = i == 0 && grid.isMarked ? 24 : 0;
            setColumnWidth(i, std::max(widthOfCharacters(*this, grid.columns[i].width) + 6 + box,
                                       horizontalHeader()->sectionSizeHint(i) + 4));
        }
        setCurrentIndex(model.index(0, 0));
    }

    QWidget& widget() override { return *this; }
    void load() override {}

    bool store() override {
        if (state() != EditingState) {
            return true;
        }
        QWidget* editor = indexWidget(currentIndex());
        // Commit comes first, since closing discards the editor's text. Without a hint,
        // closeEditor() below does not hold the editor, so it is gone even after a refusal, and
        // the next store() returns true.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        return !model_.lastEditFailed();
    }

    // Closing the window gives up a refused edit, whose editor store() has closed: the line says
    // which value is back, as Esc has it say.
    void putBack() override { model_.takeBackEdit(currentIndex()); }

    // Searching by letters would fetch every row.
    void keyboardSearch(const QString&) override {}

protected:
    void showEvent(QShowEvent* event) override {
        QTableView::showEvent(event);
        // Not done in the constructor, because showGrid() sizes the window by the header's length,
        // which a stretched last column would change.
        horizontalHeader()->setStretchLastSection(true);
        // The pending layout is carried out now, so that growNearEnds() finds the scroll bar's
        // range up to date.
        executeDelayedItemsLayout();
        growNearEnds();
        scrollTo(currentIndex(), PositionAtTop);
        // Queued, so that rows are added after the scroll step and not within it; unique, because
        // the view may be shown more than once.
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GridView::growNearEnds,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }

    // As in a form, Enter and Tab do not leave what was refused. Tab goes to the next cell without
    // opening it, so that no further key changes it unawares.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        const bool forward = hint == QAbstractItemDelegate::EditNextItem;
        const bool isTab = forward || hint == QAbstractItemDelegate::EditPreviousItem;
        const bool isEnter = hint == QAbstractItemDelegate::SubmitModelCache;
        if ((isTab || isEnter) && model_.lastEditFailed() &&
            editor == indexWidget(currentIndex())) {
            return;
        }
        if (hint == QAbstractItemDelegate::RevertModelCache) {
            model_.takeBackEdit(currentIndex());
        }
        // The hint is dropped, as Qt would open the neighbouring cell's editor on it; the cursor
        // is moved by hand below.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (isTab) {
            setCurrentIndex(moveCursor(forward ? MoveNext : MovePrevious, {}));
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        const QModelIndex box = currentIndex().siblingAtColumn(0);
        const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (grid_.setMarked && event->key() == Qt::Key_Space && box.isValid()) {
            const bool marked = box.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            model_.setData(box, marked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        } else if (grid_.edit && isEnter && state() != EditingState) {
            edit(currentIndex(), EditKeyPressed, event);
        } else if (!grid_.edit && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
            goToEnd(event->key() == Qt::Key_Home ? Qt::TopEdge : Qt::BottomEdge);
        } else {
            QTableView::keyPressEvent(event);
        }
    }

    // A click on a box takes the cursor to its row too, or Space would turn another row's box.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QTableView::mouseReleaseEvent(event);
        if (const QModelIndex cell = indexAt(event->pos()); grid_.setMarked && cell.isValid()) {
            setCurrentIndex(cell);
        }
    }

private:
    void goToEnd(Qt::Edge end) {
        // grow() tells how many rows it added, and 0 ends the loop. The cursor is placed only
        // afterwards, since rows added at the top change the row numbers.
        while (model_.grow(end) > 0) {
        }
        setCurrentIndex(model_.index(end == Qt::TopEdge ? 0 : model_.rowCount() - 1, 0));
    }

    void growNearEnds() {
        constexpr int margin = 60; // more than a page
        QScrollBar& bar = *verticalScrollBar();
        if (bar.maximum() - bar.value() < margin) {
            model_.grow(Qt::BottomEdge);
        }
        // Rows added above push the visible ones down: with the bar at 10 and 40 rows added, it
        // must go to 50 to show the same rows. updateGeometries() comes first, since the bar would
        // cut a value beyond its old maximum.
        if (const int top = bar.value(); top < margin) {
            const int added = model_.grow(Qt::TopEdge);
            updateGeometries();
            bar.setValue(top + added);
        }
    }

    const Grid& grid_;
    GridModel& model_;
};

} // namespace

std::size_t showGrid(Context& context, const Grid& grid) {
    // The order of these locals matters: they are destroyed in reverse, so the view goes before
    // the model it reads and before the form, which would otherwise delete it as its child.
    Form form(context, grid.title);
    GridModel model(grid, form.line());
    GridView view(grid, model);
    form.addControl(view);
    form.body().add(&view);
    // Enter closes only a grid that can't be edited; in one that can, it opens the current cell.
    form.closeButton("Close", {.enter = !grid.edit});
    const QShortcut close(QKeySequence(Qt::CTRL | Qt::Key_W), &form, [&] { form.reject(); });

    form.makeResizable({view.horizontalHeader()->length() + 70, 600});
    form.run();
    // With no rows the current row is -1 and the result 0, the same as for the first row.
    return std::max(view.currentIndex().row(), 0);
}

} // namespace zarn
