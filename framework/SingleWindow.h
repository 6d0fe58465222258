#pragma once

namespace fw {

// The single-instance getter of a window class: the first use makes the
// window (design, controls, Open event), later uses return it, also from
// within its own Open event. Once closed, the next use makes a fresh one.
template <class W>
class SingleWindow {
public:
    static W& Instance()
    {
        if (!instance_) {
            instance_ = new W();
            instance_->setOnDestroyed([] { instance_ = nullptr; });
            instance_->Make();
        }
        return *instance_;
    }

    static bool Exists() { return instance_ != nullptr; }

private:
    static inline W* instance_ = nullptr;
};

}  // namespace fw
