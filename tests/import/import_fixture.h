#pragma once

#include "import/achievement/importers.h"
#include "import/aptitude/importers.h"
#include "import/batch.h"
#include "support/screen_fixture.h"

namespace zarn {

/// Imports files, with or without the screens. Results are dated `tested`.
class ImportTest : public ScreenTest {
protected:
    ImportTest() {
        values.tstname_d = tested;
        values.gtdate_d = services;
    }

    Path file(std::string_view text) const { return folder.write("results.txt", text); }

    Batch load(const Importer& importer, const Path& from) {
        return loadBatch(importer, from, store, values);
    }

    /// All the work of an import whose review was answered so.
    void import(const Importer& importer, const Path& from, bool confirmed = true) {
        Batch batch = load(importer, from);
        if (confirmed && importer.family.apply) {
            commitBatch(batch);
        }
        if (importer.family.finish) {
            importer.family.finish(batch, confirmed);
        }
    }

    /// Works the screens from the date screen to the review grid.
    void openReview(User& user, const Path& from) const {
        user.type(tested.text());
        user.click("OK");
        user.chooseFile(from);
    }

    Date tested{2025, 10, 20};
    Date services{2026, 9, 1};
};

/// A line of `size` columns, empty but for those given by their positions.
inline std::string lineWith(const std::vector<std::pair<std::size_t, std::string>>& cells,
                            std::size_t size) {
    Row line(size);
    for (const auto& [position, text] : cells) {
        line[position - 1] = text;
    }
    return join(line, ",") + "\n";
}

/// A record of the fixed-width export: CogAT 81, 82, 83, 84 with the G value 85; Iowa 71, 72.
inline std::string exportRecord(const std::string& test, const std::string& id,
                                const std::string& grade = " 4") {
    const std::pair<std::size_t, std::string> fields[] = {
        {31, test},   {204, "Alder"}, {294, grade}, {304, "Lee"}, {324, "Ann"},
        {404, id},    {1204, "71"},   {1216, "85"}, {1226, "72"}, {1264, "82"},
        {1266, "84"}, {1268, "83"},   {1276, "81"}};
    std::string line(5682, ' ');
    for (const auto& [start, text] : fields) {
        line.replace(start - 1, text.size(), text);
    }
    return line + "\r\n";
}

} // namespace zarn
