#pragma once
// The stored JSON form of the save document and its sub-objects. Records list their members once
// (SaveFields.h); table rows are written through their column visitor. The rules:
//   - members in declared order, compact text;
//   - enums as integers; maps keyed by an enum use the value's name, integer keys their decimal text;
//   - maps in their own order (DotNetMap), lists in order, absent objects and rows as null;
//   - 64-bit integers exact; 32-bit floats as the shortest text that reads back as the same float;
//   - dates in the round-trip form with seven fraction digits and the offset (none on the minimum date).
// Reading is lenient: a missing member keeps the value the object was made with, an unknown member is
// ignored, and a member of the wrong kind is left at its value and noted with its path from the root
// ("financeAsset.FT_Gold", "tutorials[1].isEnd"). Nothing here throws.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/values/DateTime.h"
#include "engine/values/DotNetMap.h"
#include "engine/values/Enum.h"
#include "engine/values/NumberParse.h"

namespace SaveJson {

using Json = nlohmann::ordered_json;

// Deepest nesting of objects and lists a text may have. Our documents nest about ten levels; the limit
// is checked by a flat scan before any tree is built, so a hostile text cannot exhaust the stack.
inline constexpr int kMaxNesting = 128;

// What a read found wrong and passed over; the text itself was valid JSON.
struct ReadLog {
    // At most this many are kept, so a document damaged throughout cannot flood the log.
    static constexpr size_t kMaxProblems = 64;
    // "path: what", the path from the root of the read.
    std::vector<std::string> problems;
    // Problems past kMaxProblems, counted only.
    size_t more = 0;
    // The path of the value whose members are being read; FromJson keeps it.
    std::string path;

    void Note(std::string_view where, std::string_view what) {
        if (problems.size() >= kMaxProblems) {
            ++more;
            return;
        }
        std::string line = path;
        if (!line.empty() && !where.empty() && where.front() != '[') line += '.';
        line.append(where);
        line += ": ";
        line.append(what);
        problems.push_back(std::move(line));
    }
};

// Extends the log's path by one step while the members below it are read.
class ReadPathStep {
  public:
    ReadPathStep(ReadLog& log, std::string_view step) : log_(log), size_(log.path.size()) {
        if (!log.path.empty() && !step.empty() && step.front() != '[') log.path += '.';
        log.path.append(step);
    }
    ~ReadPathStep() { log_.path.resize(size_); }
    ReadPathStep(const ReadPathStep&) = delete;
    ReadPathStep& operator=(const ReadPathStep&) = delete;

  private:
    ReadLog& log_;
    size_t size_;
};

template <typename T>
concept Record = requires(T& t) {
    t.VisitSaveFields([](std::string_view, auto&) {});
};

template <typename T>
concept TableRow = requires(T& t) {
    T::ColumnNames;
    t.VisitColumns([](std::string_view, auto&) {});
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
struct IsDotNetMap : std::false_type {};
template <typename K, typename V, typename H>
struct IsDotNetMap<engine::DotNetMap<K, V, H>> : std::true_type {};

// Compact text of a tree; floats that are exact 32-bit values are written in their shortest 32-bit
// form (the document holds no 64-bit floats).
std::string Dump(const Json& value);
void DumpTo(const Json& value, std::string& out);
// The shortest text that reads back as the same float, with ".0" on whole numbers so that it stays a
// float in the text ("0.1", "30.0", "1e+20").
std::string FloatText(float value);
// Parses without exceptions; false with a one-line reason when the text is not JSON or nests deeper
// than kMaxNesting.
bool Parse(std::string_view text, Json& out, std::string& error);
// The deepest nesting of objects and lists in the text, counted without recursion; brackets inside
// strings do not count. Meaningful for any text, JSON or not.
int NestingDepth(std::string_view text);

template <typename T>
Json ToJson(const T& value);
template <typename T>
void FromJson(const Json& j, T& value, ReadLog& log, std::string_view where);

namespace detail {

template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
        if constexpr (engine::NamedEnum<K>)
            return engine::EnumName(key);
        else
            return std::to_string(static_cast<int64_t>(key));
    } else if constexpr (std::is_integral_v<K>) {
        return std::to_string(key);
    } else {
        return std::string(key);
    }
}

template <typename Int>
bool IntFromText(std::string_view text, Int& out) {
    const auto v = engine::ParseInteger<Int>(text);
    if (v) out = *v;
    return v.has_value();
}

template <typename K>
bool KeyFromText(std::string_view text, K& out) {
    if constexpr (std::is_enum_v<K>) {
        if constexpr (engine::NamedEnum<K>) {
            if (auto v = engine::EnumFromName<K>(text)) {
                out = *v;
                return true;
            }
        }
        std::underlying_type_t<K> n{};
        if (!IntFromText(text, n)) return false;
        out = static_cast<K>(n);
        return true;
    } else if constexpr (std::is_integral_v<K>) {
        return IntFromText(text, out);
    } else {
        out = K(text);
        return true;
    }
}

inline void Push(Json& object, std::string_view name, Json value) {
    object.get_ref<Json::object_t&>().emplace_back(std::string(name), std::move(value));
}

bool ReadInt64(const Json& j, int64_t& out);
bool ReadFloat(const Json& j, float& out);
bool ReadDate(const Json& j, engine::DateTime& out);

}  // namespace detail

template <typename T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        // The minimum date carries neither fraction nor offset.
        if (value.Ticks() == 0 && value.Kind() == engine::DateTimeKind::Unspecified)
            return Json("0001-01-01T00:00:00");
        return Json(value.ToRoundTrip());
    } else if constexpr (IsSharedPtr<T>::value || IsOptional<T>::value) {
        if (!value) return Json(nullptr);
        return ToJson(*value);
    } else if constexpr (IsVector<T>::value) {
        Json out = Json::array();
        auto& arr = out.get_ref<Json::array_t&>();
        arr.reserve(value.size());
        for (const auto& item : value) arr.push_back(ToJson(item));
        return out;
    } else if constexpr (IsDotNetMap<T>::value) {
        Json out = Json::object();
        for (const auto& [k, v] : value) detail::Push(out, detail::KeyText(k), ToJson(v));
        return out;
    } else if constexpr (Record<T>) {
        Json out = Json::object();
        value.VisitSaveFields(
            [&](std::string_view name, const auto& member) { detail::Push(out, name, ToJson(member)); });
        return out;
    } else if constexpr (TableRow<T>) {
        Json out = Json::object();
        value.VisitColumns(
            [&](std::string_view name, const auto& column) { detail::Push(out, name, ToJson(column)); });
        return out;
    } else {
        static_assert(sizeof(T) == 0, "no stored form for this type");
    }
}

template <typename T>
void FromJson(const Json& j, T& value, ReadLog& log, std::string_view where) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean())
            value = j.get<bool>();
        else if (!j.is_null())
            log.Note(where, "not a boolean");
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_string()) {
            if constexpr (engine::NamedEnum<T>) {
                if (auto v = engine::EnumFromName<T>(j.get_ref<const std::string&>())) {
                    value = *v;
                    return;
                }
            }
            log.Note(where, "unknown enum name");
            return;
        }
        int64_t n = 0;
        if (detail::ReadInt64(j, n) && n >= INT32_MIN && n <= INT32_MAX)
            value = static_cast<T>(static_cast<int32_t>(n));
        else if (!j.is_null())
            log.Note(where, "not an enum value");
    } else if constexpr (std::is_integral_v<T>) {
        int64_t n = 0;
        if (detail::ReadInt64(j, n) && std::in_range<T>(n))
            value = static_cast<T>(n);
        else if (!j.is_null())
            log.Note(where, "not an integer in range");
    } else if constexpr (std::is_same_v<T, float>) {
        float f = 0.0f;
        if (detail::ReadFloat(j, f))
            value = f;
        else if (!j.is_null())
            log.Note(where, "not a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string())
            value = j.get_ref<const std::string&>();
        else if (j.is_null())
            value.clear();
        else
            log.Note(where, "not a string");
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        if (!detail::ReadDate(j, value) && !j.is_null()) log.Note(where, "not a date");
    } else if constexpr (IsSharedPtr<T>::value) {
        using E = std::remove_const_t<typename T::element_type>;
        if (j.is_null()) {
            value.reset();
            return;
        }
        auto made = std::make_shared<E>();
        FromJson(j, *made, log, where);
        value = std::move(made);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            value.reset();
            return;
        }
        typename T::value_type made{};
        FromJson(j, made, log, where);
        value = std::move(made);
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) {
            value.clear();
            return;
        }
        if (!j.is_array()) {
            log.Note(where, "not a list");
            return;
        }
        value.clear();
        value.reserve(j.size());
        ReadPathStep step(log, where);
        for (const auto& item : j) {
            typename T::value_type made{};
            const std::string index = "[" + std::to_string(value.size()) + "]";
            FromJson(item, made, log, index);
            value.push_back(std::move(made));
        }
    } else if constexpr (IsDotNetMap<T>::value) {
        if (j.is_null()) {
            value.Clear();
            return;
        }
        if (!j.is_object()) {
            log.Note(where, "not a map");
            return;
        }
        value.Clear();
        ReadPathStep step(log, where);
        for (const auto& [k, v] : j.items()) {
            typename T::key_type key{};
            if (!detail::KeyFromText(k, key)) {
                log.Note(k, "unknown key");
                continue;
            }
            typename T::mapped_type made{};
            FromJson(v, made, log, k);
            value.Set(key, std::move(made));
        }
    } else if constexpr (Record<T> || TableRow<T>) {
        if (j.is_null()) return;
        if (!j.is_object()) {
            log.Note(where, "not an object");
            return;
        }
        ReadPathStep step(log, where);
        auto visit = [&](std::string_view name, auto& member) {
            auto it = j.find(std::string(name));
            if (it != j.end()) FromJson(*it, member, log, name);
        };
        if constexpr (Record<T>)
            value.VisitSaveFields(visit);
        else
            value.VisitColumns(visit);
    } else {
        static_assert(sizeof(T) == 0, "no stored form for this type");
    }
}

namespace detail {

// Text emitters of the direct writer; the same texts Dump gives for the same values.
void AppendString(std::string& out, std::string_view s);
void AppendInt(std::string& out, int64_t value);
void AppendFloat(std::string& out, float value);
void AppendDate(std::string& out, const engine::DateTime& value);

}  // namespace detail

// Writes the text straight from the record, without building a tree (the save runs after every
// change); the result equals Dump(ToJson(value)).
template <typename T>
void AppendJson(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        detail::AppendInt(out, static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        detail::AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        detail::AppendString(out, value);
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        detail::AppendDate(out, value);
    } else if constexpr (IsSharedPtr<T>::value || IsOptional<T>::value) {
        if (!value)
            out += "null";
        else
            AppendJson(out, *value);
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first) out += ',';
            first = false;
            AppendJson(out, item);
        }
        out += ']';
    } else if constexpr (IsDotNetMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [k, v] : value) {
            if (!first) out += ',';
            first = false;
            detail::AppendString(out, detail::KeyText(k));
            out += ':';
            AppendJson(out, v);
        }
        out += '}';
    } else if constexpr (Record<T> || TableRow<T>) {
        out += '{';
        bool first = true;
        auto member = [&](std::string_view name, const auto& m) {
            if (!first) out += ',';
            first = false;
            detail::AppendString(out, name);
            out += ':';
            AppendJson(out, m);
        };
        if constexpr (Record<T>)
            value.VisitSaveFields(member);
        else
            value.VisitColumns(member);
        out += '}';
    } else {
        static_assert(sizeof(T) == 0, "no stored form for this type");
    }
}

// The whole text of a record.
template <typename T>
std::string Write(const T& value) {
    std::string out;
    out.reserve(1 << 16);
    AppendJson(out, value);
    return out;
}

// Reads a record from text. False, with the reason, when the text is not JSON (too deep counts as not
// JSON) or not an object; the record is then left as it was made.
template <typename T>
bool Read(std::string_view text, T& value, std::string& error, ReadLog* log = nullptr) {
    Json tree;
    if (!Parse(text, tree, error)) return false;
    if (!tree.is_object()) {
        error = "the document is not a JSON object";
        return false;
    }
    ReadLog local;
    FromJson(tree, value, log ? *log : local, "");
    return true;
}

}  // namespace SaveJson
