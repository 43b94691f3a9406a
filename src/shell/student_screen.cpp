/*
 * Runs the Student Data screen as one object that lives as long as the call to edit800. The
 * browser holds the current student, and the form's fields are bound once to that object, so a
 * move to another student only needs the fields reloaded. What is typed passes through the
 * callbacks set in the constructor: it is read, judged and then kept. Two wrappers serve the
 * button actions: keepingResults refuses while a result would be lost, and thenRefresh reports a
 * failure and brings the screen up to date.
 */
#include "shell/student_screen.h"

#include "reports/profiles.h"
#include "shell/move_buttons.h"
#include "shell/search_screen.h"
#include "shell/student_checks.h"
#include "shell/student_groups.h"
#include "status/evaluation.h"
#include "ui/message_line.h"
#include "ui/preview.h"
#include "ui/qt_text.h"

#include <QBoxLayout>
#include <QLabel>

namespace zarn {
namespace {

constexpr std::string_view title =
    "Student Data - v9.5.02                                                      "
    "CODE:      T = True = Yes           F or Blank = False = No";

constexpr int groupSpacing = 9;

constexpr std::string_view notEvaluated = "The student was not evaluated: ";
constexpr std::string_view notLeft = "The student was not left: ";

// The layout is made without a parent. The grid in makeFields becomes its owner through addLayout,
// and the groups then belong to the grid's widget.
QBoxLayout* lineUp(QBoxLayout::Direction direction, const std::vector<QWidget*>& groups) {
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(groupSpacing);
    for (QWidget* group : groups) {
        layout->addWidget(group);
    }
    return layout;
}

class StudentScreen {
public:
    StudentScreen(Context& context, const Range& range, RecordId start)
        : context_(context), browser_(context.store, range, start), form_(context, title),
          age_(makeLabel("")) {
        form_.makeDense();
        form_.body().add(makeFields());
        addButtons();
        form_.readWith(
            [this](const FieldRef& field, std::string_view typed, std::string_view label) {
                return readTyped(browser_.student(), field, typed, label,
                                 {context_.store, context_.values.today});
            });
        form_.judgeWith([this](const FieldRef& field, const Value& value, std::string_view label) {
            return objectionToValue(browser_.student(), field, value, label,
                                    {context_.store, context_.values.today});
        });
        form_.leaveOnlyIf([this] { return keepsEveryResult(notLeft); });
        form_.keepWith([this] {
            browser_.keep();
            showDerived();
        });
    }

    // "Find" ends the form, so that the screen is hidden during the search.
    void run() {
        const Form::Action find = thenRefresh([this] { lookup(context_, browser_); });
        form_.line().attempt([this] { refresh(); });
        // Must follow the refresh, which leaves the focus on Close.
        if (!firstStudent(context_.store, browser_.range())) {
            lastName_->setFocus(); // the district's first student, who has just been added
        }
        // Find ends the form so that run() yields true; the search follows and the same form opens
        // again. The attempt inside `find` does not cover its refresh, so another stands around
        // it.
        while (form_.run()) {
            form_.line().attempt(find);
        }
    }

private:
    QWidget* makeFields() {
        // Taken once for all the groups, so the browser must go on showing each student through
        // this same object.
        Student& student = browser_.student();
        age_->setMinimumWidth(widthOfCharacters(*age_, 6));
        const auto showInfo = [this](const ArtisticScreen& screen) {
            thenRefresh([&] { showArtisticScreen(context_, browser_, screen); })();
        };

        auto* fields = new QWidget;
        auto* layout = new QGridLayout(fields);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(groupSpacing);
        layout->setColumnStretch(0, 3);
        layout->setColumnStretch(1, 4);
        QWidget* identity = identityGroup(form_, student, age_);
        // findChild gives the first line edit it comes to, so the last name's field must stand
        // ahead of the identity group's other line edits.
        lastName_ = identity->findChild<QLineEdit*>();
        // A braced list is evaluated from left to right, unlike the arguments of a call, so the
        // groups are made in the order written, and Tab follows it.
        QBoxLayout* who = lineUp(QBoxLayout::LeftToRight, {identity, schoolGroup(form_, student),
                                                           contactGroup(form_, student)});
        QBoxLayout* tests =
            lineUp(QBoxLayout::TopToBottom, {aptitudeGroup(form_, student, showsColumnG()),
                                             achievementGroup(form_, student)});
        QBoxLayout* standing =
            lineUp(QBoxLayout::TopToBottom,
                   {performanceGroup(form_, student), referralGroup(form_, student),
                    academicGroup(form_, student),
                    artisticGroup(form_, student, showInfo, printing(profileart))});
        layout->addLayout(who, 0, 0, 1, 2);
        layout->addLayout(tests, 1, 0);
        layout->addLayout(standing, 1, 1);
        return fields;
    }

    void addButtons() {
        const auto button = [this](std::string_view caption, char hotKey, Form::Action action) {
            return form_.button(caption, thenRefresh(std::move(action)), {hotKey});
        };
        const Form::Action evaluate = thenRefresh([this] {
            browser_.change([this](Student& student) { statchk(student, context_.values); });
        });
        // The check stands outside the refresh: a refusal then skips the refresh, which would pull
        // the focus from the field that keepsEveryResult has just chosen.
        form_.button("Update", keepingResults(notEvaluated, evaluate), {'U'});
        moves_.emplace(form_, [this](Move move) {
            if (keepsEveryResult(notLeft)) {
                thenRefresh([&] { browser_.move(move); })();
            }
        });
        form_.button("Find", keepingResults(notLeft, [this] { form_.finish(); }), {'F'});
        form_.button("Add", keepingResults(notLeft, [this] { add(); }), {'A'})
            ->setEnabled(allowsAdding(browser_.range()));
        button("Delete", 'D', [this] {
            if (okdelete(context_)) {
                browser_.remove(context_.values.today);
            }
        });
        button("Qualdata", 'Q', [this] { qual800(context_, browser_); });
        form_.button("Profile", printing(profile), {'P'});
        button("Comment", 'O', [this] { procommt(context_, browser_); });
        // refresh() dereferences this button, and showDerived() dereferences moves_, so neither
        // may run before addButtons has.
        close_ = form_.closeButton("Close", {.hotKey = 'C', .enter = true});
    }

    // Whether the student holds no result that the next evaluation would remove. If one does, the
    // line names its row and the focus waits where its date or test name belongs.
    bool keepsEveryResult(std::string_view refusal) {
        const std::optional<UnkeptResult> unkept = unkeptResult(browser_.student(), showsColumnG());
        if (unkept) {
            form_.say(std::string(refusal) + unkept->why());
            form_.focusOn(unkept->missing);
        }
        return !unkept;
    }

    // Evaluating the student, or leaving it, must not lose a result that was typed on the screen.
    Form::Action keepingResults(std::string_view refusal, Form::Action action) {
        // Holds only a view of the refusal, which must therefore outlive the button; both texts in
        // use are constants.
        return [this, refusal, action = std::move(action)] {
            if (keepsEveryResult(refusal)) {
                action();
            }
        };
    }

    bool showsColumnG() const { return context_.values.disnum == districtWithGValue; }

    // Refreshes by itself instead of through thenRefresh, whose refresh would come last and take
    // the focus from the last name.
    void add() {
        browser_.goTo(addStudent(context_.store, context_.values.today));
        refresh();
        lastName_->setFocus();
    }

    // `layout` points to a function, so profile and profileart both fit. The student's id is read
    // when the action runs, not when it is made.
    Form::Action printing(decltype(&profile) layout) {
        return thenRefresh([this, layout] {
            showPreview(context_, layout(context_.store, context_.values, {browser_.student().id}));
        });
    }

    // Also after a failure, since the action may have moved to another student by then.
    Form::Action thenRefresh(Form::Action action) {
        return [this, action = std::move(action)] {
            form_.line().attempt(action);
            refresh();
        };
    }

    void refresh() {
        // Has an attempt of its own, so that a failure here is reported and the fields are still
        // reloaded.
        form_.line().attempt([this] { browser_.noteComments(); });
        form_.reload();
        form_.leaveFieldsFor(*close_); // a bare hot key must never type over a field
        showDerived();
    }

    void showDerived() {
        age_->setText(toQt(ageText(browser_.student().dob, context_.values.today)));
        moves_->enableFor(browser_.place());
    }

    Context& context_;
    // Declared ahead of form_, so that it is built before the form and destroyed after it: the
    // form's fields and callbacks refer to its student.
    StudentBrowser browser_;
    Form form_;
    QLabel* age_;
    QWidget* lastName_ = nullptr;
    QPushButton* close_ = nullptr;
    std::optional<MoveButtons> moves_;
};

} // namespace

void edit800(Context& context, const Range& range, RecordId start) {
    StudentScreen(context, range, start).run();
}

} // namespace zarn
