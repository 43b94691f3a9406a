/*
 * Reads the print preview on behalf of the test driver. Each reader hands readPreview a lambda;
 * that finds the PageView in the topmost window through User::look and passes back what the lambda
 * returns.
 */
#include "support/reports.h"
#include "support/user.h"
#include "ui/page_view.h"

#include <gtest/gtest.h>

namespace zarn {
namespace {

template <class Read>
auto readPreview(User& user, Read from) {
    std::invoke_result_t<Read, const PageView&> result{};
    user.look([&](QWidget& window) {
        const auto* view = dynamic_cast<PageView*>(window.findChild<QAbstractScrollArea*>());
        // A failed ASSERT_TRUE returns from this lambda alone. The reader then gets the
        // value-initialized result, such as 0 pages or no rows, beside the reported failure.
        ASSERT_TRUE(view) << "No preview, but " << window.windowTitle().toStdString();
        EXPECT_NO_THROW(result = from(*view));
    });
    return result;
}

} // namespace

std::vector<Row> User::pageLines() {
    return readPreview(*this, [](const PageView& view) { return linesOf(view.page()); });
}

std::string User::pageText() {
    return readPreview(*this, [](const PageView& view) { return textOf(view.page()); });
}

std::size_t User::previewPageCount() {
    return readPreview(*this, [](const PageView& view) { return view.report().pageCount; });
}

std::string User::previewText() {
    return readPreview(*this, [](const PageView& view) { return textOf(view.report()); });
}

std::vector<Row> User::previewRows() {
    return readPreview(*this, [](const PageView& view) { return tableRowsOf(view.report()); });
}

Row User::previewFlaws() {
    return readPreview(*this, [](const PageView& view) { return flawsOf(view.report()); });
}

void User::savePreview(const Path& pdfFile) {
    readPreview(*this, [&](const PageView& view) {
        saveAsPdf(view.report(), pdfFile);
        // readPreview stores what the lambda returns, which void would not allow, so there has to
        // be some value.
        return true;
    });
}

} // namespace zarn
