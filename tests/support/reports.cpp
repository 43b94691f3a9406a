/*
 * Turns the placed texts of a report into lines and cells, and finds texts that are badly placed.
 * A page holds its texts with boxes, not lines, so inLines rebuilds the lines from the positions;
 * linesOf, textOf and tableRowsOf rest on it. The versions for a whole report join the results of
 * its pages. flawsOf looks at the boxes themselves.
 */
#include "support/reports.h"

#include "print/painting.h"
#include "print/typesetter.h"

#include <cmath>
#include <map>

namespace zarn {
namespace {

std::vector<Row> inLines(const std::vector<PlacedText>& texts) {
    std::map<long, std::multimap<double, std::string>> byPlace;
    for (const PlacedText& text : texts) {
        byPlace[std::lround(text.box.y * 10)].emplace(text.box.x, text.text);
    }
    std::vector<Row> lines;
    for (const auto& [y, cells] : byPlace) {
        Row& line = lines.emplace_back();
        for (const auto& [x, cell] : cells) {
            line.push_back(cell);
        }
    }
    return lines;
}

QRectF inside(const Box& box) {
    // Shrunk a little on each side, so that boxes which merely touch do not count as overlapping.
    return QRectF(box.x, box.y, box.width, box.height).adjusted(0.01, 0.01, -0.01, -0.01);
}

void addFlaws(const Page& page, const QRectF& printable, Row& flaws) {
    const Typesetter typesetter;
    for (auto text = page.texts.begin(); text != page.texts.end(); ++text) {
        if (typesetter.fit(*text).isCut) {
            flaws.push_back("cut: " + text->text);
        }
        if (!printable.contains(inside(text->box))) {
            flaws.push_back("off the sheet: " + text->text);
        }
        // Compares with earlier texts only, so each pair is reported once, the earlier text first.
        for (auto other = page.texts.begin(); other != text; ++other) {
            if (inside(text->box).intersects(inside(other->box))) {
                flaws.push_back("overlap: " + other->text + " / " + text->text);
            }
        }
    }
}

} // namespace

std::vector<Row> linesOf(const Page& page) {
    return inLines(page.texts);
}

std::string textOf(const Page& page) {
    std::string text;
    for (const Row& line : linesOf(page)) {
        text += join(line, " | ") + "\n";
    }
    return text;
}

std::string textOf(const Report& report) {
    std::string text;
    for (const std::size_t index : everyPage(report)) {
        text += textOf(report.page(index));
    }
    return text;
}

std::vector<Row> tableRowsOf(const Page& page) {
    std::vector<PlacedText> cells = page.texts;
    std::erase_if(cells, [](const PlacedText& text) {
        return text.role != TextRole::Cell && text.role != TextRole::Total;
    });
    return inLines(cells);
}

std::vector<Row> tableRowsOf(const Report& report) {
    std::vector<Row> rows;
    for (const std::size_t index : everyPage(report)) {
        const std::vector<Row> more = tableRowsOf(report.page(index));
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

Row flawsOf(const Report& report) {
    // The sheet is shrunk by the same 0.01 as the texts, so a text may reach right up to the
    // margin of 24.
    const QRectF printable = inside(sheetOf(report.orientation)).adjusted(24, 24, -24, -24);
    Row flaws;
    for (const std::size_t index : everyPage(report)) {
        addFlaws(report.page(index), printable, flaws);
    }
    return flaws;
}

void saveAsPdf(const Report& report, const Path& file) {
    writePdf(report, everyPage(report), file);
}

} // namespace zarn
