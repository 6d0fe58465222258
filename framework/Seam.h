#pragma once

namespace fw {

// Where the program would need a person or a device (a message box, the
// voice, the random source), it goes through a service. Production code
// always calls Seam<S>::Current(); a test installs its own scripted service
// and the program cannot tell the difference.
template <class Service>
class Seam {
public:
    static Service& Current() { return installed_ ? *installed_ : Service::Real(); }
    static void Install(Service* service) { installed_ = service; }

private:
    static inline Service* installed_ = nullptr;
};

// Installs a service for the lifetime of the guard.
template <class Service>
class ScopedSeam {
public:
    explicit ScopedSeam(Service& service) { Seam<Service>::Install(&service); }
    ~ScopedSeam() { Seam<Service>::Install(nullptr); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;
};

}  // namespace fw
