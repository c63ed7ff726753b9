#pragma once

namespace eng {

// Whether the device has a network (carrier data or a local network).
class Reachability {
  public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() const = 0;
    // The desktop's answer is a setting (the driver's `network on|off`); a device ignores it.
    virtual void SetReachable(bool reachable) = 0;
};

class SettableReachability : public Reachability {
  public:
    bool IsReachable() const override { return reachable_; }
    void SetReachable(bool reachable) override { reachable_ = reachable; }

  private:
    bool reachable_ = true;
};

}  // namespace eng
