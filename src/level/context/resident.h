#pragma once

#include <memory>
#include <vector>

#include "engine/core/ticket.h"

namespace dz {

class DisplayObject;
class ResidentList;
class Vehicle;

/// Something that an action or script leaves running in a level: a motor, a watch, water, an NPC. One of the context's
/// lists owns it until `removeSelf` or the level's end; then whatever it owns stops at once, and it is freed after the
/// frame.
class Resident : public Owner {
public:
    /// The level object that it is filed under, if any.
    DisplayObject* target() const { return target_.get(); }
    /// Safe from inside its own callbacks, and a second time.
    void removeSelf();

    /// The game's pause reaches the lists `scripts` and `spineObjects` only.
    virtual void onPause() {}
    virtual void onResume() {}

protected:
    Resident() = default;
    explicit Resident(Handle<DisplayObject> target) : target_(std::move(target)) {}

    /// Takes away what does not end with its owner: joints, display objects.
    virtual void onRemove() {}

private:
    friend class ResidentList;

    Handle<DisplayObject> target_;
    ResidentList* list_ = nullptr;
};

/// A vehicle or machine of the level that the child may take over, filed under its placeholder.
class Npc : public Resident {
public:
    /// Null for a machine.
    virtual Vehicle* train() const { return nullptr; }
    virtual DisplayObject& getFocusObject() const = 0;

protected:
    using Resident::Resident;
};

/// The untyped part of `Residents`.
class ResidentList {
public:
    ResidentList() = default;
    ResidentList(const ResidentList&) = delete;
    ResidentList& operator=(const ResidentList&) = delete;
    ~ResidentList() { clear(); }

    /// Removes them all, oldest first.
    void clear();
    size_t size() const { return residents_.size(); }

protected:
    void adopt(std::unique_ptr<Resident> resident);
    Resident* filedUnder(const DisplayObject& target) const;

    std::vector<std::unique_ptr<Resident>> residents_;

private:
    friend class Resident;
    void release(Resident& resident);
};

/// One of a context's teardown lists.
template <class T = Resident>
class Residents : public ResidentList {
public:
    template <std::derived_from<T> U, class... Args>
    U& add(Args&&... args) {
        auto resident = std::make_unique<U>(std::forward<Args>(args)...);
        U& added = *resident;
        adopt(std::move(resident));
        return added;
    }

    /// The first one filed under the object, or null.
    T* find(const DisplayObject& target) const { return static_cast<T*>(filedUnder(target)); }

    /// Calls `visit` on each one of type `U`. It may add and remove residents.
    template <class U = T, class Visit>
    void forEach(Visit visit) const {
        std::vector<Handle<U>> present;
        for (const auto& resident : residents_) present.emplace_back(dynamic_cast<U*>(resident.get()));
        for (const Handle<U>& resident : present) {
            if (resident) visit(*resident);
        }
    }
};

}  // namespace dz
