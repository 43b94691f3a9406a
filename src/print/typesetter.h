// Texts are measured in the font's own proportions and never at a device's resolution, so that the
// screen and every printer break their lines at the same places.
#pragma once

#include "print/report.h"

#include <QFontMetricsF>
#include <QStringList>

class QPainter;

namespace zarn {

struct FittedText {
    QStringList lines;
    double size = 0;    ///< in points
    bool isCut = false; ///< its last line ends in an ellipsis
};

/// Serves only the thread that made it.
class Typesetter {
public:
    Typesetter();

    double widthOf(std::string_view text, TextRole role) const;

    /// The height at which the text fits that width without being made smaller.
    double heightOf(std::string_view text, TextRole role, double width) const;

    /// Finds the largest size, up to its role's, at which the text fits its box in as many lines as
    /// the box then holds. What does not fit at the smallest readable size is cut, visibly.
    FittedText fit(const PlacedText& text) const;

    void paint(QPainter& painter, const PlacedText& text) const;

private:
    struct Face {
        explicit Face(bool bold);

        QFont font;
        QFontMetricsF metrics;
    };

    const Face& faceOf(TextRole role) const;

    Face regular_;
    Face bold_;
};

} // namespace zarn
