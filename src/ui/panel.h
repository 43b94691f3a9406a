#pragma once

#include "ui/theme.h"

#include <QWidget>

#include <vector>

class QGridLayout;

namespace zarn {

/// Lines from top to bottom, with the labels in one column and the fields in the next.
class Panel : public QWidget {
public:
    Panel();

    void heading(std::string_view text) { note(text, Tone::Heading); }

    /// A line of text across both columns.
    QLabel* note(std::string_view text, Tone tone = Tone::Plain);

    /// A label with one or more widgets beside it. The first widget goes by the label's name.
    void row(std::string_view label, QWidget* widget) { row(label, std::vector{widget}); }
    void row(std::string_view label, const std::vector<QWidget*>& widgets);

    /// Any widget, across both columns.
    void add(QWidget* widget);

    /// A titled box across both columns, with lines of its own.
    Panel& group(std::string_view title);

    /// Sets the lines below a little apart from those above.
    void gap();

private:
    QGridLayout* grid_;
    int rows_ = 0;
};

/// A titled box around `content`.
QWidget* makeGroup(std::string_view title, QWidget* content);

} // namespace zarn
