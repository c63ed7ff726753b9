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

// The fields of a record type in declared order; specialised once per type next to the type,
// and the only list the JSON writer and reader use, so the two cannot disagree.
template <class T>
struct FieldList;

template <class T>
concept Record = requires {
    FieldList<T>::fields;
};

// Used inside a FieldList specialisation that defines `using T = ...;`.
#define SKYSHOT_FIELD(member) ::game::MakeField(#member, &T::member)

}  // namespace game
