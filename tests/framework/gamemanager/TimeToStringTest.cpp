// Every remaining-time text: which row and which numbers each form shows.
#include <gtest/gtest.h>

#include <functional>

#include "data/localization/NuvLocalization.h"
#include "framework/gamemanager/GameManager.h"
#include "testkit/Harness.h"

namespace {

using Form = std::string (GameManager::*)(double);

// One call and the text it should give: the row of "ui_lobby" and the numbers put into it, largest
// unit first. The form name only labels a failure.
struct TimeCase {
    const char* form;
    Form method;
    double seconds;
    int row;
    LocalizeArgs args;
};

class TimeToStringTest : public testkit::EngineFixture {};

// 3725 seconds is 1 h 2 min 5 s. TimeToString drops the seconds once there are hours,
// Hour_Minute_Seconds keeps all three, and One shows the largest unit alone, so 3599 is 59
// minutes. Fractions are cut off: 59.9 shows 59. Build adds days, so 90000 is 1 day, 1 hour, 0
// minutes.
TEST_F(TimeToStringTest, EachFormPicksItsRowAndNumbers) {
    // The language has to be fixed before the literal texts at the end can match.
    NuvLocalization::ResetState();
    NuvLocalization::SetLanguage(DLL_Datatables::eLanguageType::LT_US);
    GameManager* gm = GameManager::Instance();
    const TimeCase cases[] = {
        {"TimeToString", &GameManager::TimeToString, 3725, 67, {1, 2}},
        {"TimeToString", &GameManager::TimeToString, 90000, 67, {1, 0}},
        {"TimeToString", &GameManager::TimeToString, 59.9, 69, {59}},
        {"TimeToString", &GameManager::TimeToString, 125, 68, {2, 5}},
        {"TimeToString", &GameManager::TimeToString, 0, 69, {0}},
        {"Hour_Minute_Seconds", &GameManager::TimeToString_Hour_Minute_Seconds, 3725, 520, {1, 2, 5}},
        {"Hour_Minute_Seconds", &GameManager::TimeToString_Hour_Minute_Seconds, 61, 68, {1, 1}},
        {"Hour_Minute_Seconds", &GameManager::TimeToString_Hour_Minute_Seconds, 42, 69, {42}},
        {"Build", &GameManager::TimeToString_Build, 90000, 380, {1, 1, 0}},
        {"Build", &GameManager::TimeToString_Build, 3725, 381, {1, 2, 5}},
        {"Build", &GameManager::TimeToString_Build, 125, 482, {2, 5}},
        {"One", &GameManager::TimeToString_One, 7300, 88, {2}},
        {"One", &GameManager::TimeToString_One, 3599, 89, {59}},
        {"One", &GameManager::TimeToString_One, 30, 69, {30}},
        {"OnlyNumber", &GameManager::TimeToString_OnlyNumber, 3725, 129, {2, 5}},
        {"OnlyNumber", &GameManager::TimeToString_OnlyNumber, 45, 130, {45}},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.seconds));
        // The expected text comes from the same localization table, so rewording a row does not
        // break this loop; a wrong row or number does.
        EXPECT_EQ((gm->*c.method)(c.seconds), NuvLocalization::Format("ui_lobby", c.row, c.args));
    }
    // The shipped texts read as times.
    EXPECT_EQ(gm->TimeToString(3725), "1h 2m");
    // The leading zeros come with this form's text; its arguments are plain 2 and 5.
    EXPECT_EQ(gm->TimeToString_OnlyNumber(3725), "02:05");
}

}  // namespace
