/*
 * Times three imports of result files, which share one path: loadBatch reads the file against the
 * store, then commitBatch writes what it found. They differ in the importer, the line of titles
 * and the function that turns a student and a score into lines of text. The file is made before
 * the clock starts.
 */
#include "import/achievement/importers.h"
#include "import/aptitude/importers.h"
#include "import/batch.h"
#include "made_up_district.h"
#include "trial.h"

#include <fstream>

namespace zarn {
namespace {

using LinesOf = std::function<std::string(const Student&, const std::string& score)>;

// Like a real file, this one does not follow the record order.
void measureImport(Trial& trial, const Importer& importer, const std::string& titles,
                   const LinesOf& linesOf) {
    const Path file = trial.folder / "results.txt";
    {
        // The inner block closes the stream, so that the whole file is on hand before loadBatch
        // opens it.
        std::ofstream out(file);
        out << titles;
        for (std::int64_t line = 0; line < trial.students; ++line) {
            const auto number = static_cast<int>(line * 7919 % trial.students);
            // The score runs from 10 to 99, always two digits, which lets the GPA import put "3."
            // before it.
            out << linesOf(madeUpStudent(number), std::to_string(10 + number % 90));
        }
    }
    trial.measure([&] {
        Batch batch = loadBatch(importer, file, trial.store, trial.values);
        commitBatch(batch);
    });
}

std::string districtLine(std::int64_t id, const Student& student, const Row& further) {
    return join({std::to_string(id), student.fname.str(), student.lname.str(), student.grade.str(),
                 student.school.str(), join(further, "\t")},
                "\t") +
           "\r\n";
}

std::string mapLine(Row cells, const std::string& filler) {
    // Pads the row to 150 columns: the eight named cells are followed by 142 copies of the filler.
    cells.resize(150, filler);
    return join(cells, ",") + "\r\n";
}

const Work scoreImport("score import", Limit::readAndWrite(2.5), [](Trial& trial) {
    measureImport(trial, cogattab, "", [](const Student& student, const std::string& score) {
        return districtLine(student.stateid, student, {"10/20/2025", score, score, score, score});
    });
});

const Work
    mapImport("MAP import, 2 x 150 columns a student", Limit::readAndWrite(2.5), [](Trial& trial) {
        const std::string titles =
            mapLine({"TermName", "SchoolName", "StudentLastName", "StudentFirstName",
                     "Student_StateID", "Grade", "Course", "TestPercentile"},
                    "Goal");
        measureImport(
            trial, mapfcsvcsi, titles, [](const Student& student, const std::string& score) {
                std::string lines;
                // Each student takes two lines that differ only in the course, so the file has
                // twice as many lines as there are students.
                for (const char* course : {"Reading", "Math K-12"}) {
                    lines += mapLine({"Winter 2025-2026", student.school.str(), student.lname.str(),
                                      student.fname.str(), std::to_string(student.stateid),
                                      student.grade.str(), course, score},
                                     "201-210");
                }
                return lines;
            });
    });

const Work gpaImport("GPA import", Limit::readAndWrite(1.5), [](Trial& trial) {
    // This file identifies a student by psid, where the other two use stateid.
    measureImport(trial, gpah, "", [](const Student& student, const std::string& score) {
        return districtLine(student.psid, student, {"3." + score});
    });
});

} // namespace
} // namespace zarn
