/*
 * Checks the JSON form of the request and response records and the handler that answers with them.
 * The records go through ordered_json, which keeps insertion order, so the order of members is
 * part of the expected text. Process stores a callback in ClientRequest, and replies go out
 * through it later: a response passes its JSON and a null error, a common error passes an empty
 * text and the error record.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/records/RequestRecords.h"

using nlohmann::ordered_json;

TEST(RequestRecords, JsonUsesMemberNamesWithBaseMembersFirst) {
    LevelUpStatus_Req req;
    req.uid = 9007199254740993LL;  // beyond a double's exact range: must stay an integer
    req.skey = "k\"ey";
    req.Cnt = 3;
    // The uid is 2^53 + 1; by way of a double it would come out as 9007199254740992.
    EXPECT_EQ(ordered_json(req).dump(), R"({"uid":9007199254740993,"skey":"k\"ey","Cnt":3})");

    auto back = ordered_json::parse(ordered_json(req).dump()).get<LevelUpStatus_Req>();
    EXPECT_EQ(back.uid, req.uid);
    EXPECT_EQ(back.skey, req.skey);
    EXPECT_EQ(back.Cnt, 3);

    EXPECT_EQ(ordered_json(LevelUpStatus_Res{}).dump(), R"({"rt":0})");
    EXPECT_EQ(ordered_json(CommonErrorResponse{12, 1}).dump(), R"({"reqn":12,"rt":1})");
}

TEST(RequestRecords, ReadingKeepsDefaultsForMissingOrMistypedMembers) {
    // The mistyped uid stays 0, and reading still goes on to Cnt.
    auto req = ordered_json::parse(R"({"uid":"not a number","Cnt":7})").get<LevelUpStatus_Req>();
    EXPECT_EQ(req.uid, 0);
    EXPECT_EQ(req.skey, "");
    EXPECT_EQ(req.Cnt, 7);
    // An array has no members to read, so the record keeps its defaults and nothing is thrown.
    auto err = ordered_json::parse("[1,2]").get<CommonErrorResponse>();
    EXPECT_EQ(err.reqn, 0);
    EXPECT_EQ(err.rt, 0);
}

TEST(RequestRecords, ProtocolNumbers) {
    // The JSON carries these numbers and not the names, so a new enumerator must not shift them.
    EXPECT_EQ(engine::EnumValue(LobbyProtocolType::ErrorResponse), 1);
    EXPECT_EQ(engine::EnumValue(LobbyProtocolType::ReqLevelUp), 12);
    EXPECT_EQ(engine::EnumValue(LobbyProtocolType::ResLevelUp), 13);
    EXPECT_EQ(engine::EnumValue(ErrorCode::NotEnoughGold), 1);
}

TEST(ClientRequest, RepliesThroughTheStoredCallback) {
    ClientRequest handler;
    std::optional<std::string> text;
    std::optional<CommonErrorResponse> error;
    int calls = 0;

    // Without a callback nothing is called and nothing fails.
    handler.SendResponse(13, LevelUpStatus_Res{});
    handler.SendCommonError(12, ErrorCode::NotEnoughGold);

    handler.Process(
        [&](const std::string& json, const CommonErrorResponse* e) {
            ++calls;
            text = json;
            // The record is copied because the test looks at it after the callback has returned,
            // when the pointer may no longer be valid.
            error = e ? std::optional<CommonErrorResponse>(*e) : std::nullopt;
        },
        engine::EnumValue(LobbyProtocolType::ReqLevelUp));
    handler.MakeParameter("{}");
    EXPECT_EQ(calls, 0);

    LevelUpStatus_Res res;
    res.rt = engine::EnumValue(ErrorCode::Success);
    handler.SendResponse(13, res);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text, R"({"rt":0})");
    EXPECT_FALSE(error.has_value());

    handler.SendCommonError(12, ErrorCode::NotEnoughGold);
    // The callback stays stored after the first reply, so one Process call serves both.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(text, "");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->reqn, 12);
    EXPECT_EQ(error->rt, 1);
}
