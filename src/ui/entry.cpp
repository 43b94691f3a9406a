#include "ui/entry.h"

#include "core/code_page.h"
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

// Refuses each key that does not fit. It accepts whatever is incomplete: that is judged on leaving.
class KeyFilter : public QValidator {
public:
    KeyFilter(const EntryRules& rules, QObject* parent)
        : QValidator(parent), typing_(rules.typing), mask_(toQt(rules.mask)) {}

    State validate(QString& text, int& cursor) const override {
        if (typing_ == Typing::Capitals || typing_ == Typing::Letters) {
            text = toQt(upper(text.toStdString()));
        }
        return (mask_.isEmpty() ? fitsTyping(text) : fitToMask(text, cursor)) ? Acceptable
                                                                              : Invalid;
    }

private:
    bool fitsTyping(const QString& text) const {
        return std::ranges::all_of(text, [&](QChar character) {
            return typing_ == Typing::Digits ? isDigit(character)
                                             : typing_ != Typing::Letters || character.isLetter();
        });
    }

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

    Typing typing_;
    QString mask_;
};

bool isDecimalMask(const std::string& mask) {
    return mask.find('.') != std::string::npos;
}

} // namespace

Entry::Entry(ControlOwner& owner, FieldRef field, EntryRules rules)
    : owner_(owner), field_(field), rules_(std::move(rules)) {
    if (field.type() == FieldType::Date) {
        rules_.mask = "99/99/9999";
    } else if (field.type() == FieldType::Number) {
        rules_.typing = Typing::Digits;
    }
    setMaxLength(rules_.mask.empty() ? field.width() : static_cast<int>(rules_.mask.size()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Entry::load();
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (refused_ && (text() == shown_ || objectionTo(typedText()).empty())) {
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
    setValidator(new KeyFilter(rules_, this));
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
    const std::string typed = typedText();
    if (const std::string objection = objectionTo(typed); !objection.empty()) {
        owner_.say(objection);
        refused_ = true;
        refusal_ = objection;
        selectAll(); // what is typed next replaces it, as it would a loaded value
        return false;
    }
    withdrawRefusal();
    const bool stored = owner_.storeField(field_, toValue(typed, field_.type()));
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
        return {widthOfName(*this, maxLength()) + 8, height}; // and the frame, margins and cursor
    }
    const int columns = rules_.columns > 0 ? rules_.columns : std::min(maxLength(), 40);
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

std::string Entry::typedText() const {
    std::string typed = text().toStdString();
    if (!rules_.mask.empty() && std::ranges::none_of(text(), isDigit)) {
        return {};
    }
    if (isDecimalMask(rules_.mask)) {
        typed.insert(0, typed.starts_with('.') ? "0" : "");
        typed.append(typed.find('.') == std::string::npos ? "." : "");
        typed.resize(rules_.mask.size(), '0');
    }
    return typed;
}

std::string Entry::objectionTo(const std::string& typed) const {
    if (field_.type() == FieldType::Date) {
        if (std::string objection = objectionToDate(typed); !objection.empty()) {
            return objection;
        }
    } else if (!typed.empty() && !hasAcceptableInput()) {
        return "\"" + typed + "\" holds characters that this field does not take.";
    } else if (!typed.empty() && typed.size() < rules_.mask.size()) {
        return "\"" + typed + "\" is not complete. It has the form " + rules_.mask + ".";
    }
    const Value value = toValue(typed, field_.type());
    if (std::string objection = rules_.objection ? rules_.objection(value) : "";
        !objection.empty()) {
        return objection;
    }
    return owner_.objectionTo(field_, value);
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

std::string objectionToDate(std::string_view typed) {
    const Row parts = split(typed, '/');
    if (typed.empty() ||
        (parts.size() == 3 && parts[2].size() == 4 && !Date::parse(typed).empty())) {
        return {};
    }
    return std::string(typed) + " is not a date. Type month/day/year, with a four-digit year.";
}

EntryRules::Objection refusingEmptyDate(std::string why) {
    return [why = std::move(why)](const Value& value) {
        return std::get<Date>(value).empty()
                   ? why + ", so it can't be empty." + std::string(takeBackHint)
                   : std::string();
    };
}

} // namespace zarn
