#pragma once
// One member list per save record: the list declares the members in order, with their defaults, and
// the visitor that the JSON layer walks, so the stored form cannot drift from the class.
//
//   #define DrawLevel_SAVE_FIELDS(X) X(int32_t, lv) X(int32_t, exp)
//   class DrawLevel { public: STARHOLD_SAVE_FIELDS(DrawLevel_SAVE_FIELDS) ... };
//
// A member is X(Type, name) or X(Type, name, initializer); a type with a comma needs an alias first.
//
// A sub-record that may be absent is a std::optional (or a plain value), so that copying a record
// copies everything in it. Only where the game's rules make copies share one sub-record on purpose is
// it a SharedRecord; a table row held by a record is a RowRef (RowRef.h).
#include <memory>
#include <string_view>

// A sub-record that copies of its holder share by design, so a change through one is seen by all.
template <typename T>
using SharedRecord = std::shared_ptr<T>;

#define STARHOLD_SAVE_FIELD_DECL_(T, name, ...) T name{__VA_ARGS__};
#define STARHOLD_SAVE_FIELD_VISIT_(T, name, ...) f(std::string_view(#name), name);

#define STARHOLD_SAVE_FIELDS(LIST)       \
    LIST(STARHOLD_SAVE_FIELD_DECL_)      \
    template <typename F>                \
    void VisitSaveFields(F&& f) {        \
        LIST(STARHOLD_SAVE_FIELD_VISIT_) \
    }                                    \
    template <typename F>                \
    void VisitSaveFields(F&& f) const {  \
        LIST(STARHOLD_SAVE_FIELD_VISIT_) \
    }
