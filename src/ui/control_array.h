#pragma once
// Controls designed as an array share a base name and are told apart by an
// index ("Text1(3)"). Indexes need not be contiguous.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <map>
#include <optional>

namespace quenlo::ui {

// "Text1", 3 -> "Text1(3)"
QString arrayName(const QString& base, int index);

struct ArrayElementName {
    QString base;
    int index = 0;
};
// "Text1(3)" -> {"Text1", 3}; nothing for a name that is not an element's.
std::optional<ArrayElementName> parseArrayName(const QString& name);

template <class T>
class ControlArray {
public:
    explicit ControlArray(QString base = {}) : base_(std::move(base)) {}

    QString baseName() const { return base_; }

    // Names the control after its index and holds it; replaces an element of that index.
    T* add(int index, T* control) {
        control->setObjectName(arrayName(base_, index));
        items_[index] = control;
        return control;
    }

    // A new element owned by the parent.
    template <class Parent>
    T* create(int index, Parent* parent) {
        return add(index, new T(parent));
    }

    // Null for an index that has no element or whose control is gone.
    T* at(int index) const {
        const auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second.data();
    }
    T* operator[](int index) const { return at(index); }
    bool contains(int index) const { return at(index) != nullptr; }

    // The index of an element, for the handlers the elements share; -1 when not one.
    int indexOf(const QObject* control) const {
        for (const auto& [index, p] : items_)
            if (p && p.data() == control) return index;
        return -1;
    }

    QVector<int> indexes() const {
        QVector<int> out;
        for (const auto& [index, p] : items_)
            if (p) out.push_back(index);
        return out;
    }
    int size() const { return int(indexes().size()); }

    // Visits the elements in index order.
    template <class F>
    void forEach(F&& f) const {
        for (const auto& [index, p] : items_)
            if (p) f(index, p.data());
    }

private:
    QString base_;
    std::map<int, QPointer<T>> items_;
};

}  // namespace quenlo::ui
