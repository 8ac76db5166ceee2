#pragma once

#include <memory>
#include <vector>

namespace dz {

/// At most one value of each type, hung on an object by modules that the object knows nothing about.
/// Values stay where they are in memory, and are destroyed newest first.
class Attachments {
public:
    Attachments() = default;
    Attachments(const Attachments&) = delete;
    Attachments& operator=(const Attachments&) = delete;
    ~Attachments() { clearAttachments(); }

    /// Null when there is none.
    template <class T>
    T* find() const {
        return static_cast<T*>(lookUp(&TAG<T>));
    }
    template <class T>
    bool has() const {
        return find<T>() != nullptr;
    }
    /// The value, default-made if there was none.
    template <class T>
    T& ensure() {
        T* value = find<T>();
        return value ? *value : attach<T>();
    }
    /// Makes the value from `args`, in place of any earlier one.
    template <class T, class... Args>
    T& attach(Args&&... args) {
        Value value(std::make_unique<T>(std::forward<Args>(args)...).release(),
                    [](void* pointer) { std::default_delete<T>()(static_cast<T*>(pointer)); });
        return *static_cast<T*>(store(&TAG<T>, std::move(value)));
    }
    template <class T>
    void detach() {
        erase(&TAG<T>);
    }

    /// False when there was nothing to destroy.
    bool detachNewest();
    void clearAttachments();

private:
    using Value = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        const void* tag;
        Value value;
    };
    /// Only its address matters: one for each type.
    template <class T>
    static constexpr char TAG = 0;

    void* lookUp(const void* tag) const;
    void* store(const void* tag, Value value);
    void erase(const void* tag);

    std::vector<Entry> entries_;
};

}  // namespace dz
