/*
 * Converts the protocol's records to and from JSON and hands results to the callback a
 * ClientRequest has stored. Reading is lenient, field by field, while writing puts out each
 * member. Process has to store a callback first, since both send methods do nothing without one.
 */
#include "data/records/RequestRecords.h"

namespace {

// Members missing from a text, or of the wrong kind, keep their defaults.
template <typename T>
void ReadIfPresent(const nlohmann::ordered_json& j, const char* name, T& field) {
    if (!j.is_object()) return;
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    try {
        // The value is converted in full before the field is touched, so a failed conversion
        // leaves the default whole.
        T value = it->template get<T>();
        field = std::move(value);
    } catch (const nlohmann::json::exception&) {
    }
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const Header_Req& r) {
    j = nlohmann::ordered_json::object();
    j["uid"] = r.uid;
    j["skey"] = r.skey;
}

void from_json(const nlohmann::ordered_json& j, Header_Req& r) {
    ReadIfPresent(j, "uid", r.uid);
    ReadIfPresent(j, "skey", r.skey);
}

void to_json(nlohmann::ordered_json& j, const Header_Res& r) {
    j = nlohmann::ordered_json::object();
    j["rt"] = r.rt;
}

void from_json(const nlohmann::ordered_json& j, Header_Res& r) {
    ReadIfPresent(j, "rt", r.rt);
}

void to_json(nlohmann::ordered_json& j, const LevelUpStatus_Req& r) {
    // The base writer goes first because it replaces j with a new object; run later, it would drop
    // Cnt. The cast picks the base overload, without which this function would call itself.
    to_json(j, static_cast<const Header_Req&>(r));
    j["Cnt"] = r.Cnt;
}

void from_json(const nlohmann::ordered_json& j, LevelUpStatus_Req& r) {
    from_json(j, static_cast<Header_Req&>(r));
    ReadIfPresent(j, "Cnt", r.Cnt);
}

void to_json(nlohmann::ordered_json& j, const LevelUpStatus_Res& r) {
    to_json(j, static_cast<const Header_Res&>(r));
}

void from_json(const nlohmann::ordered_json& j, LevelUpStatus_Res& r) {
    from_json(j, static_cast<Header_Res&>(r));
}

void to_json(nlohmann::ordered_json& j, const CommonErrorResponse& r) {
    j = nlohmann::ordered_json::object();
    j["reqn"] = r.reqn;
    j["rt"] = r.rt;
}

void from_json(const nlohmann::ordered_json& j, CommonErrorResponse& r) {
    ReadIfPresent(j, "reqn", r.reqn);
    ReadIfPresent(j, "rt", r.rt);
}

void ClientRequest::Process(RevCallBack cb, int /*ptype*/) {
    callback = std::move(cb);
}

void ClientRequest::MakeParameter(const std::string& /*dataJson*/) {}

void ClientRequest::SendResponse(int /*pn*/, const nlohmann::ordered_json& resultparam) {
    if (!callback) return;
    callback(resultparam.dump(), nullptr);
}

void ClientRequest::SendCommonError(int reqpn, ErrorCode rt) {
    if (!callback) return;
    // The record lives on this stack frame, so a callback that needs it later must copy it, not
    // keep the pointer.
    CommonErrorResponse error;
    error.reqn = reqpn;
    error.rt = engine::EnumValue(rt);
    callback(std::string(), &error);
}
