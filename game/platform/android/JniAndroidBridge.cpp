// The JNI transport of an Android build (this folder is compiled only there).
#include <jni.h>

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/platform/AndroidBridge.h"
#include "game/platform/AndroidSdkClient.h"
#include "game/platform/ChannelSdkReceiver.h"
#include "game/platform/android/JniAndroidBridge.h"

namespace game {

namespace {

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
        jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
        jclass cls = env->GetObjectClass(activity);
        jmethodID method = env->GetMethodID(cls, receiveMethod_.c_str(), "(ILjava/lang/String;)V");
        ThrowIfPending(env, receiveMethod_);
        jstring text = env->NewStringUTF(message.c_str());
        env->CallVoidMethod(activity, method, jint(type), text);
        env->DeleteLocalRef(text);
        env->DeleteLocalRef(cls);
        env->DeleteLocalRef(activity);
        ThrowIfPending(env, receiveMethod_);
    }

    bool CallBool(const std::string& name) override {
        JNIEnv* env = Env();
        jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
        jclass cls = env->GetObjectClass(activity);
        jmethodID method = env->GetMethodID(cls, name.c_str(), "()Z");
        ThrowIfPending(env, name);
        jboolean answer = env->CallBooleanMethod(activity, method);
        env->DeleteLocalRef(cls);
        env->DeleteLocalRef(activity);
        ThrowIfPending(env, name);
        return answer == JNI_TRUE;
    }

    int CallInt(const std::string& name) override {
        JNIEnv* env = Env();
        jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
        jclass cls = env->GetObjectClass(activity);
        jmethodID method = env->GetMethodID(cls, name.c_str(), "()I");
        ThrowIfPending(env, name);
        jint answer = env->CallIntMethod(activity, method);
        env->DeleteLocalRef(cls);
        env->DeleteLocalRef(activity);
        ThrowIfPending(env, name);
        return int(answer);
    }

  private:
    static JNIEnv* Env() {
        auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
        if (!env) throw std::runtime_error("no JNI environment");
        return env;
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
    game::ChannelSdkReceiver::Post(chars);
    env->ReleaseStringUTFChars(data, chars);
}
