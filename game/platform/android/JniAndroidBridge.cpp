// The JNI transport of an Android build (this folder is compiled only there; CI checks its
// syntax against the stub headers of tests/android_stub).
#include <jni.h>

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "game/platform/AndroidBridge.h"
#include "game/platform/AndroidSdkClient.h"
#include "game/platform/ChannelSdkReceiver.h"
#include "game/platform/ModifiedUtf8.h"
#include "game/platform/android/JniAndroidBridge.h"

namespace game {

namespace {

// A local reference deleted when it goes out of scope, also when a Java exception is turned into
// a C++ one below.
template <class T>
class LocalRef {
  public:
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    T get() const { return ref_; }

  private:
    JNIEnv* env_;
    T ref_;
};

// Turns a pending Java exception into a C++ one, so the binding logs it and answers false.
void ThrowIfPending(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionClear();
    throw std::runtime_error(what + ": Java exception");
}

class JniAndroidBridge : public AndroidBridge {
  public:
    // `receiveMethod` is the activity's receiving method, agreed with the native side.
    explicit JniAndroidBridge(std::string receiveMethod)
        : receiveMethod_(std::move(receiveMethod)) {}

    void Send(int type, const std::string& message) override {
        JNIEnv* env = Env();
        LocalRef<jobject> activity(env, Activity());
        jmethodID method = Method(env, activity.get(), receiveMethod_, "(ILjava/lang/String;)V");
        LocalRef<jstring> text(env, env->NewStringUTF(ToModifiedUtf8(message).c_str()));
        ThrowIfPending(env, receiveMethod_);
        env->CallVoidMethod(activity.get(), method, jint(type), text.get());
        ThrowIfPending(env, receiveMethod_);
    }

    bool CallBool(const std::string& name) override {
        JNIEnv* env = Env();
        LocalRef<jobject> activity(env, Activity());
        jmethodID method = Method(env, activity.get(), name, "()Z");
        jboolean answer = env->CallBooleanMethod(activity.get(), method);
        ThrowIfPending(env, name);
        return answer == JNI_TRUE;
    }

    int CallInt(const std::string& name) override {
        JNIEnv* env = Env();
        LocalRef<jobject> activity(env, Activity());
        jmethodID method = Method(env, activity.get(), name, "()I");
        jint answer = env->CallIntMethod(activity.get(), method);
        ThrowIfPending(env, name);
        return int(answer);
    }

  private:
    static JNIEnv* Env() {
        auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
        if (!env) throw std::runtime_error("no JNI environment");
        return env;
    }
    // A local reference to the activity; there is none before it is created or after it is gone.
    static jobject Activity() {
        auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
        if (!activity) throw std::runtime_error("no Android activity");
        return activity;
    }
    static jmethodID Method(JNIEnv* env, jobject activity, const std::string& name,
                            const char* signature) {
        LocalRef<jclass> cls(env, env->GetObjectClass(activity));
        jmethodID method = env->GetMethodID(cls.get(), name.c_str(), signature);
        ThrowIfPending(env, name);
        if (!method) throw std::runtime_error(name + ": no such method");
        return method;
    }
    std::string receiveMethod_;
};

}  // namespace

// Installs the Android binding as the process's channel SDK client.
void InstallAndroidSdkClient(const std::string& receiveMethod) {
    ChannelSdkClient::Install(
        std::make_unique<AndroidSdkClient>(std::make_unique<JniAndroidBridge>(receiveMethod)));
}

}  // namespace game

// The native side's messages arrive on its own thread; the receiver delivers them on the main
// thread at the next frame.
extern "C" JNIEXPORT void JNICALL
Java_com_skyshot_game_MarReceive_recieveMessageFromAndroid(JNIEnv* env, jclass, jstring data) {
    if (!data) return;
    const char* chars = env->GetStringUTFChars(data, nullptr);
    if (!chars) return;
    // Copied and released before Post, which may throw; nothing may unwind into Java.
    std::string message = game::FromModifiedUtf8(chars);
    env->ReleaseStringUTFChars(data, chars);
    try {
        game::ChannelSdkReceiver::Post(message);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("channel sdk: inbound message dropped: ") + e.what());
    }
}
