/*
 * Has outside programs read or write table files, workbooks and indexes, and turns what they print
 * into rows. outputOf runs a program and throws unless it ends without complaint; linesOf and
 * dumped cut its output at line ends and tabs. Arguments are passed as a list, with no shell
 * between.
 */
#include "support/other_readers.h"

#include "core/code_page.h"
#include "support/files.h"

#include <QProcess>

#include <stdexcept>

namespace zarn {
namespace {

std::string outputOf(const char* program, const Row& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    QProcess process;
    process.start(program, list);
    // -1 waits without a time limit; a program that cannot be started gives false.
    const bool ended = process.waitForFinished(-1);
    const std::string complaints = process.readAllStandardError().toStdString();
    // Anything on the error stream counts as a failure, even with exit code 0, so a mere warning
    // throws.
    if (!ended || process.exitCode() != 0 || !complaints.empty()) {
        throw std::runtime_error(std::string(program) + " failed: " + complaints);
    }
    return process.readAllStandardOutput().toStdString();
}

Row linesOf(std::string_view output) {
    Row lines = split(output, '\n');
    // The output ends in a line end, which leaves an empty last piece: "a\nb\n" gives "a", "b" and
    // "".
    lines.pop_back();
    return lines;
}

std::vector<Row> dumped(const char* what, const Path& file, int sheet = 0) {
    const std::string script = pathText(projectFile("tests/support/dump_file.py"));
    std::vector<Row> rows;
    // Debian's own Python, which sees Debian's packages whatever else is on the path.
    for (const std::string& line : linesOf(
             outputOf("/usr/bin/python3", {script, what, pathText(file), std::to_string(sheet)}))) {
        rows.push_back(split(line, '\t'));
    }
    return rows;
}

} // namespace

std::vector<Row> readWorkbook(const Path& file, int sheet) {
    return dumped("cells", file, sheet);
}

std::vector<Row> workbookCellTypes(const Path& file, int sheet) {
    return dumped("types", file, sheet);
}

std::vector<Row> readTableFile(const Path& file) {
    return dumped("table", file);
}

Row readIndexTag(const Path& file, const std::string& tag, bool numeric) {
    return linesOf(fromCodePage(outputOf(
        "index_dump", {"--tag=" + tag, numeric ? "--type=num" : "--type=char", pathText(file)})));
}

void writeForeignTableFile(const Path& file, const Row& fields, const std::vector<Row>& records) {
    Row arguments{pathText(projectFile("tests/support/write_table_file.pl")), pathText(file),
                  join(fields, "\t")};
    for (const Row& record : records) {
        // One argument per record, its cells parted by tabs, so no cell may hold a tab itself.
        arguments.push_back(join(record, "\t"));
    }
    outputOf("perl", arguments);
}

} // namespace zarn
