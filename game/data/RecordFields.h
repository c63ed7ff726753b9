#pragma once
#include <tuple>

namespace game {

// One field of a plain record: its JSON key (the field's own name) and its member.
template <class C, class M>
struct Field {
    const char* name;
    M C::*member;
};

template <class C, class M>
constexpr Field<C, M> MakeField(const char* name, M C::*member) {
    return {name, member};
}

// The fields of a record type in declared order (the JSON keys of the save record; the engine's
// FieldList is another thing: a component's scene fields); specialised once per type next to the
// type, and the only list the JSON writer and reader use, so the two cannot disagree.
template <class T>
struct RecordFields;

template <class T>
concept Record = requires {
    RecordFields<T>::fields;
};

// Used inside a RecordFields specialisation that defines `using T = ...;`.
#define SKYSHOT_FIELD(member) ::game::MakeField(#member, &T::member)

}  // namespace game
