/*
 * Runs plug-in code in a Java virtual machine through one Java helper object, which looks up
 * classes, makes static calls and creates proxies. A call from C++ boxes its arguments into an
 * Object array, names the result type it wants and unboxes what comes back. Calls the other way
 * reach a registered native function with the address of a C++ proxy, which it invokes. The host
 * and the classes found through it share the helper, so it closes when the last of them goes.
 */
#include "engine/java/jni_host.h"

#include <list>

#include "engine/java/jni_frame.h"

namespace engine {
namespace {

constexpr const char* hostClass = "spoor/engine/PluginHost";

/// `PluginHost.deliver`, on whatever thread the plug-in calls from.
jboolean Deliver(JNIEnv* env, jclass, jlong proxy, jobjectArray arguments) noexcept {
    JavaProxy::Texts texts(env->GetArrayLength(arguments));
    for (jsize i = 0; i < jsize(texts.size()); ++i) {
        const jobject text = env->GetObjectArrayElement(arguments, i);
        texts[i] = TextOfJava(*env, text);
        // Local references would otherwise pile up until this function returns, one for each text.
        env->DeleteLocalRef(text);
    }
    // The number is an address that `Box` took from `proxies`, so it holds only while `Plugins`
    // lives.
    return reinterpret_cast<const JavaProxy*>(proxy)->Invoke(texts);
}

const char* NameOf(JavaType type) {
    if (type == JavaType::Boolean) return "boolean";
    return type == JavaType::String ? "java.lang.String" : "void";
}

/// One `PluginHost` object, which does on the Java side what is awkward to do through JNI.
class Plugins {
public:
    explicit Plugins(const std::string& classPath) {
        JniFrame frame(env);
        char name[] = "deliver";
        char signature[] = "(J[Ljava/lang/String;)Z";
        const JNINativeMethod deliver{name, signature, reinterpret_cast<void*>(Deliver)};
        const jclass type = frame.Class(hostClass);
        // Registered before the object is made, so that `deliver` has its C++ side by the time the
        // constructor runs.
        frame.Checked(env.RegisterNatives(type, &deliver, 1));
        close = frame.Method(type, "close", "()V");
        host = frame.Keep(frame.New(hostClass, "(Ljava/lang/String;)V", frame.Text(classPath)));
    }

    /// The plug-ins' threads run on. Once this has returned, none of them is in a proxy or ever
    /// will be.
    ~Plugins() {
        // Has to come first: once this body ends the proxies are freed, whose addresses Java
        // holds.
        env.CallVoidMethod(host.get(), close);
        // A Java exception left pending would upset the next JNI call, and a destructor has no
        // caller to tell.
        env.ExceptionClear();
    }

    JniGlobal FindClass(std::string_view name) {
        JniFrame frame(env);
        return frame.Keep(frame.Call(host.get(), "findClass",
                                     "(Ljava/lang/String;)Ljava/lang/Class;", frame.Text(name)));
    }

    JavaResult CallStatic(jobject type, std::string_view method, const JavaArguments& arguments,
                          JavaType resultType) {
        JniFrame frame(env);
        const jobjectArray boxed = frame.Checked(
            env.NewObjectArray(jsize(arguments.size()), frame.Class("java/lang/Object"), nullptr));
        for (jsize i = 0; i < jsize(arguments.size()); ++i) {
            // Frees what the boxing made along the way; the array keeps the boxed object itself
            // alive.
            JniFrame inner(env);
            const auto box = [&](const auto& value) { return Box(inner, value); };
            env.SetObjectArrayElement(boxed, i, std::visit(box, arguments[i]));
        }
        const jobject result =
            frame.Call(host.get(), "callStatic",
                       "(Ljava/lang/Class;Ljava/lang/String;[Ljava/lang/Object;Ljava/lang/String;)"
                       "Ljava/lang/Object;",
                       type, frame.Text(method), boxed, frame.Text(NameOf(resultType)));
        return Unbox(frame, result, resultType);
    }

private:
    static jobject Box(JniFrame& frame, int value) {
        return frame.New("java/lang/Integer", "(I)V", value);
    }
    static jobject Box(JniFrame& frame, float value) {
        return frame.New("java/lang/Float", "(F)V", value);
    }
    static jobject Box(JniFrame& frame, const std::string& text) { return frame.Text(text); }

    jobject Box(JniFrame& frame, const TextMap& entries) {
        const jobject map = frame.New("java/util/HashMap", "()V");
        for (const auto& [key, value] : entries) {
            JniFrame entry(env);
            entry.Call(map, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;",
                       entry.Text(key), entry.Text(value));
        }
        return map;
    }

    // Java gets the address of a copy, so the caller's proxy may go. The copies stay until the
    // destructor, since Java may call any of them until then.
    jobject Box(JniFrame& frame, const JavaProxy& proxy) {
        return frame.Call(host.get(), "newProxy",
                          "(Ljava/lang/String;Ljava/lang/String;J)Ljava/lang/Object;",
                          frame.Text(proxy.interfaceName), frame.Text(proxy.method),
                          reinterpret_cast<jlong>(&proxies.emplace_back(proxy)));
    }

    jobject Box(JniFrame& frame, JavaActivity) {
        const jclass type = frame.Class(hostClass);
        return env.GetStaticObjectField(type, frame.Checked(env.GetStaticFieldID(
                                                  type, "currentActivity", "Ljava/lang/Object;")));
    }

    JavaResult Unbox(JniFrame& frame, jobject result, JavaType type) {
        if (type == JavaType::Void) return {};
        if (type == JavaType::String) return TextOfJava(env, result);
        const jmethodID value = frame.Method(env.GetObjectClass(result), "booleanValue", "()Z");
        return frame.Checked(env.CallBooleanMethod(result, value)) == JNI_TRUE;
    }

    // A JNIEnv is valid on one thread only, so this object is to be used on the thread that made
    // it; `Deliver` works with the one it is handed.
    JNIEnv& env = StartedJava();
    JniGlobal host;
    jmethodID close = nullptr;
    // A list, as its elements stay where they are when it grows.
    std::list<JavaProxy> proxies;  ///< Java holds their addresses.
};

// Shares `Plugins`, so a class goes on working after the host that found it is gone.
class JniClass : public JavaClass {
public:
    JniClass(const std::shared_ptr<Plugins>& plugins, std::string_view name)
        : plugins(plugins), type(plugins->FindClass(name)) {}

    JavaResult CallStatic(std::string_view method, const JavaArguments& arguments,
                          JavaType resultType) override {
        return plugins->CallStatic(type.get(), method, arguments, resultType);
    }

private:
    std::shared_ptr<Plugins> plugins;
    JniGlobal type;
};

class JniHost : public JavaHost {
public:
    explicit JniHost(const std::string& classPath)
        : plugins(std::make_shared<Plugins>(classPath)) {}

    std::unique_ptr<JavaClass> FindClass(std::string_view name) override {
        return std::make_unique<JniClass>(plugins, name);
    }

private:
    std::shared_ptr<Plugins> plugins;
};

}  // namespace

std::unique_ptr<JavaHost> StartJniHost(const std::string& classPath) {
    return std::make_unique<JniHost>(classPath);
}

}  // namespace engine
