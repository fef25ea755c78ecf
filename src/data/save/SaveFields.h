#pragma once
// One member list per save record: the list declares the members in order, with their defaults, and
// the visitor that the JSON layer walks, so the stored form cannot drift from the class.
//
//   #define DrawLevel_SAVE_FIELDS(X) X(int32_t, lv) X(int32_t, exp)
//   class DrawLevel { public: STARHOLD_SAVE_FIELDS(DrawLevel_SAVE_FIELDS) ... };
//
// A member is X(Type, name) or X(Type, name, initializer); a type with a comma needs an alias first.
#include <string_view>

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
