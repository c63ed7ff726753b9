// Our own stand-in for the NDK's jni.h: just the types and JNIEnv members the game's JNI file
// uses, so CI checks that file's syntax and types on a machine without the Android NDK. It is
// never linked or run.
#pragma once
#include <cstdint>

using jint = int32_t;
using jboolean = uint8_t;
class _jobject {};
class _jclass : public _jobject {};
class _jstring : public _jobject {};
using jobject = _jobject*;
using jclass = _jclass*;
using jstring = _jstring*;
struct _jmethodID;
using jmethodID = _jmethodID*;

constexpr jboolean JNI_TRUE = 1;
constexpr jboolean JNI_FALSE = 0;

#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL

struct JNIEnv {
    jboolean ExceptionCheck();
    void ExceptionClear();
    jclass GetObjectClass(jobject object);
    jmethodID GetMethodID(jclass cls, const char* name, const char* signature);
    jstring NewStringUTF(const char* modifiedUtf8);
    void DeleteLocalRef(jobject ref);
    void CallVoidMethod(jobject object, jmethodID method, ...);
    jboolean CallBooleanMethod(jobject object, jmethodID method, ...);
    jint CallIntMethod(jobject object, jmethodID method, ...);
    const char* GetStringUTFChars(jstring string, jboolean* isCopy);
    void ReleaseStringUTFChars(jstring string, const char* chars);
};
