// Records are plain structs of Text, Number, Date and bool members, which the rules use by name.
// Tables, files and entries treat every member alike, through the two handles declared here.
#pragma once

#include "core/number.h"
#include "core/text.h"
#include "core/value.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace zarn {

/// How a member of some type is read and written.
struct FieldKind {
    FieldType type;
    int width;
    Value (*get)(const void* member);
    void (*set)(void* member, const Value& value);

    template <class Member, class Content>
    static constexpr FieldKind of(FieldType type, int width) {
        return {
            type, width,
            [](const void* member) { return Value(Content(*static_cast<const Member*>(member))); },
            [](void* member, const Value& value) {
                *static_cast<Member*>(member) = std::get<Content>(value);
            }};
    }
};

template <class Member>
inline constexpr std::nullptr_t kindOf = nullptr;
template <std::size_t Width>
inline constexpr FieldKind
    kindOf<Text<Width>> = FieldKind::of<Text<Width>, std::string_view>(FieldType::Text, Width);
template <int Digits>
inline constexpr FieldKind
    kindOf<Number<Digits>> = FieldKind::of<Number<Digits>, std::int64_t>(FieldType::Number, Digits);
/// A whole text has no width: its column holds whatever it is given.
template <>
inline constexpr FieldKind
    kindOf<WholeText> = FieldKind::of<WholeText, std::string_view>(FieldType::Text, 0);
template <>
inline constexpr FieldKind kindOf<Date> = FieldKind::of<Date, Date>(FieldType::Date, 8);
template <>
inline constexpr FieldKind kindOf<bool> = FieldKind::of<bool, bool>(FieldType::Logical, 1);

/// The kind of a field whose list names none: a text, a count, a date or a logical value.
constexpr ValueKind plainKind(FieldType type) {
    switch (type) {
    case FieldType::Number:
        return {Holds::Count};
    case FieldType::Date:
        return {Holds::Date};
    case FieldType::Logical:
        return {Holds::Logical};
    case FieldType::Text:
        break;
    }
    return {Holds::Text};
}

template <class Member>
concept FieldMember = std::same_as<decltype(kindOf<Member>), const FieldKind>;

/// One member of one record, or a variable of such a type: what an entry on a screen is bound to.
class FieldRef {
public:
    template <FieldMember Member>
    FieldRef(Member& member) : member_(&member), kind_(&kindOf<Member>) {}

    FieldType type() const { return kind_->type; }
    int width() const { return kind_->width; }
    Value get() const { return kind_->get(member_); }
    void set(const Value& value) const { kind_->set(member_, value); }

    /// Whether both are bound to the same member.
    bool operator==(const FieldRef&) const = default;

private:
    template <class Record>
    friend class Field;

    FieldRef(void* member, const FieldKind* kind) : member_(member), kind_(kind) {}

    void* member_;
    const FieldKind* kind_;
};

/// The same member of every `Record`, with the name that it has in tables and files.
template <class Record>
class Field : public Column {
public:
    /// `member` belongs to `record`, which serves only to show where the member lies.
    template <FieldMember Member>
    Field(std::string fieldName, const Record& record, const Member& member,
          ValueKind holds = plainKind(kindOf<Member>.type))
        : Column{std::move(fieldName), kindOf<Member>.type, kindOf<Member>.width, holds},
          offset_(bytes(&member) - bytes(&record)), kind_(&kindOf<Member>) {}

    Value get(const Record& record) const { return kind_->get(bytes(&record) + offset_); }

    /// `value` is of the field's type.
    void set(Record& record, const Value& value) const {
        kind_->set(reinterpret_cast<std::byte*>(&record) + offset_, value);
    }

    bool is(const Record& record, const void* member) const {
        return bytes(&record) + offset_ == member;
    }

    /// The member of `record`, as an entry is bound to it.
    FieldRef in(Record& record) const {
        return {reinterpret_cast<std::byte*>(&record) + offset_, kind_};
    }

private:
    static const std::byte* bytes(const void* object) {
        return static_cast<const std::byte*>(object);
    }

    std::ptrdiff_t offset_;
    const FieldKind* kind_;
};

template <class Record>
using Fields = std::vector<Field<Record>>;

/// Lists a record's fields: `FieldLister add(school); add("sch_code", school.sch_code); ...`,
/// with what a field holds where its type does not tell it: `add("grade", s.grade,
/// {Holds::Grade})`.
template <class Record>
struct FieldLister {
    explicit FieldLister(const Record& example) : record(example) {}

    template <FieldMember Member>
    void operator()(std::string name, const Member& member,
                    ValueKind holds = plainKind(kindOf<Member>.type)) {
        fields.emplace_back(std::move(name), record, member, holds);
    }

    /// A field that carries the value of another record's field `like`, and so holds what that
    /// one holds, in as many places.
    template <FieldMember Member>
    void operator()(std::string name, const Member& member, const Column& like) {
        if (like.type != kindOf<Member>.type || like.width != kindOf<Member>.width) {
            throw std::logic_error(name + " is not of the type and width of " + like.name);
        }
        fields.emplace_back(std::move(name), record, member, like.kind);
    }

    const Record& record;
    Fields<Record> fields;
};

template <class Record>
std::vector<Column> columnsOf(const Fields<Record>& fields) {
    return {fields.begin(), fields.end()};
}

/// The record's values in the order of `fields`. Its texts are borrowed from the record.
template <class Record>
std::vector<Value> valuesOf(const Fields<Record>& fields, const Record& record) {
    std::vector<Value> values;
    values.reserve(fields.size() + 3); // room for what a table keeps beside the fields
    for (const Field<Record>& field : fields) {
        values.push_back(field.get(record));
    }
    return values;
}

} // namespace zarn
