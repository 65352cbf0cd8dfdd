#pragma once
#include <memory>

namespace engine {

// A checked weak handle to an engine object or component: it reads as absent once the target
// has been destroyed, so a stored reference never dangles.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    Ref(const std::shared_ptr<U>& p) : _ptr(p) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    Ref(const Ref<U>& other) : _ptr(other.Weak()) {}  // NOLINT(google-explicit-constructor)
    Ref(T* raw) { *this = raw; }                      // NOLINT(google-explicit-constructor)

    Ref& operator=(T* raw) {
        _ptr.reset();
        if (raw) _ptr = std::static_pointer_cast<T>(raw->SharedFromThis());
        return *this;
    }

    T* Get() const {
        if (_ptr.expired()) return nullptr;
        T* p = _ptr.lock().get();
        return p && !p->IsDestroyed() ? p : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { _ptr.reset(); }
    const std::weak_ptr<T>& Weak() const { return _ptr; }

  private:
    std::weak_ptr<T> _ptr;
};

}  // namespace engine
