/// JNI with exceptions and UTF-8. Private to this folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <jni.h>

namespace engine {

/// The main thread's way into the virtual machine, which is started if it is not running yet.
JNIEnv& StartedJava();

std::string TextOfJava(JNIEnv& env, jobject text);

/// Keeps an object beyond the frame that it came from.
using JniGlobal = std::shared_ptr<_jobject>;

/// Releases every local reference made while it lives, also when something throws. Whatever Java
/// throws is thrown again as a `JavaError`.
class JniFrame {
public:
    explicit JniFrame(JNIEnv& env);
    JniFrame(const JniFrame&) = delete;
    JniFrame& operator=(const JniFrame&) = delete;
    ~JniFrame() { env.PopLocalFrame(nullptr); }

    jclass Class(const char* name) { return Checked(env.FindClass(name)); }
    jobject Text(std::string_view text);
    JniGlobal Keep(jobject object);

    template <class... Args>
    jobject New(const char* className, const char* signature, Args... args) {
        const jclass type = Class(className);
        return Checked(env.NewObject(type, Method(type, "<init>", signature), args...));
    }

    /// For a method that returns an object.
    template <class... Args>
    jobject Call(jobject object, const char* name, const char* signature, Args... args) {
        const jmethodID method = Method(env.GetObjectClass(object), name, signature);
        return Checked(env.CallObjectMethod(object, method, args...));
    }

    jmethodID Method(jclass type, const char* name, const char* signature) {
        return Checked(env.GetMethodID(type, name, signature));
    }

    template <class T>
    T Checked(T result) {
        ThrowIfPending();
        return result;
    }
    void ThrowIfPending();

private:
    JNIEnv& env;
};

}  // namespace engine
