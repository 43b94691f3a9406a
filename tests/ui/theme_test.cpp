/*
 * Paints scroll bars into images and measures the contrast between handle and groove, for both
 * directions and both ends of the range. Two pixels are taken from each image, and their colours
 * go through `contrast`, which rests on `luminance`.
 */
#include <QImage>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cmath>

namespace zarn {
namespace {

// Relative luminance, as the guidelines for legible screens measure it.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// 1 for two equal colours, 21 for black on white.
double contrast(const QColor& darker, const QColor& lighter) {
    // The order of the arguments matters: swapped colours give less than 1. Black on white is 1.05
    // / 0.05 = 21, and the added 0.05 keeps black from dividing by zero.
    return (luminance(lighter) + 0.05) / (luminance(darker) + 0.05);
}

TEST(ScrollBar, ItsHandleIsClearlyDarkerThanItsGrooveAndStandsWhereThePageStands) {
    struct Case {
        std::string name;
        Qt::Orientation orientation;
        bool atEnd;
    };
    const Case cases[] = {
        {"vertical, at the top", Qt::Vertical, false},
        {"vertical, at the foot", Qt::Vertical, true},
        {"horizontal, at the left", Qt::Horizontal, false},
        {"horizontal, at the right", Qt::Horizontal, true},
    };
    for (const Case& c : cases) {
        // A page four times the view: the handle fills the first or the last quarter of the bar.
        QScrollBar bar(c.orientation);
        // The handle's share is the page step over range plus page step: 100 / (300 + 100), a
        // quarter, or about 100 of the 400 pixels.
        bar.setRange(0, 300);
        bar.setPageStep(100);
        bar.setValue(c.atEnd ? 300 : 0);
        const QSize across = bar.sizeHint();
        bar.resize(c.orientation == Qt::Vertical ? QSize(across.width(), 400)
                                                 : QSize(400, across.height()));
        const QImage image = bar.grab().toImage();
        const auto colourAt = [&](double share) {
            return c.orientation == Qt::Vertical
                       ? image.pixelColor(image.width() / 2, int(share * image.height()))
                       : image.pixelColor(int(share * image.width()), image.height() / 2);
        };
        // At the start the handle covers shares 0 to 0.25, at the end 0.75 to 1, so 0.15 and 0.85
        // fall on either side. A handle at the wrong end would swap the colours and fail.
        const QColor handle = colourAt(c.atEnd ? 0.85 : 0.15);
        const QColor groove = colourAt(c.atEnd ? 0.15 : 0.85);
        EXPECT_GE(contrast(handle, groove), 3)
            << c.name << ": handle " << handle.name().toStdString() << ", groove "
            << groove.name().toStdString();
    }
}

} // namespace
} // namespace zarn
