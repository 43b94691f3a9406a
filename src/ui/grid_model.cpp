/*
 * Feeds a Grid's callbacks to Qt's table views. Reads go through a cache of fetched rows, and an
 * edit or a new block of rows drops what it makes stale. Callbacks run inside the message line's
 * attempt, so a throw turns into text on that line and the model carries on with a default. The
 * grid and the line are held by reference and must outlive the model.
 */
#include "ui/grid_model.h"

#include "ui/entry.h"
#include "ui/message_line.h"
#include "ui/qt_text.h"

namespace zarn {

GridModel::GridModel(const Grid& grid, MessageLine& line)
    : grid_(grid), line_(line), rowCount_(static_cast<int>(grid.rowCount)) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(grid_.columns.size());
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    return toQt(trimmed(grid_.columns[section].heading));
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return toQt(fetched(index.row())[index.column()]);
    }
    if (role == Qt::CheckStateRole && index.column() == 0 && grid_.isMarked) {
        bool marked = false;
        line_.attempt([&] { marked = grid_.isMarked(index.row()); });
        return marked ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index)
        .setFlag(Qt::ItemIsEditable, grid_.edit != nullptr)
        .setFlag(Qt::ItemIsUserCheckable, index.column() == 0 && grid_.setMarked);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    line_.say("");
    refusal_.clear();
    // A value equal to the one shown is not passed to edit, yet it counts as a success, so leaving
    // a cell unchanged raises no objection.
    lastEditFailed_ = !line_.attempt([&] {
        if (role == Qt::CheckStateRole) {
            grid_.setMarked(index.row(), value.toInt() == Qt::Checked);
        } else if (value != data(index, Qt::EditRole)) {
            grid_.edit(index.row(), index.column(), value.toString().toStdString());
        }
    });
    if (lastEditFailed_) {
        refusal_ = line_.text().toStdString();
        return false; // telling the view of a change would wipe out what was typed
    }
    // The next read fetches the row again. The whole row is announced as changed, since storing
    // one cell may alter others.
    inView_.erase(index.row());
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    return true;
}

int GridModel::grow(Qt::Edge end) {
    const auto& more = end == Qt::TopEdge ? grid_.growAbove : grid_.growBelow;
    int added = 0;
    line_.attempt([&] { added = more ? static_cast<int>(more()) : 0; });
    if (added > 0) {
        const int first = end == Qt::TopEdge ? 0 : rowCount_;
        // The cache is keyed by row number, and rows added above shift those numbers: after 50 new
        // ones, old row 3 is row 53.
        inView_.clear();
        beginInsertRows({}, first, first + added - 1);
        rowCount_ += added;
        endInsertRows();
    }
    return added;
}

const Row& GridModel::fetched(int row) const {
    // Emptied before the lookup, not after it, so that the reference returned below stays valid. A
    // reference from an earlier call may not survive this one.
    if (inView_.size() > 256) {
        inView_.clear();
    }
    const auto [place, isNew] = inView_.try_emplace(row);
    Row& cells = place->second;
    if (isNew) {
        line_.attempt([&] { cells = grid_.row(row); });
        // A row that came back short, or whose fetch failed, is filled up with blanks so that data
        // can index it by any column. It stays cached that way, so repainting does not repeat the
        // failing call.
        cells.resize(grid_.columns.size());
    }
    return cells;
}

void GridModel::takeBackEdit(const QModelIndex& index) {
    if (!lastEditFailed_) {
        return;
    }
    // Cleared first, so one refusal is reported as taken back once.
    lastEditFailed_ = false;
    line_.say(takenBack(data(index, Qt::DisplayRole).toString().toStdString(), refusal_));
}

} // namespace zarn
