/*
 * Builds the tree of menus that leads to the importers of aptitude, achievement and performance
 * results. Each builder returns an action that shows its menu when called, so a submenu is placed
 * in its parent's items just as an importer is. The notes under the menus come from shared texts
 * and from helpers that append the usual advice. Nothing is imported here: the code settles only
 * which importer stands behind which item and what the user reads beside it.
 */
#include "exchange/assessment_menus.h"

#include "import/achievement/importers.h"
#include "import/aptitude/importers.h"
#include "ui/menu.h"

namespace zarn {

// The path follows the item numbers: after the leading 3 come 1 for the assessment results, 3 for
// Performance and 2 for the item itself. If one of those menus is renumbered, this path must
// change with it, or refusals will send the user to the wrong item.
const ItemPath performanceTaskItem{"3 1 3 2", "Performance Task"};

namespace {

using Action = std::function<void(Context&)>;

// These texts are shared by several menus, so a change of wording here shows in each of them.
const std::string rosterFirst =
    "A Demographic Import/Update is recommended before importing results";
const std::string backupFirst = "Remember to do a backup before importing results";
const std::string fromGradeTwo = "Only Assessment results for Grade 2 and above are imported";
const std::string tabLayout = "Tab Delimited Data Layout";
// The two score layouts serve both the plain tab menus and STAR's items 5 and 6. A change for one
// test alone needs a text of its own.
const std::string scoresByStateId =
    "StateID - FN - LN - Grade - School - Date - ReadScore - MathScore";
const std::string scoresByPsid =
    "PowerSchool - FN - LN - Grade - School - Date - ReadScore - MathScore";

// None of these menus rings the bell.
Action menu(std::string title, std::vector<MenuItem> items, Row notes) {
    // The menu is moved into the action, which owns it from then on. It therefore outlives the
    // builder that made it and can be shown again each time its item is chosen.
    return [shown = Menu{.title = std::move(title),
                         .items = std::move(items),
                         .notes = std::move(notes),
                         .ringsBell = false}](Context& context) { runMenu(context, shown); };
}

// Appends three lines: a blank one, then the advice on the roster and on the backup. The notes are
// taken by value, so the caller's own list stays as it was; three layout lines come back as six.
Row withAdvice(Row notes) {
    notes.insert(notes.end(), {"", rosterFirst, backupFirst});
    return notes;
}

// Items 1 and 2 take the fixed-width export that the Riverside notes describe, 3 and 4 the tab
// layouts. The notes refer to items by number, so a new order of items must be carried into them.
Action CogATMenu() {
    return menu(
        "CogAT Selection",
        {
            {"1. CogAT (StateID-Default Format)", cogatsi},
            {"2. CogAT (PowerSchool ID-Default Format)", cogatps},
            {"3. CogAT (StateID - Tab Delimited)", cogattab},
            {"4. CogAT (PowerSchool ID - Tab Delimited)", cogattabps},
        },
        withAdvice({
            "Riverside Options - Report Type = Data Export",
            "Riverside Options - Export Template = Standard",
            "Riverside Options - Export Format = ASCII Fixed Width",
            "",
            tabLayout,
            "3 -> StateID - FN - LN - Grade - School - Date - Total - Verbal - NonVerbal - Quantitative",
            "4 -> PowerSchool ID - FN - LN - Grade - School - Date - Total - Verbal - NonVerbal - Quantitative",
        }));
}

// The two notes tie the layouts to the item numbers: tab for 1 and 2, CSV for 3 and 4. Each layout
// has one importer for each kind of ID, so a third layout would add two items and a note.
Action NGATMenu() {
    return menu("NGAT Selection",
                {
                    {"1. NGAT (StateID) Tab", ngatsi},
                    {"2. NGAT (PowerSchool ID) Tab", ngatps},
                    {"3. NGAT (StateID) CSV", ngatsicsv},
                    {"4. NGAT (PowerSchool ID) CSV", ngatpscsv},
                },
                withAdvice({"1 & 2 are Tab Delimited Data Layout", "3 & 4 are CSV Data Layout"}));
}

Action NNAT3Menu() {
    return menu("NNAT3 Selection",
                {{"1. NNAT3 (StateID)", nnattab}, {"2. NNAT3 (PowerSchool ID)", nnattabps}},
                withAdvice({tabLayout, "1 -> StateID - FN - LN - Grade - School - Date - NonVerbal",
                            "2 -> PowerSchool ID - FN - LN - Grade - School - Date - NonVerbal"}));
}

Action RavenMenu() {
    return menu("Ravens Selection",
                {{"1. Raven (StateID)", ravens10}, {"2. Raven (PowerSchool ID)", ravens12}},
                withAdvice({tabLayout, "State ID - FN - LN - Grade - School - Date - NonVerbal",
                            "PowerSchool ID - FN - LN - Grade - School - Date - NonVerbal"}));
}

// Items 2, 6, 7 and 8 have an empty action. Their state is written in three places: that action,
// the asterisks around the title and the numbers in the last note. To enable one, change all
// three.
Action AptitudeMenu() {
    return menu(
        "Import Aptitude Test Results",
        {
            {"1. CogAT", CogATMenu(), "= CogAT"},
            {"2. *DAS*", {}, "= Differential Ability Scales – Second Edition"},
            {"3. NGAT", NGATMenu(), "= Naglieri General Ability Test (V, NV, Q)"},
            {"4. NNAT3", NNAT3Menu(), "= Naglieri Nonverbal Ability Test"},
            {"5. Raven", RavenMenu(), "= Raven’s Progressive Matrices"},
            {"6. *SB5*", {}, "= Stanford – Binet Intelligence Scales, Fifth Edition"},
            {"7. *WISC-V*", {}, "= Wechsler Intelligence Scale for Children Fifth Edition"},
            {"8. *WJ-IV-COG*", {}, "= Woodcock-Johnson IV Tests of Cognitive Abilities"},
        },
        {rosterFirst, fromGradeTwo, backupFirst, "", "* Temporarily Disabled -> 2, 6, 7, and 8"});
}

// Adds six lines on seasons and loading order, then the three of `withAdvice`. A season menu,
// which starts with none, thus shows nine, and the iReady menu, with three of its own, twelve.
Row withSeasonNotes(Row notes) {
    notes.insert(notes.end(), {"Fall -> July - October", "Winter -> November - February",
                               "Spring -> March - June", "",
                               "Load ELA, then Math - import happens after Math is loaded",
                               "(iReady Diagnostic CSV Files)"});
    return withAdvice(notes);
}

// `IReadyMenuSI` and `IReadyMenuPS`, which differ only in their Math steps.
Action seasonMenu(std::string title, const Importer& fall, const Importer& winter,
                  const Importer& spring) {
    // The ELA steps are the same for both kinds of ID, so only the Math importers decide how
    // students are found. As the import happens once Math is loaded, each season's ELA item stands
    // before its Math item. The three parameters have one type: importers passed in the wrong
    // order would compile and land under the wrong season.
    return menu(std::move(title),
                {
                    {"1. Fall - ELA", ireadyfimport},
                    {"2. Fall - Math", fall},
                    {"3. Winter - ELA", ireadywimport},
                    {"4. Winter - Math", winter},
                    {"5. Spring - ELA", ireadysimport},
                    {"6. Spring - Math", spring},
                },
                withSeasonNotes({}));
}

Action IReadyMenu() {
    // The importers whose names end in `masi` belong to the State ID menu, those ending in `ma` to
    // the PowerSchool ID menu. Both sets have the same type, so the compiler won't notice a
    // mix-up.
    const Action IReadyMenuSI = seasonMenu("IReady Menu - State ID", ireadyfimportmasi,
                                           ireadywimportmasi, ireadysimportmasi);
    const Action IReadyMenuPS = seasonMenu("IReady Menu - PowerSchool ID", ireadyfimportma,
                                           ireadywimportma, ireadysimportma);
    return menu(
        "IReady Menu",
        {{"1. iReady (State ID)", IReadyMenuSI}, {"2. iReady (PowerSchool ID)", IReadyMenuPS}},
        withSeasonNotes(
            {"*** New Data Layout for 2024-2025 ***", "*** Percentile is in column AH ***", ""}));
}

// Makes the menu for a test that comes as a single tab file. With "KTEA3" as `test`, the items
// read "1. KTEA3 (State ID)" and "2. KTEA3 (PowerSchool ID)". The State ID importer must be passed
// first, since the two can be exchanged without an error.
Action tabFileMenu(std::string title, const std::string& test, const Importer& byStateId,
                   const Importer& byPsid) {
    return menu(
        std::move(title),
        {{"1. " + test + " (State ID)", byStateId}, {"2. " + test + " (PowerSchool ID)", byPsid}},
        withAdvice({tabLayout, scoresByStateId, scoresByPsid}));
}

// Gives its two lines of advice directly instead of through `withAdvice`, which would put a blank
// line above them.
Action MAPMenu() {
    return menu("MAP Combo CSV File Selection",
                {{"1. MAP (State ID)", mapfcsvcsi}, {"2. MAP (Student ID)", mapfcsvc}},
                {rosterFirst, backupFirst});
}

// Items 1 to 4 work in pairs, 1 with 2 and 3 with 4: Read/ELA is loaded first, and the import
// happens with Math. Items 5 and 6 need only one file. The notes name these numbers, so keep them
// in step with the items.
Action STARMenu() {
    return menu("Renaissance STAR Selection",
                {
                    {"1. STAR Read/ELA (StateID)", starimportsi},
                    {"2. STAR Math (StateID)", starimportmasi},
                    {"3. STAR Read/ELA (PowerSchoolID)", starimport},
                    {"4. STAR Math (PowerSchoolID)", starimportma},
                    {"5. STAR (State ID) TAB Delimited", star},
                    {"6. STAR (PowerSchool ID) TAB Delimited", starps},
                },
                withAdvice({"Options 1-4 use STAR CSV Data file download - 2 files",
                            "STAR Read/ELA must be loaded before STAR Math",
                            "STAR import happens after STAR Math is loaded", "",
                            "Tab Delimited Data Layout for Options 5 and 6 - SINGLE file",
                            scoresByStateId, scoresByPsid}));
}

/// The state's test.
Action PASSMenu() {
    // The first item has a title and no action. Each of the others is bound to the importer of its
    // own year, so a new year needs both an importer and an item.
    return menu("SC Ready Selection",
                {
                    {"1.SC Ready May 2026 (not enabled)"},
                    {"2.SC Ready May 2025", scready25},
                    {"3.SC Ready May 2024", scready24},
                },
                {"Imports are set for the Spring Scores for their respective years as stated.",
                 "Mismatching years will produce incorrect results.",
                 "It is recommended a backup be done before importing test scores"});
}

Action AchieveMenu() {
    // Held once because the name appears twice, in the title of the PARCC menu and in the
    // description beside its item.
    const std::string parccName = "Partnership for Assessment of Readiness for College and Careers";
    const Action KTEA3Menu =
        tabFileMenu("Kaufman Test of Educational Achievement Selection", "KTEA3", ktea3, ktea3ps);
    const Action PARCCMenu = tabFileMenu(parccName + " Selection", "PARCC", parcc, parccps);
    const Action SBMenu = tabFileMenu("Smarter Balance Selection", "SB", sb, sbps);
    const Action Stan10Menu =
        tabFileMenu("Stanford Achievement Test Selection", "Stan10", stan10, stan10ps);
    const Action WJIVMenu =
        tabFileMenu("Woodcock-Johnson IV Tests of Achievement Selection", "WJIV", wjiv, wjivps);
    // Iowa leads straight to its importer, while the other items open a menu of their own first.
    // After 9 the numbering goes on with the letter A.
    return menu(
        "Import Achievement Test Results",
        {
            {"1. iReady", IReadyMenu(), "= i-Ready"},
            {"2. Iowa", itbssi, "= Iowa Assessments"},
            {"3. KTEA-3", KTEA3Menu, "= Kaufman Test of Educational Achievement, Third Edition"},
            {"4. MAP", MAPMenu(), "= MAP Growth"},
            {"5. STAR", STARMenu(), "= Renaissance STAR"},
            {"6. PARCC", PARCCMenu, "= " + parccName},
            {"7. SC Ready", PASSMenu(), "= SC READY"},
            {"8. SB", SBMenu, "= Smarter Balanced"},
            {"9. Stanford 10", Stan10Menu, "= Stanford Achievement Test, Tenth Edition"},
            {"A. WJ-IV", WJIVMenu, "= Woodcock-Johnson IV Tests of Achievement"},
        },
        {rosterFirst, fromGradeTwo, backupFirst});
}

// The second item takes its text from `performanceTaskItem`, so that the menu and the refusals
// name it alike. It must stay second, as the path ends in 2.
Action PerformanceMenu() {
    return menu("Import Performance Results",
                {{"1. GPA", gpah}, {performanceTaskItem.inMenu(), ptaimport}},
                {"GPA -> Delimited Tab Text:", "StudentID - FN - LN - Grade - School - GPA", "",
                 "(GPA should ONLY be derived from the previous year final grades",
                 "of ELA, Math, Science, Social Studies, and, if available,",
                 "Foreign Language on a TRUE 4.0 scale.)", "",
                 "A Demographic Import/Update is recommended before importing scores",
                 "*** Remember to do a backup before importing test scores ***"});
}

} // namespace

// The whole tree is built anew on each call, and the action that `menu` returns is run at once by
// the `(context)` at the end.
void import01(Context& context) {
    menu("Import Assessment Results",
         {
             {"1. Aptitude", AptitudeMenu()},
             {"2. Achievement", AchieveMenu()},
             {"3. Performance", PerformanceMenu()},
         },
         {rosterFirst, "*** Remember to do a backup before importing test results ***"})(context);
}

} // namespace zarn
