#pragma once

#include <memory>

namespace fw {

// One object of a class, made on first use and kept until released.
template <class T>
class SingleObject {
public:
    static T& Instance()
    {
        if (!instance())
            instance() = std::make_unique<T>();
        return *instance();
    }

    static bool Exists() { return instance() != nullptr; }
    static void Release() { instance().reset(); }

private:
    static std::unique_ptr<T>& instance()
    {
        static std::unique_ptr<T> object;
        return object;
    }
};

}  // namespace fw
