/*
 * Loads the Java machine, or joins the one already running in the process, and attaches the
 * calling thread to it. Texts cross as UTF-16, with characters beyond the first plane split and
 * joined here by hand. A `JniFrame` brackets a group of calls: its constructor opens a frame for
 * local references, and its checks turn a pending Java exception into a C++ one.
 */
#include "engine/java/jni_frame.h"

#include <cstdlib>
#include <vector>

#include <dlfcn.h>
#include <fmt/core.h>

#include "engine/java/java.h"
#include "engine/platform/files.h"
#include "engine/platform/unicode.h"

namespace engine {
namespace {

constexpr jint jniVersion = JNI_VERSION_1_8;
constexpr jint referencesInAFrame = 32;

// UTF-16 writes a character beyond the first plane as two halves of ten bits each.
constexpr char32_t secondPlane = 0x10000;
constexpr char32_t highHalf = 0xD800;
constexpr char32_t lowHalf = 0xDC00;
constexpr char32_t tenBits = 0x3FF;
constexpr char32_t replacement = 0xFFFD;

bool IsHalf(char32_t unit, char32_t half) {
    return (unit & ~tenBits) == half;
}

/// Never unloaded: a process can start a virtual machine only once.
void* LoadMachine() {
    const char* home = std::getenv("JAVA_HOME");
    const std::string file =
        home && *home ? fmt::format("{}/lib/server/libjvm.so", home) : SPOOR_JVM_LIBRARY;
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!library) throw JavaError(fmt::format("Java cannot be loaded: {}", dlerror()));
    return library;
}

template <class Function>
Function& Symbol(void* library, const char* name) {
    void* symbol = dlsym(library, name);
    if (!symbol) throw JavaError(fmt::format("Java lacks {}", name));
    return *reinterpret_cast<Function*>(symbol);
}

JavaVM* CreateMachine(void* library) {
    std::string classPath = "-Djava.class.path=" + (ProgramFolder() / "plugin-host.jar").string();
    // Keeps Java from taking over signals such as the one for Ctrl+C.
    std::string leaveSignalsAlone = "-Xrs";
    // The options only point into the two strings, which must live until the machine is created.
    JavaVMOption options[] = {{classPath.data()}, {leaveSignalsAlone.data()}};
    JavaVMInitArgs arguments{jniVersion, jint(std::size(options)), options};

    JavaVM* machine = nullptr;
    void* env = nullptr;
    const jint status =
        Symbol<decltype(JNI_CreateJavaVM)>(library, "JNI_CreateJavaVM")(&machine, &env, &arguments);
    if (status != JNI_OK) throw JavaError(fmt::format("Java does not start: error {}", status));
    return machine;
}

}  // namespace

JNIEnv& StartedJava() {
    void* library = LoadMachine();
    JavaVM* machine = nullptr;
    jsize count = 0;
    Symbol<decltype(JNI_GetCreatedJavaVMs)>(library, "JNI_GetCreatedJavaVMs")(&machine, 1, &count);
    // A second machine in one process would fail, so one that exists is used again, with the
    // options it was started with.
    if (count == 0) machine = CreateMachine(library);

    void* env = nullptr;
    if (machine->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        throw JavaError("Java refuses the main thread");
    }
    return *static_cast<JNIEnv*>(env);
}

// JNI's own "UTF" functions use a dialect that mangles emoji and the zero, so texts go as UTF-16.
std::string TextOfJava(JNIEnv& env, jobject text) {
    if (!text) return {};
    std::vector<jchar> units(env.GetStringLength(jstring(text)));
    if (units.empty()) return {};
    env.GetStringRegion(jstring(text), 0, jsize(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // 0xD83D and 0xDE00 join to 0x10000 + 0xF400 + 0x200 = 0x1F600. A half without its partner
        // becomes the replacement character.
        if (IsHalf(unit, highHalf) && i + 1 < units.size() && IsHalf(units[i + 1], lowHalf)) {
            characters += char32_t(secondPlane + ((unit & tenBits) << 10) + (units[++i] & tenBits));
        } else {
            characters += IsHalf(unit, highHalf) || IsHalf(unit, lowHalf) ? replacement : unit;
        }
    }
    return EncodeUtf8(characters);
}

JniFrame::JniFrame(JNIEnv& env) : env(env) {
    // On failure no frame was opened, and as the constructor throws, the destructor will not close
    // one.
    if (env.PushLocalFrame(referencesInAFrame) == JNI_OK) return;
    env.ExceptionClear();
    throw JavaError("Java is out of memory");
}

jobject JniFrame::Text(std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < secondPlane) {
            units.push_back(jchar(character));
        } else {
            units.push_back(jchar(highHalf + ((character - secondPlane) >> 10)));
            // The subtraction is not needed here, since the low ten bits of `secondPlane` are
            // zero.
            units.push_back(jchar(lowHalf + (character & tenBits)));
        }
    }
    return Checked(env.NewString(units.data(), jsize(units.size())));
}

JniGlobal JniFrame::Keep(jobject object) {
    // The deleter uses this thread's `env`, so the last copy must be dropped on the same thread.
    return {env.NewGlobalRef(object), [&env = env](jobject kept) { env.DeleteGlobalRef(kept); }};
}

void JniFrame::ThrowIfPending() {
    if (!env.ExceptionCheck()) return;
    const jthrowable thrown = env.ExceptionOccurred();
    // Must come before the calls below: JNI allows hardly any while an exception is pending.
    env.ExceptionClear();
    const jmethodID toString =
        env.GetMethodID(env.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject description = env.CallObjectMethod(thrown, toString);
    // `toString` can throw as well; then there is no text to pass on, and a fixed one is given.
    if (!env.ExceptionCheck()) throw JavaError(TextOfJava(env, description));
    env.ExceptionClear();
    throw JavaError("Java has thrown something that it cannot describe");
}

}  // namespace engine
