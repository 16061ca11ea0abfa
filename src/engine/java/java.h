/// The way to plug-ins written in Java: find a class, call its static methods, and hand it proxies
/// through which it calls back. Main thread only, but for `JavaProxy::Invoke`.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/mailbox.h"

namespace engine {

/// A class or a method is missing, or Java has thrown. The text is Java's own.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Texts by key, in the order in which they were added. Java gets a `java.util.HashMap`.
using TextMap = std::vector<std::pair<std::string, std::string>>;

/// Stands for the activity that the game runs in. Where there is none, Java gets null.
struct JavaActivity {};

/// An object that implements a Java interface of one method, whose arguments are all texts.
struct JavaProxy {
    using Texts = std::vector<std::string>;  ///< Null arrives as the empty text.

    std::string interfaceName;
    std::string method;
    /// Hears of every call on the main thread: at once, or at the start of the next frame.
    std::function<void(const Texts&)> listen;
    /// For a method with a result. Runs on the caller's thread, so it must not touch the game.
    std::function<bool(const Texts&)> answer;
    std::shared_ptr<Mailbox> mailbox = Mailbox::OfThisRun();

    /// What a host does when the plug-in calls, on whatever thread that is.
    bool Invoke(const Texts& arguments) const;
};

using JavaArgument = std::variant<int, float, std::string, TextMap, JavaProxy, JavaActivity>;
using JavaArguments = std::vector<JavaArgument>;

enum class JavaType { Void, Boolean, String };
using JavaResult = std::variant<std::monostate, bool, std::string>;

class JavaClass {
public:
    virtual ~JavaClass() = default;

    /// Throws `JavaError`. The result is of the type asked for; a null text is the empty one.
    virtual JavaResult CallStatic(std::string_view method, const JavaArguments& arguments,
                                  JavaType resultType) = 0;
};

class JavaHost {
public:
    virtual ~JavaHost() = default;

    /// Makes it this run's host. Classes that were found before stay with the old one.
    static void Install(std::unique_ptr<JavaHost> host);
    /// Throws `JavaError` if none is installed.
    static JavaHost& Current();

    /// By its fully qualified name. Throws `JavaError` if there is no such class.
    virtual std::unique_ptr<JavaClass> FindClass(std::string_view name) = 0;
};

}  // namespace engine
