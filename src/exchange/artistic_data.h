// Artistic data from outside: one area from the district's spreadsheet, or all four from a backup.
// Neither import evaluates a student, touches an area's model or is logged. The copy from a backup
// is read whole before it is asked for, so that the question can say whom it changes.
#pragma once

#include "exchange/loaded_rows.h"
#include "store/store.h"

namespace zarn {

/// One student of an artistic data file, in the file's column order.
struct ArtisticRow {
    Text<20> id;         ///< a State ID if it has ten digits, else a PowerSchool ID
    Text<30> sln;        ///< last name
    Text<27> sfn;        ///< first name
    Date artref;         ///< referred on
    Text<13> artrefby;   ///< referred by: "Teacher", "Parent", ...
    Text<30> artrefname; ///< the referrer's name
    Date artscrn;        ///< screened on
    Text<20> artcert;    ///< the certified arts teacher's rating
    Text<20> artcomm;    ///< the community arts teacher's
    Text<20> artadmin;   ///< the administrator's
    Date artelig;        ///< found eligible on
    Text<21> artsrvd;    ///< the artistic status

    static Fields<ArtisticRow> fields();
};

/// The rows that have a last name, with their status spelled out: first those without a
/// PowerSchool ID, then the others by that ID. A row with a date after `today` is held back. A
/// refusal of the file names `items`.
LoadedRows<ArtisticRow> loadArtisticFile(const Path& file, Date today, const FileItems& items = {});

/// Overwrites the area of each student that a row finds, blanks included, but for the cells that
/// the row does not give; refills `notfnd` with the other rows, those held back with their reason,
/// and the unread last.
void applyArtisticFile(Store& store, Art art, const LoadedRows<ArtisticRow>& rows);

/// What the copy of all areas from a backup would change.
struct ArtsCopy {
    using Arts = std::array<ArtisticArea, allArts.size()>;

    /// A student, and his artistic data as the copy leaves it.
    struct Change {
        RecordId id = 0;
        Arts arts;
    };

    std::vector<Change> students;                     ///< those whom it changes
    std::array<std::size_t, allArts.size()> byArea{}; ///< how many of them each area changes
};

/// What copying, by PowerSchool ID, each referral, screening and eligibility that the table file
/// holds whole and dates after 01/01/2000 would change. Changes nothing. A cell that can't be read,
/// and a date after `today`, refuse the whole copy, naming the record.
ArtsCopy artsInBackup(const Store& store, const Path& file, Date today);

/// Writes the copy.
void copyArtsFromBackup(Store& store, const ArtsCopy& copy);

} // namespace zarn
