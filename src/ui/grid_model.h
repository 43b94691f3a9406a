#pragma once

#include "ui/grid.h"

#include <QAbstractTableModel>

#include <unordered_map>

namespace zarn {

class MessageLine;

/// A Grid as Qt's views want it. No failure may pass through Qt, so each is put on the line here.
class GridModel : public QAbstractTableModel {
public:
    GridModel(const Grid& grid, MessageLine& line);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    /// Asks for more rows at one end and returns how many came.
    int grow(Qt::Edge end);

    bool lastEditFailed() const { return lastEditFailed_; }

    /// The refused edit of the cell was given up: the line says which value is back, and why.
    void takeBackEdit(const QModelIndex& index);

private:
    const Row& fetched(int row) const;

    const Grid& grid_;
    MessageLine& line_;
    int rowCount_;
    mutable std::unordered_map<int, Row> inView_;
    bool lastEditFailed_ = false;
    std::string refusal_; ///< of the last edit, where it failed
};

} // namespace zarn
