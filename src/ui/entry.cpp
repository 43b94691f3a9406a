#include "ui/entry.h"

#include "ui/qt_text.h"
#include "ui/theme.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QValidator>

#include <algorithm>

namespace zarn {
namespace {

bool isDigit(QChar character) {
    return character >= '0' && character <= '9';
}

// Places the separators of a mask as digits are typed, and refuses what the mask has no place for.
// It accepts whatever is incomplete: that is judged on leaving.
class MaskFilter : public QValidator {
public:
    MaskFilter(const std::string& mask, QObject* parent) : QValidator(parent), mask_(toQt(mask)) {}

    State validate(QString& text, int& cursor) const override {
        return fitToMask(text, cursor) ? Acceptable : Invalid;
    }

private:
    // Digits that overflow the last group typed so far begin the next one.
    bool fitToMask(QString& text, int& cursor) const {
        const QChar separator = *std::ranges::find_if_not(mask_, isDigit);
        const QStringList places = mask_.split(separator);
        QStringList groups = text.split(separator);
        for (qsizetype i = 0; i < groups.size(); ++i) {
            if (i == places.size() || !std::ranges::all_of(groups[i], isDigit)) {
                return false;
            }
            if (groups[i].size() > places[i].size()) {
                if (i + 1 < groups.size()) {
                    return false;
                }
                groups.append(groups[i].mid(places[i].size()));
                groups[i].truncate(places[i].size());
                ++cursor;
            }
        }
        text = groups.join(separator);
        return true;
    }

    QString mask_;
};

// What a field whose record names no reader for it holds, by its type alone.
Column plainColumn(const FieldRef& field) {
    return {{}, field.type(), field.width(), plainKind(field.type())};
}

} // namespace

Entry::Entry(ControlOwner& owner, FieldRef field, EntryRules rules)
    : owner_(owner), field_(field), rules_(std::move(rules)) {
    if (field.type() == FieldType::Date) {
        rules_.mask = "99/99/9999";
    }
    if (!rules_.mask.empty()) {
        setMaxLength(static_cast<int>(rules_.mask.size()));
    } else if (rules_.stopsAtWidth && field.type() == FieldType::Text) {
        setMaxLength(field.width());
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Entry::load();
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (refused_ && (text() == shown_ || judged(typedText()).objection.empty())) {
            withdrawRefusal();
        }
    });
}

void Entry::load() {
    // A stored value is shown as it is, even one that could not be typed.
    delete validator();
    const Value value = field_.get();
    const bool isNone = value == Value(std::int64_t{0}) && !rules_.showsZero;
    shown_ = isNone ? QString() : toQt(toText(value));
    setText(shown_);
    setCursorPosition(0);
    if (!rules_.mask.empty()) {
        setValidator(new MaskFilter(rules_.mask, this));
    }
    if (hasFocus()) {
        selectAll();
    }
    withdrawRefusal();
}

bool Entry::store() {
    if (text() == shown_) {
        withdrawRefusal();
        return true;
    }
    const Judged typed = judged(typedText());
    if (!typed.objection.empty()) {
        owner_.say(typed.objection);
        refused_ = true;
        refusal_ = typed.objection;
        selectAll(); // what is typed next replaces it, as it would a loaded value
        return false;
    }
    withdrawRefusal();
    const bool stored = owner_.storeField(field_, toValue(typed.text, field_.type()));
    load();
    return stored;
}

// Said until the next action, so that nobody takes the typed value for kept.
void Entry::putBack() {
    if (!refused_) {
        load(); // what failed to be stored is back already, and the line says why
        return;
    }
    const std::string why = refusal_;
    load(); // which has the focus, so the line need not name it
    owner_.say(takenBack(shown_.toStdString(), why));
}

QSize Entry::sizeHint() const {
    const int height = QLineEdit::sizeHint().height();
    if (rules_.showsWhole) {
        return {widthOfName(*this, width()) + 8, height}; // and the frame, margins and cursor
    }
    const int columns = rules_.columns > 0 ? rules_.columns : std::min(width(), 40);
    // The slashes of a date are narrow.
    const int margins = field_.type() == FieldType::Date ? 0 : 8;
    return {widthOfCharacters(*this, std::max(columns, 2)) + margins, height};
}

bool Entry::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QLineEdit::event(event);
    }
    if (isCut()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    } else {
        QToolTip::hideText();
    }
    return true;
}

void Entry::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (store()) {
            owner_.advanceFrom(*this);
        }
    } else if (!event->modifiers().testFlag(Qt::AltModifier) ||
               event->modifiers().testFlag(Qt::ControlModifier)) {
        // The hot key of a disabled button is not typed; Alt with Ctrl is a keyboard's AltGr.
        QLineEdit::keyPressEvent(event);
    }
}

void Entry::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (field_.type() == FieldType::Date) {
        setPlaceholderText("mm/dd/yyyy");
    }
}

void Entry::focusOutEvent(QFocusEvent* event) {
    setPlaceholderText({});
    QLineEdit::focusOutEvent(event);
}

bool Entry::focusNextPrevChild(bool next) {
    return !store() || QLineEdit::focusNextPrevChild(next);
}

// Whether part of the text lies out of view, as QLineEdit lays it out.
bool Entry::isCut() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    constexpr int sideMargins = 2 * 2; // which QLineEdit keeps beside its text
    return fontMetrics().horizontalAdvance(text()) >
           inside.marginsRemoved(textMargins()).width() - sideMargins;
}

// The places that the field's value fills, or its mask.
int Entry::width() const {
    return rules_.mask.empty() ? field_.width() : static_cast<int>(rules_.mask.size());
}

// A mask's separators alone are nothing typed.
std::string Entry::typedText() const {
    if (!rules_.mask.empty() && std::ranges::none_of(text(), isDigit)) {
        return {};
    }
    return text().toStdString();
}

Entry::Judged Entry::judged(const std::string& typed) const {
    const std::string label = shownName(*this);
    std::optional<TypedReading> read = owner_.read(field_, typed, label);
    if (!read) {
        read = readTyped(plainColumn(field_), typed, label);
    }
    if (!read->refusal.empty()) {
        return {{}, read->refusal};
    }
    const Value value = toValue(read->text, field_.type());
    if (std::string objection = rules_.objection ? rules_.objection(value) : "";
        !objection.empty()) {
        return {read->text, objection};
    }
    return {read->text, owner_.objectionTo(field_, value, label)};
}

// While the entry refuses it keeps the focus, so the line still holds its refusal.
void Entry::withdrawRefusal() {
    if (refused_) {
        refused_ = false;
        owner_.say("");
    }
}

std::string takenBack(std::string_view shown, std::string_view refusal) {
    std::string_view why = refusal;
    if (why.ends_with(takeBackHint)) {
        why.remove_suffix(takeBackHint.size());
    }
    const std::string back =
        shown.empty() ? "The field is empty again" : std::string(shown) + " is back in the field";
    return back + ": " + std::string(why);
}

std::string refusalOfTyped(std::string_view label, const Column& field, std::string_view reason,
                           const ReadingGround& ground) {
    // The scale runs from 0, but a GPA of 0 is none.
    const std::string takes = reason == noGpa ? "a GPA of 0 is none, so empty the field instead"
                                              : whatFieldTakes(field, ground);
    const std::string named = label.empty() ? "" : std::string(label) + ": ";
    return named + std::string(reason) + ": " + takes + "." + std::string(takeBackHint);
}

TypedReading readTyped(const Column& field, std::string_view typed, std::string_view label,
                       const ReadingGround& ground) {
    const Reading<std::string> read = readValue(field, typed, ground);
    if (read.isRefused()) {
        return {{}, refusalOfTyped(label, field, read.reason, ground)};
    }
    return {read.value.value_or(""), {}};
}

EntryRules::Objection refusingEmptyDate(std::string why) {
    return [why = std::move(why)](const Value& value) {
        return std::get<Date>(value).empty()
                   ? why + ", so it can't be empty." + std::string(takeBackHint)
                   : std::string();
    };
}

} // namespace zarn
