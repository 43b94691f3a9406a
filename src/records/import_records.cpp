/*
 * Names the fields of the import log's rows and of the not-found list's rows, each name paired
 * with the member of the same spelling. In both functions a blank record stands in while
 * FieldLister gathers the pairs, and the finished list is returned.
 */
#include "records/import_records.h"

namespace zarn {

Fields<LoggedImport> LoggedImport::fields() {
    const LoggedImport row;
    FieldLister add(row);
    add("testname", row.testname);
    add("admindate", row.admindate);
    add("zarndate", row.zarndate);
    add("importdate", row.importdate);
    add("howmatched", row.howmatched);
    return add.fields;
}

// The entries follow the order of the members in the struct. A member added there needs an entry
// here too: without one it would still count in ==, yet be absent from the list.
Fields<NotFound> NotFound::fields() {
    const NotFound row;
    FieldLister add(row);
    add("stateid", row.stateid);
    add("psid", row.psid);
    add("alphaid", row.alphaid);
    add("name1", row.name1);
    add("name2", row.name2);
    add("school", row.school);
    add("nfreason", row.nfreason);
    add("g", row.g);
    add("tot", row.tot);
    add("v", row.v);
    add("nv", row.nv);
    add("q", row.q);
    add("er", row.er);
    add("m", row.m);
    add("qualified", row.qualified);
    add("qdim", row.qdim);
    add("qdimname", row.qdimname);
    add("qdimt", row.qdimt);
    add("qdimvr", row.qdimvr);
    add("qdimnvm", row.qdimnvm);
    add("qdimq", row.qdimq);
    add("qdimg", row.qdimg);
    add("qdimdate", row.qdimdate);
    add("artfield", row.artfield);
    add("referred", row.referred);
    add("screened", row.screened);
    add("eligible", row.eligible);
    add("served", row.served);
    add("artby", row.artby);
    add("artname", row.artname);
    add("artscr1", row.artscr1);
    add("artscr2", row.artscr2);
    add("artscr3", row.artscr3);
    return add.fields;
}

} // namespace zarn
