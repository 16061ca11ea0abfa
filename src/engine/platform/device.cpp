/*
 * Fills a Device with what the system reports through environment variables, locale data, the
 * clock and the network interfaces. OfThisMachine starts from the virtual defaults and overwrites
 * them, so number and date formats that the locale does not settle stay as they were. Language,
 * formats and UTC offset are read once, at that moment, whereas clock, reachability and the two
 * actions are stored as functions that turn to the system at each call.
 */
#include "engine/platform/device.h"

#include <cstdlib>
#include <ctime>

#include <SDL_error.h>
#include <SDL_misc.h>
#include <SDL_video.h>
#include <ifaddrs.h>
#include <langinfo.h>
#include <locale.h>
#include <net/if.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "engine/platform/identifiers.h"

namespace engine {
namespace {

PerRun<Device> current;

std::string Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

SystemLanguage UsersLanguage() {
    // The first variable that is not empty decides, even if its language is not in the table: with
    // LC_ALL=C and LANG=de_DE.UTF-8 the result is Unknown, not German.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(variable);
        if (!locale.empty()) return LanguageOfCode(locale);
    }
    return SystemLanguage::Unknown;
}

/// The process itself stays in the "C" locale, which the libraries' own parsers count on.
void ReadUsersFormats(Device& device) {
    // The empty name takes these two categories from the environment. If it names a locale that is
    // not installed, newlocale returns null and the device keeps its default formats.
    const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", nullptr);
    if (!locale) return;
    if (*nl_langinfo_l(RADIXCHAR, locale) == ',') device.decimalSeparator = ',';
    const std::string day = nl_langinfo_l(D_FMT, locale);
    // Only the order of the parts is taken from the locale, not its separators: "%d/%m/%Y" also
    // leads to the form with dots. A pattern that begins with neither the day nor the four-digit
    // year keeps the month-first default.
    if (day.starts_with("%d")) device.dateFormat = "%d.%m.%Y %H:%M:%S";
    if (day.starts_with("%Y")) device.dateFormat = "%Y/%m/%d %H:%M:%S";
    freelocale(locale);
}

std::chrono::minutes UsersUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, daylight saving included: 19800 becomes 330 minutes.
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

/// Whether a network interface is up; nothing is sent.
Reachability AskInterfaces() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Reachability::NotReachable;
    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* link = interfaces; link; link = link->ifa_next) {
        // getifaddrs lists an interface once for each address, and the address may be null.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        if (family != AF_INET && family != AF_INET6) continue;
        if (!(link->ifa_flags & IFF_RUNNING) || (link->ifa_flags & IFF_LOOPBACK)) continue;
        const bool isModem = std::string_view(link->ifa_name).starts_with("ww");
        // The comparison relies on the order of the enumerators: with a modem such as "wwan0" and
        // a cable both running, the local network wins.
        best = std::max(best, isModem ? Reachability::ViaCarrierDataNetwork
                                      : Reachability::ViaLocalAreaNetwork);
    }
    freeifaddrs(interfaces);
    return best;
}

void OpenWithSystem(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("{} cannot be opened: {}", address, SDL_GetError());
    }
}

}  // namespace

Device& Device::Current() {
    return *current;
}

Device Device::OfThisMachine() {
    Device device;
    device.identifier = FindDeviceIdentifier(Environment("SPOOR_DEVICE_ID"),
                                             UserConfigFolder() / "device-id", "/etc/machine-id");
    device.isDevelopmentBuild = SPOOR_DEVELOPMENT_BUILD;
    device.language = UsersLanguage();
    ReadUsersFormats(device);
    device.utcOffset = UsersUtcOffset();
    device.clock = [] { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); };
    device.reachability = AskInterfaces;
    device.openAddress = OpenWithSystem;
    device.keepScreenAwake = SDL_DisableScreenSaver;
    return device;
}

std::string Device::BuiltVersion() {
    return SPOOR_VERSION;
}

DateTime Device::VirtualClock() {
    using namespace std::chrono;
    // After 90 seconds of real time this gives 12:01:30 on that day, whatever the system clock
    // says.
    return sys_days(2026y / October / 1) + 12h + SpanOfSeconds(Time::RealNow());
}

}  // namespace engine
