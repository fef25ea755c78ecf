/*
 * Answers questions about the device from one process-wide state, where a value that was set wins
 * over what the machine reports. Model, OS and id are worked out on first request and then kept,
 * while language and reachability are looked up again on each call until one is set. Requests such
 * as display options and links are only recorded here for others to read. The state has no lock;
 * the quit flag lives outside it as an atomic, so that a signal handler can set it.
 */
#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/DataDir.h"
#include "engine/platform/Debug.h"

namespace engine {

// Quit() runs in signal handlers, which may only touch lock-free atomics.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> Device::quitRequested_{false};

namespace {

constexpr const char* kDeviceIdFile = "device_id";

// An empty optional means not known yet or not overridden, so the getter falls back to the
// machine. Assigning a fresh State therefore brings back all defaults at once.
struct State {
    int32_t width = Device::kDefaultWidth;
    int32_t height = Device::kDefaultHeight;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Device::kDefaultWidth),
                  static_cast<float>(Device::kDefaultHeight)};
    std::optional<std::string> model;
    std::optional<std::string> os;
    std::optional<std::string> deviceId;
    std::optional<SystemLanguage> language;
    std::optional<NetworkReachability> reachability;
    std::string networkCountry;
    std::vector<std::string> openedUrls;
    DisplaySettings display;
};

State& St() {
    static State state;
    return state;
}

// A file that cannot be opened or is empty gives an empty string, which callers treat as unknown.
// Trailing white space, including a carriage return, is dropped.
std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

std::string OsReleasePrettyName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        // Skips the 12 characters of PRETTY_NAME= and then one matching pair of quotes, so
        // PRETTY_NAME="Some OS 1" gives Some OS 1. The size check keeps a lone quote from counting
        // as both ends of a pair.
        std::string v = line.substr(12);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        return v;
    }
    return {};
}

// The vendor is used only next to a product name; a vendor alone still gives the generic text.
std::string MachineModel() {
    std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    std::string vendor = ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    if (!product.empty() && !vendor.empty()) return fmt::format("{} ({})", product, vendor);
    if (!product.empty()) return product;
    return "Linux PC";
}

// Joins the kernel name and release with the distribution's name in brackets. Either source can
// fail on its own: a failed uname gives plain "Linux", and a missing pretty name drops the
// brackets.
std::string MachineOs() {
    struct utsname u {};
    std::string kernel = uname(&u) == 0 ? fmt::format("{} {}", u.sysname, u.release) : "Linux";
    std::string pretty = OsReleasePrettyName();
    return pretty.empty() ? kernel : fmt::format("{} ({})", kernel, pretty);
}

// Upper-case digits are refused too, so an accepted id has exactly the form that NewDeviceId
// writes.
bool IsDeviceId(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Not a gameplay draw: the id must differ between machines, so it comes from the system's entropy.
std::string NewDeviceId() {
    std::random_device rd;
    std::string id;
    // Four draws of 8 digits make the 32 that IsDeviceId demands. The zero padding matters: a draw
    // of 0x1f must give 0000001f, or the id would be too short and be replaced on the next load.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(rd()));
    return id;
}

// Returns the stored id if it is valid, else makes one and tries to store it. A failed write is
// only a warning, and the caller still gets a usable id. The folder must already exist, because it
// is not created here.
std::string LoadOrMakeDeviceId(const std::filesystem::path& dir) {
    auto file = dir / kDeviceIdFile;
    {
        std::ifstream in(file);
        std::string line;
        // Only the first line counts, and it must match exactly. A missing file, a short id or a
        // trailing carriage return all lead to a new id that replaces the file.
        if (in && std::getline(in, line) && IsDeviceId(line)) return line;
    }
    std::string id = NewDeviceId();
    // Written beside and renamed into place, so a crash never leaves half an id.
    auto temp = dir / (std::string(kDeviceIdFile) + ".tmp");
    {
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
        // Forces the buffered text out now, so that a write error such as a full disk shows in the
        // stream state tested next.
        out.flush();
        if (!out) {
            Debug::LogWarning(
                fmt::format("Device: cannot write {}; the device id lasts this run only", file.string()));
            return id;
        }
    }
    std::error_code ec;
    // The inner block has closed the stream by now, so the complete file is what gets renamed. The
    // temporary file sits in the same folder because a rename cannot cross file systems.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        Debug::LogWarning(
            fmt::format("Device: cannot write {}; the device id lasts this run only", file.string()));
    }
    return id;
}

// Looks for one IPv4 or IPv6 interface that is up, running and not loopback. This shows a local
// link, not that a host on the internet answers. A failure to list the interfaces counts as not
// reachable.
NetworkReachability MachineReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // An interface without an address has a null pointer here, which must be skipped before
        // the family is read.
        if (!a->ifa_addr) continue;
        int family = a->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        unsigned flags = a->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    // The list belongs to this function once getifaddrs succeeds, and the loop has no early return
    // that would skip this.
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, and a plain char can be negative,
    // hence the cast to unsigned char first.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Splits the text and matches the language part without regard to case; outside Chinese the
// territory does not affect the result. For example, "pt_BR.UTF-8" is cut to "pt_BR", then split
// into "pt" and "br", and gives Portuguese.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // "language[_territory][.codeset][@modifier]"
    auto cut = locale.find_first_of(".@");
    // With no codeset or modifier, cut is npos and substr takes the whole text. The same holds for
    // sep below, so "ko" works as well as "ko_KR".
    std::string_view head = locale.substr(0, cut);
    std::string_view modifier;
    if (auto at = locale.find('@'); at != std::string_view::npos) modifier = locale.substr(at + 1);
    auto sep = head.find_first_of("_-");
    std::string lang = Lower(head.substr(0, sep));
    std::string territory = sep == std::string_view::npos ? std::string() : Lower(head.substr(sep + 1));

    if (lang == "zh") {
        // Script first ("zh_Hant_TW"), then the territory's usual script.
        if (territory.rfind("hant", 0) == 0) return SystemLanguage::ChineseTraditional;
        if (territory.rfind("hans", 0) == 0) return SystemLanguage::ChineseSimplified;
        if (territory == "tw" || territory == "hk" || territory == "mo")
            return SystemLanguage::ChineseTraditional;
        if (territory == "cn" || territory == "sg") return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    if (lang == "sr" && Lower(modifier) == "latin") return SystemLanguage::SerboCroatian;

    // Codes are lower case to match lang. Several codes may share a language: "iw" and "in" are
    // the older codes for Hebrew and Indonesian, and "nb" and "nn" are both Norwegian.
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
        {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
        {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
        {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
        {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
        {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
        {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    };
    for (const auto& [code, language] : table)
        if (lang == code) return language;
    return SystemLanguage::Unknown;
}

void Device::Reset() {
    St() = State{};
    // The quit flag is not part of State, so the assignment above does not touch it.
    ClearQuit();
}

void Device::Init(const std::filesystem::path& dataDir) {
    // Replaces an id that was set or loaded before, so a test that wants its own id must set it
    // after this call.
    St().deviceId = LoadOrMakeDeviceId(dataDir);
}

int32_t Device::ScreenWidth() {
    return St().width;
}
int32_t Device::ScreenHeight() {
    return St().height;
}

void Device::SetScreenSize(int32_t width, int32_t height) {
    auto& s = St();
    s.width = width;
    s.height = height;
    // A safe area for the old size would no longer fit, so a caller with insets must set them
    // after the size.
    s.safeArea = Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

Rect Device::SafeArea() {
    return St().safeArea;
}
void Device::SetSafeArea(const Rect& area) {
    St().safeArea = area;
}

std::string Device::DeviceModel() {
    auto& s = St();
    if (!s.model) s.model = MachineModel();
    return *s.model;
}
void Device::SetDeviceModel(std::string model) {
    St().model = std::move(model);
}

std::string Device::OperatingSystem() {
    auto& s = St();
    if (!s.os) s.os = MachineOs();
    return *s.os;
}
void Device::SetOperatingSystem(std::string text) {
    St().os = std::move(text);
}

std::string Device::DeviceUniqueIdentifier() {
    auto& s = St();
    // With no data folder chosen yet, the id is random and is kept in memory only. It then stays
    // for the run, even if a folder is prepared later, unless Init, Reset or the setter changes
    // it.
    if (!s.deviceId)
        s.deviceId = DataDir::Current().empty() ? NewDeviceId() : LoadOrMakeDeviceId(DataDir::Current());
    return *s.deviceId;
}
void Device::SetDeviceUniqueIdentifier(std::string id) {
    St().deviceId = std::move(id);
}

SystemLanguage Device::GetSystemLanguage() {
    if (St().language) return *St().language;
    // The first variable that is set and not empty decides, even if it maps to Unknown: LC_ALL=C
    // hides LANG=ko_KR.UTF-8.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return SystemLanguageFromLocale(v);
    }
    return SystemLanguage::Unknown;
}
void Device::SetSystemLanguage(std::optional<SystemLanguage> language) {
    St().language = language;
}

NetworkReachability Device::InternetReachability() {
    return St().reachability ? *St().reachability : MachineReachability();
}
void Device::SetInternetReachability(std::optional<NetworkReachability> reachability) {
    St().reachability = reachability;
}

std::string Device::NetworkCountryIso() {
    return St().networkCountry;
}
void Device::SetNetworkCountryIso(std::string code) {
    St().networkCountry = std::move(code);
}

void Device::OpenURL(std::string_view url) {
    St().openedUrls.emplace_back(url);
}
// Refers to the live list, which grows with each OpenURL and is emptied by Reset.
const std::vector<std::string>& Device::OpenedUrls() {
    return St().openedUrls;
}

void Device::Quit() {
    // Relaxed order is enough because the flag carries no other data with it; a reader learns only
    // that a quit was asked for.
    quitRequested_.store(true, std::memory_order_relaxed);
}
bool Device::IsQuitRequested() {
    return quitRequested_.load(std::memory_order_relaxed);
}
void Device::ClearQuit() {
    quitRequested_.store(false, std::memory_order_relaxed);
}

const DisplaySettings& Device::Display() {
    return St().display;
}
void Device::SetFullScreen(bool on) {
    St().display.fullScreen = on;
}
void Device::SetSleepTimeout(int32_t timeout) {
    St().display.sleepTimeout = timeout;
}
void Device::SetTargetFrameRate(int32_t fps) {
    St().display.targetFrameRate = fps;
}
void Device::SetVSyncCount(int32_t count) {
    St().display.vSyncCount = count;
}
void Device::SetQualityLevel(int32_t level) {
    St().display.qualityLevel = level;
}
void Device::SetAsyncUploadBufferSize(int32_t megabytes) {
    St().display.asyncUploadBufferSize = megabytes;
}

void Device::SetResolution(int32_t width, int32_t height, bool fullScreen) {
    auto& s = St();
    s.display.requestedWidth = width;
    s.display.requestedHeight = height;
    s.display.fullScreen = fullScreen;
    // A size that is zero or negative is recorded but leaves the screen alone. An unchanged size
    // skips SetScreenSize, which would otherwise throw away a safe area set for the current
    // screen.
    if (width > 0 && height > 0 && (width != s.width || height != s.height)) SetScreenSize(width, height);
}

}  // namespace engine
