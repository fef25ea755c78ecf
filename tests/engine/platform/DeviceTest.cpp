/*
 * Checks the device layer with no real screen or phone behind it: locale names mapped to
 * languages, the numbering of the language enum, the identifier kept in the data folder, and the
 * screen, network, link and quit state. Device is used through static calls, so what one test sets
 * would still be there in the next. The tests that touch this state therefore call Device::Reset
 * at both ends. The language test also changes environment variables of the whole process, which
 * ScopedEnv puts back when its scope closes.
 */
#include "engine/platform/Device.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "testkit/Process.h"

namespace engine {
namespace {

TEST(DeviceTest, SystemLanguageFromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // The encoding after the dot and the modifier after the at sign play no part, letter case is
    // ignored, and a hyphen separates as well as an underscore. Chinese needs more than the
    // language code: CN and SG give simplified, TW and HK give traditional, the script Hant
    // decides for zh_Hant_MO, and a bare zh stays plain Chinese.
    const Case cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"en_US", SystemLanguage::English},
        {"en_GB.ISO-8859-1", SystemLanguage::English},
        {"de-DE", SystemLanguage::German},
        {"FR_fr", SystemLanguage::French},
        {"ja", SystemLanguage::Japanese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_Hant_MO", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"pt_BR@euro", SystemLanguage::Portuguese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"nn_NO", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"hr_HR", SystemLanguage::SerboCroatian},
        {"he_IL", SystemLanguage::Hebrew},
        {"iw_IL", SystemLanguage::Hebrew},
        {"id_ID", SystemLanguage::Indonesian},
        {"hu_HU", SystemLanguage::Hungarian},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"af_ZA", SystemLanguage::Afrikaans},
        {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"eo", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.expected) << '"' << c.locale << '"';
}

TEST(DeviceTest, SystemLanguagesKeepThePlatformOrder) {
    auto entries = EnumEntries<SystemLanguage>();
    ASSERT_EQ(entries.size(), 43u);
    // Value must equal position, so the numbers run from 0 to 42 without a gap. A language
    // inserted in the middle would shift all later ones.
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(EnumValue(entries[i].value), static_cast<int32_t>(i));
    EXPECT_EQ(EnumName(SystemLanguage::Afrikaans), "Afrikaans");
    // The loop above would still pass if two languages swapped places; these fixed pairs tie names
    // to numbers.
    EXPECT_EQ(EnumValue(SystemLanguage::English), 10);
    EXPECT_EQ(EnumValue(SystemLanguage::Hungarian), 18);
    EXPECT_EQ(EnumValue(SystemLanguage::SerboCroatian), 31);
    EXPECT_EQ(EnumValue(SystemLanguage::Vietnamese), 39);
    EXPECT_EQ(EnumValue(SystemLanguage::ChineseTraditional), 41);
    EXPECT_EQ(EnumValue(SystemLanguage::Unknown), 42);
}

// Sets a variable for one scope and puts the old value back.
class ScopedEnv {
  public:
    // A null value removes the variable for the scope, which is different from setting it to an
    // empty text.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because the pointer from getenv may no longer
        // be valid after setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Objects in one scope are destroyed in reverse order, so two guards on the same name unwind
    // properly: the inner one restores the outer one's value, then the outer one restores the
    // original.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard; the callers here pass
    // literals.
    const char* name_;
    // Empty when the variable did not exist, so that the destructor removes it again.
    std::optional<std::string> old_;
};

TEST(DeviceTest, SystemLanguageFollowsTheLocaleVariablesInPrecedence) {
    Device::Reset();
    {
        ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", ""), lang("LANG", "ko_KR.UTF-8");
        EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::Korean);
        // No Reset comes between the checks, so the variables must be read again on each call for
        // the answer to change.
        ScopedEnv messages2("LC_MESSAGES", "zh_TW.UTF-8");
        EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::ChineseTraditional);
        // LC_ALL outranks the other two even when it names no language: "C" gives Unknown and does
        // not fall through to zh_TW.
        ScopedEnv all2("LC_ALL", "C");
        EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::Unknown);
        // A language set by hand beats the environment, where LC_ALL is still "C".
        Device::SetSystemLanguage(SystemLanguage::Thai);
        EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::Thai);
    }
    {
        ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
        // Drops the Thai set above, which would otherwise hide the unset variables.
        Device::SetSystemLanguage(std::nullopt);
        EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::Unknown);
    }
    Device::Reset();
}

TEST(DeviceTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
    testkit::TempFolder a, b;
    Device::Reset();
    Device::Init(a.Path());
    std::string id = Device::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;

    // Reset forgets the id in memory, so the same id can only come back from folder a.
    Device::Reset();
    Device::Init(a.Path());
    EXPECT_EQ(Device::DeviceUniqueIdentifier(), id);

    // Init without a Reset must also switch folders, not keep answering with the id of folder a.
    Device::Init(b.Path());
    EXPECT_NE(Device::DeviceUniqueIdentifier(), id);

    // A damaged id file is replaced by a good id.
    testkit::WriteBytes(b.Path() / "device_id", "not-an-id\n");
    // A second Init on the same folder reads the file again.
    Device::Init(b.Path());
    EXPECT_EQ(Device::DeviceUniqueIdentifier().size(), 32u);
    EXPECT_NE(Device::DeviceUniqueIdentifier(), "not-an-id");
    Device::Reset();
}

TEST(DeviceTest, HeadlessScreenAndRecordedRequests) {
    Device::Reset();
    EXPECT_EQ(Device::ScreenWidth(), 1080);
    EXPECT_EQ(Device::ScreenHeight(), 1920);
    Rect safe = Device::SafeArea();
    EXPECT_EQ(safe.width, 1080.0f);
    EXPECT_EQ(safe.height, 1920.0f);
    Device::SetSafeArea(Rect(0.0f, 60.0f, 1080.0f, 1800.0f));
    EXPECT_EQ(Device::SafeArea().y, 60.0f);
    Device::SetScreenSize(720, 1280);
    // A new screen size replaces the safe area set by hand: the height is the full 1280, not 1800.
    EXPECT_EQ(Device::SafeArea().height, 1280.0f);

    EXPECT_EQ(Device::NetworkCountryIso(), "");
    Device::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);

    // A link is only recorded, whatever it holds.
    const std::string link = "https://example.invalid/terms;touch /tmp/starhold-never-made";
    Device::OpenURL(link);
    // Stops the test here if nothing was recorded, since the next line indexes the first entry.
    ASSERT_EQ(Device::OpenedUrls().size(), 1u);
    EXPECT_EQ(Device::OpenedUrls()[0], link);
    EXPECT_FALSE(std::filesystem::exists("/tmp/starhold-never-made"));

    EXPECT_FALSE(Device::IsQuitRequested());
    Device::Quit();
    EXPECT_TRUE(Device::IsQuitRequested());

    Device::SetSleepTimeout(Device::kNeverSleep);
    Device::SetResolution(720, 1280, true);
    EXPECT_EQ(Device::Display().sleepTimeout, Device::kNeverSleep);
    EXPECT_TRUE(Device::Display().fullScreen);
    EXPECT_EQ(Device::Display().requestedWidth, 720);

    Device::Reset();
    EXPECT_FALSE(Device::IsQuitRequested());
    EXPECT_TRUE(Device::OpenedUrls().empty());
    EXPECT_EQ(Device::ScreenWidth(), 1080);
}

}  // namespace
}  // namespace engine
