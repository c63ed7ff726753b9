#pragma once
#include <memory>
#include <vector>

namespace game {

// Base of the process-wide objects made on first use; the list keeps them alive.
class GlobalObjectBase {
  public:
    virtual ~GlobalObjectBase() = default;
    virtual void Init() {}

    // Every live global object, in creation order.
    static std::vector<std::unique_ptr<GlobalObjectBase>>& All();
    // Destroys them all (a test's clean slate); their Instance is made anew on next use.
    static void ReleaseAll();

  protected:
    virtual void ClearInstance() = 0;
};

// A lazily created singleton: Instance() makes the object, runs its Init and records it.
template <class T>
class GlobalObject : public GlobalObjectBase {
  public:
    static T& Instance() {
        if (!instance_) {
            auto owned = std::make_unique<T>();
            instance_ = owned.get();
            All().push_back(std::move(owned));
            instance_->Init();
        }
        return *instance_;
    }
    static bool HasInstance() { return instance_ != nullptr; }
    static void Release() {
        if (!instance_) return;
        auto& all = All();
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it->get() == instance_) {
                instance_ = nullptr;
                all.erase(it);
                return;
            }
    }

  protected:
    void ClearInstance() override { instance_ = nullptr; }

  private:
    static inline T* instance_ = nullptr;
};

}  // namespace game
